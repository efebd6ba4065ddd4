// A message box that never blocks the game. The presenter decides how it appears: standard
// error by default, which is what the desktop uses; the headless backend records each box for
// tests to read (engine/headless/MessageBoxRecorder.h).
#pragma once

#include <functional>
#include <string>

namespace engine {

struct MessageBoxRecord {
    std::string message;
    std::string caption;
};

void MessageBox(const char* message, const char* caption);

using MessageBoxPresenter = std::function<void(const MessageBoxRecord&)>;
// Replaces how a box is shown (an empty presenter restores standard error); returns the old one.
MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace engine
