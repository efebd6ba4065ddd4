// Records message boxes for tests.
#include "engine/headless/MessageBoxRecorder.h"

#include <cstdio>

namespace engine::headless {
namespace {

// A static inside the function is built on first use, so recording works even during another
// file's static initialisation.
std::vector<MessageBoxRecord>& records() {
    static std::vector<MessageBoxRecord> shown;
    return shown;
}

}  // namespace

// Presenters differ in echo alone; they all append to the same list.
MessageBoxPresenter recordingPresenter(bool echo) {
    return [echo](const MessageBoxRecord& record) {
        records().push_back(record);
        if (echo) fprintf(stderr, "[%s] %s\n", record.caption.c_str(), record.message.c_str());
    };
}

const std::vector<MessageBoxRecord>& recordedMessageBoxes() {
    return records();
}

void clearRecordedMessageBoxes() {
    records().clear();
}

}  // namespace engine::headless
