/*
 * Installs the recording presenter and empties the shared record at both ends, so no capture
 * leaves its boxes to the next.
 */
#include "MessageBoxCapture.h"

namespace test_support {

MessageBoxCapture::MessageBoxCapture()
    : m_previous(engine::setMessageBoxPresenter(engine::headless::recordingPresenter(false))) {
    engine::headless::clearRecordedMessageBoxes();
}

MessageBoxCapture::~MessageBoxCapture() {
    engine::setMessageBoxPresenter(m_previous);
    engine::headless::clearRecordedMessageBoxes();
}

}  // namespace test_support
