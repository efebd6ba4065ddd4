// A fresh folder under /tmp for one test, removed with everything in it when the object goes,
// so no test sees what another one left behind.
#pragma once

#include <string>

namespace test_support {

class TempFolder {
public:
    // `prefix` names the folder, so a leftover one shows which suite made it.
    explicit TempFolder(const std::string& prefix = "lantern-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends in '/'; empty when the folder could not be made (the test has failed already).
    const std::string& path() const { return m_path; }

    // Writes `contents` to `name` below the folder, making the folders on the way; the full path.
    std::string write(const std::string& name, const std::string& contents) const;
    // The whole of `name` below the folder; empty when it cannot be read.
    std::string read(const std::string& name) const;

private:
    std::string m_path;
};

}  // namespace test_support
