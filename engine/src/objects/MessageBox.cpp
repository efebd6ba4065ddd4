// Message boxes: the presenter that shows them.
#include "engine/MessageBox.h"

#include <cstdio>

namespace engine {
namespace {

// Passes each message to the installed presenter, or prints it to standard error when there is
// none.
MessageBoxPresenter& presenter() {
    static MessageBoxPresenter current;
    return current;
}

}  // namespace

void MessageBox(const char* message, const char* caption) {
    // Null texts become empty ones, since a std::string must not be built from a null pointer.
    MessageBoxRecord record{message ? message : "", caption ? caption : ""};
    if (presenter()) {
        presenter()(record);
    } else {
        fprintf(stderr, "[%s] %s\n", record.caption.c_str(), record.message.c_str());
    }
}

MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter next) {
    // The old presenter is handed back so that a caller can restore it later.
    MessageBoxPresenter previous = std::move(presenter());
    presenter() = std::move(next);
    return previous;
}

}  // namespace engine
