/*
 * Creates a uniquely named folder in the constructor, builds every path that write and read use
 * from it, and deletes the whole tree in the destructor. An empty path marks a folder that could
 * not be made.
 */
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace test_support {

TempFolder::TempFolder(const std::string& prefix) {
    const std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer with its own
    // terminating zero.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data())) {
        m_path = std::string(name.data()) + "/";
    } else {
        ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    }
}

TempFolder::~TempFolder() {
    if (m_path.empty()) return;
    // With an error_code a failed removal does not throw, which would end the program from a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& contents) const {
    const std::filesystem::path target = m_path + name;
    std::error_code ignored;
    std::filesystem::create_directories(target.parent_path(), ignored);
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the path is returned.
    std::ofstream(target, std::ios::binary) << contents;
    return target.string();
}

std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(m_path + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace test_support
