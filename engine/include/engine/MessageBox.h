// A message box that never blocks the game. Every box shown is recorded so that headless
// tests can read what the player would have seen; the presenter decides how it appears
// (standard error by default, which is what the desktop uses).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct MessageBoxRecord {
    std::string message;
    std::string caption;
};

void MessageBox(const char* message, const char* caption);

// Boxes shown since the last clear, oldest first.
const std::vector<MessageBoxRecord>& recordedMessageBoxes();
void clearRecordedMessageBoxes();

using MessageBoxPresenter = std::function<void(const MessageBoxRecord&)>;
// Replaces how a box is shown (an empty presenter restores standard error); returns the old one.
MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace engine
