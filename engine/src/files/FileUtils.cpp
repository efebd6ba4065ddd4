// File lookup through search paths, whole-file reads and atomic whole-file writes (POSIX).
#include "engine/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

namespace engine {

namespace {

// Finds, reads and writes whole files. Relative names given to the lookup and read functions are
// tried against the search paths in order and the first regular file wins, while the functions
// that write, remove, list or create take their path as given. The search paths and the writable
// path are shared state under m_mutex, which is not held during file reads or directory creation.
// Failures come back as false or as an empty result.
bool isRegularFile(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool writeAll(int fd, const unsigned char* bytes, size_t size) {
    while (size > 0) {
        // write may accept fewer bytes than asked or be interrupted by a signal, so the loop goes
        // on from what was taken.
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string parentFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : m_searchPaths{searchEntry("")}, m_writablePath(defaultWritablePath()) {}

std::string FileUtils::withTrailingSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + '/';
}

// A search path as it is kept: absolute (a relative one is taken from the working folder as it
// is now) and ending in '/', so that every full path handed out names the same file wherever
// it is passed back, even to a lookup that tries the search paths again.
std::string FileUtils::searchEntry(const std::string& path) {
    if (!path.empty() && path[0] == '/') return withTrailingSlash(path);
    // With a null buffer getcwd allocates the string itself, hence the free below.
    char* cwd = ::getcwd(nullptr, 0);
    // Without a known working folder the entry stays relative.
    if (!cwd) return withTrailingSlash(path);
    std::string base = withTrailingSlash(cwd);
    std::free(cwd);
    if (path.empty() || path == "." || path == "./") return base;
    return withTrailingSlash(base + path);
}

std::string FileUtils::defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. The fallbacks are HOME, then the password database
    // entry, then /tmp.
    if (dataHome && dataHome[0] == '/') return withTrailingSlash(dataHome) + "lanternA/";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (home && home[0] == '/') return withTrailingSlash(home) + ".local/share/lanternA/";
    return "/tmp/lanternA/";
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.clear();
    for (const std::string& path : paths) m_searchPaths.push_back(searchEntry(path));
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string entry = searchEntry(path);
    // Comparing the normalised entry catches different spellings: "res" and "res/" are the same. A
    // path already listed keeps its position even when front is true.
    if (std::find(m_searchPaths.begin(), m_searchPaths.end(), entry) != m_searchPaths.end()) return;
    m_searchPaths.insert(front ? m_searchPaths.begin() : m_searchPaths.end(), entry);
}

std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        path = m_writablePath;
    }
    // The folder is created on request, outside the lock, and its path is returned even if that
    // fails.
    if (!createDirectory(path)) log("FileUtils: cannot create the writable folder %s", path.c_str());
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writablePath = withTrailingSlash(path);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    // An absolute name is returned without checking that it exists, which is why isFileExist tests
    // the result again.
    if (isAbsolutePath(filename)) return filename;
    // getSearchPaths returns a copy, so the disk is searched without holding the lock.
    for (const std::string& searchPath : getSearchPaths()) {
        std::string candidate = searchPath + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return isRegularFile(fullPathForFilename(filename));
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return Data();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return Data();
    std::vector<unsigned char> bytes;
    unsigned char buffer[64 * 1024];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + count);
    // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
    // before fclose.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        log("FileUtils: read error in %s", path.c_str());
        return Data();
    }
    return Data(std::move(bytes));
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    return getDataFromFile(filename).toString();
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& path) const {
    if (path.empty()) return false;
    // The temporary file sits beside the target so that the rename stays on one file system.
    std::string temporary = path + ".tmp-XXXXXX";
    // mkstemp writes the chosen name into the string and creates the file accessible to its owner
    // only, so fchmod widens the mode to 0644.
    int fd = ::mkstemp(&temporary[0]);
    if (fd < 0) {
        log("FileUtils: cannot write %s (errno %d)", path.c_str(), errno);
        return false;
    }
    // The contents are flushed to disk before the rename; otherwise a crash could leave the target
    // name on an incomplete file.
    bool written =
        ::fchmod(fd, 0644) == 0 && writeAll(fd, data.getBytes(), data.getSize()) && ::fsync(fd) == 0;
    // close stands first in the expression so that it runs even after a failed write.
    written = (::close(fd) == 0) && written;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        log("FileUtils: cannot write %s (errno %d)", path.c_str(), errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable: without this a crash can bring back the old file.
    int folder = ::open(parentFolder(path).c_str(), O_RDONLY | O_DIRECTORY);
    // By now the target is replaced, so a folder that cannot be opened does not turn the result
    // into a failure.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeDataToFile(Data(text.data(), text.size()), path);
}

bool FileUtils::removeFile(const std::string& path) const {
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    if (isDirectoryExist(path)) return true;
    // Create each missing level from the top down.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        // For "/a/b" the levels are "/a" and "/a/b"; the search starts at index 1 to skip the root
        // slash.
        std::string level = path.substr(0, slash);
        if (!level.empty() && ::mkdir(level.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // A plain file in the way also gives EEXIST, so the end result is checked here.
    return isDirectoryExist(path);
}

std::vector<std::string> FileUtils::listFiles(const std::string& directory) const {
    std::vector<std::string> names;
    DIR* folder = ::opendir(directory.c_str());
    if (!folder) return names;
    while (const dirent* entry = ::readdir(folder)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    // readdir promises no order, so sorting makes the list the same for the same contents.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
