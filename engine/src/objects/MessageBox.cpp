// Message boxes: the record of every box shown and the presenter that shows it.
#include "engine/MessageBox.h"

#include <cstdio>

namespace engine {
namespace {

std::vector<MessageBoxRecord>& records() {
    static std::vector<MessageBoxRecord> shown;
    return shown;
}

MessageBoxPresenter& presenter() {
    static MessageBoxPresenter current;
    return current;
}

}  // namespace

void MessageBox(const char* message, const char* caption) {
    MessageBoxRecord record{message ? message : "", caption ? caption : ""};
    records().push_back(record);
    if (presenter()) {
        presenter()(record);
    } else {
        fprintf(stderr, "[%s] %s\n", record.caption.c_str(), record.message.c_str());
    }
}

const std::vector<MessageBoxRecord>& recordedMessageBoxes() {
    return records();
}

void clearRecordedMessageBoxes() {
    records().clear();
}

MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter next) {
    MessageBoxPresenter previous = std::move(presenter());
    presenter() = std::move(next);
    return previous;
}

}  // namespace engine
