// Keeps message boxes off standard error while it lives: they are only recorded, starting from an
// empty record, and the presenter that was there before comes back when it goes.
#pragma once

#include "engine/headless/MessageBoxRecorder.h"

namespace test_support {

class MessageBoxCapture {
public:
    MessageBoxCapture();
    ~MessageBoxCapture();
    MessageBoxCapture(const MessageBoxCapture&) = delete;
    MessageBoxCapture& operator=(const MessageBoxCapture&) = delete;

private:
    engine::MessageBoxPresenter m_previous;
};

}  // namespace test_support
