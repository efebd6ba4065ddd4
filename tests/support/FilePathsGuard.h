// Keeps the file utilities' writable path and search paths as they were before a test, and
// puts them back when it goes, whatever the test pointed them at meanwhile.
#pragma once

#include <string>
#include <vector>

namespace test_support {

class FilePathsGuard {
public:
    // Remembers the paths and leaves them as they are.
    FilePathsGuard();
    // Remembers the paths, then points the writable path and the search paths at the given ones.
    FilePathsGuard(const std::string& writablePath, const std::vector<std::string>& searchPaths);
    ~FilePathsGuard();
    FilePathsGuard(const FilePathsGuard&) = delete;
    FilePathsGuard& operator=(const FilePathsGuard&) = delete;

private:
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
};

}  // namespace test_support
