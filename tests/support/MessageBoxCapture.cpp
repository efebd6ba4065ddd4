#include "MessageBoxCapture.h"

namespace test_support {

MessageBoxCapture::MessageBoxCapture()
    : m_previous(engine::setMessageBoxPresenter([](const engine::MessageBoxRecord&) {})) {
    engine::clearRecordedMessageBoxes();
}

MessageBoxCapture::~MessageBoxCapture() {
    engine::setMessageBoxPresenter(m_previous);
    engine::clearRecordedMessageBoxes();
}

}  // namespace test_support
