// Where the game's files are found and where it may write.
//
// Reads resolve a relative name against the search paths in order (the first that holds
// the file wins); an absolute name is used as is. Writes go through a temporary file in
// the same folder and a rename, so a reader or a crash sees either the old file or the
// new one, never half of it. Missing files give empty results, never errors thrown.
// Safe to call from any thread (texture loading reads files on a worker).
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/Data.h"

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Search paths. Each is kept absolute and ending in '/': a relative entry (an empty one
    // means the working folder) is taken from the working folder when it is set, so the full
    // paths handed out stay valid when passed back. The default is the working folder alone.
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;
    void addSearchPath(const std::string& path, bool front = false);

    // The per-user folder the game may write to, always ending in '/', created on demand.
    // Desktop default: $XDG_DATA_HOME/lanternA/, else ~/.local/share/lanternA/.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // The path a name resolves to: an absolute name as is, a relative one tried against
    // each search path in order; empty when no search path holds it.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // Whole-file reads through fullPathForFilename; empty when missing or unreadable.
    Data getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;

    // Writes replace the file at `path` (not resolved through the search paths) atomically.
    bool writeDataToFile(const Data& data, const std::string& path) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const;

    bool removeFile(const std::string& path) const;
    // Creates the folder and every missing parent; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    // Names of the entries of a folder (no "." or ".."), sorted; empty when it is not one.
    std::vector<std::string> listFiles(const std::string& directory) const;

private:
    FileUtils();

    static std::string withTrailingSlash(const std::string& path);
    static std::string searchEntry(const std::string& path);
    static std::string defaultWritablePath();

    mutable std::mutex m_mutex;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
};

}  // namespace engine
