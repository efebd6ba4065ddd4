// Files the game writes itself, under the writable path.
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "tools/Tools.h"

// Builds a path under the writable path, makes the folder if it is absent, and opens the file.
// saveData writes through it and closes the handle, which belongs to the caller; vectorTochar only
// fills a buffer in memory.
FILE* Tools::openDocFile(const std::string& folder, const std::string& fileName, const char* mode) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string path = files->getWritablePath();
    if (!folder.empty()) {
        path += folder;
        if (!files->isDirectoryExist(path)) files->createDirectory(path);
        path += "/";
    }
    path += fileName;
    // A second try rides over a transient failure such as the folder appearing just now.
    FILE* file = fopen(path.c_str(), mode);
    if (!file) file = fopen(path.c_str(), mode);
    if (!file) engine::log("openDocFile failed: %s", path.c_str());
    return file;
}

void Tools::saveData(const std::string& folder, const std::string& fileName, const unsigned char* bytes,
                     size_t length) {
    // The mode truncates on opening, so zero length or null bytes leave an empty file.
    FILE* file = openDocFile(folder, fileName, "wb+");
    if (!file) return;
    if (length > 0 && bytes) fwrite(bytes, 1, length, file);
    fclose(file);
}

void Tools::vectorTochar(const std::vector<unsigned char>& bytes, unsigned char* buffer, size_t length) {
    if (!buffer) return;
    // Three bytes into a buffer of 8 copy 3 and zero 5; ten bytes lose the last two.
    const size_t copied = bytes.size() < length ? bytes.size() : length;
    if (copied > 0) memcpy(buffer, bytes.data(), copied);
    if (length > copied) memset(buffer + copied, 0, length - copied);
}
