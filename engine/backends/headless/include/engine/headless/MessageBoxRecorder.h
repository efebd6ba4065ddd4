// The headless record of message boxes: what the player would have seen, for tests to read.
// `install()` puts an echoing recorder in place as the message-box presenter.
#pragma once

#include <vector>

#include "engine/MessageBox.h"

namespace engine::headless {

// A presenter that records each box and, with `echo`, also prints it to standard error as the
// default presenter does.
MessageBoxPresenter recordingPresenter(bool echo);

// Boxes recorded since the last clear, oldest first.
const std::vector<MessageBoxRecord>& recordedMessageBoxes();
void clearRecordedMessageBoxes();

}  // namespace engine::headless
