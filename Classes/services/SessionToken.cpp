// The session token file.
#include "services/SessionToken.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"

std::string SessionToken::filePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + FILE_NAME;
}

std::string SessionToken::load() {
    return engine::FileUtils::getInstance()->getStringFromFile(filePath());
}

bool SessionToken::save(const std::string& token) {
    // Created with owner-only rights from the start, so the token is never readable by others,
    // not even for a moment.
    const std::string path = filePath();
    // The token goes to a file beside the real one and is renamed over it at the end, so a failed
    // write leaves the old token intact.
    const std::string temporary = path + ".tmp";
    // The mode here applies only when the file is created; a leftover temporary file keeps its old
    // rights, hence the fchmod.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        engine::log("SessionToken: cannot write the token file");
        return false;
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    size_t written = 0;
    // write may take fewer bytes than asked: with 25 of 40 written, the next round sends the
    // remaining 15.
    while (written < token.size()) {
        const ssize_t n = ::write(fd, token.data() + written, token.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    const bool closed = ::close(fd) == 0;
    const bool complete = written == token.size() && closed;
    // The rename is tried only when every byte was written and the close succeeded.
    if (!complete || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        engine::log("SessionToken: cannot write the token file");
        return false;
    }
    return true;
}

void SessionToken::remove() {
    engine::FileUtils::getInstance()->removeFile(filePath());
}
