// Keeps message boxes off the screen while it lives: they are only recorded, starting from an
// empty record, and the presenter that was there before comes back when it goes.
#pragma once

#include "engine/MessageBox.h"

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
