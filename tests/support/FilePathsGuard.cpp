/*
 * Copies the file utilities' two path settings when made and writes the copies back when
 * destroyed, so nested guards must go in reverse order.
 */
#include "FilePathsGuard.h"

#include "engine/FileUtils.h"

namespace test_support {

FilePathsGuard::FilePathsGuard()
    : m_writablePath(engine::FileUtils::getInstance()->getWritablePath()),
      m_searchPaths(engine::FileUtils::getInstance()->getSearchPaths()) {}

// Delegating first takes the copies before the setters below overwrite the paths.
FilePathsGuard::FilePathsGuard(const std::string& writablePath, const std::vector<std::string>& searchPaths)
    : FilePathsGuard() {
    engine::FileUtils::getInstance()->setWritablePath(writablePath);
    engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
}

FilePathsGuard::~FilePathsGuard() {
    engine::FileUtils::getInstance()->setSearchPaths(m_searchPaths);
    engine::FileUtils::getInstance()->setWritablePath(m_writablePath);
}

}  // namespace test_support
