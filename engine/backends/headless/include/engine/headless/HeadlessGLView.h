// A view with no window: a frame of any size that counts the frames presented to it.
#pragma once

#include <string>

#include "engine/GLView.h"

namespace engine::headless {

class HeadlessGLView : public GLView {
public:
    static HeadlessGLView* create(const Size& frameSize, const std::string& title = "headless",
                                  float frameZoomFactor = 1.0f);
    bool init(const Size& frameSize, const std::string& title, float frameZoomFactor) {
        return initWithRect(title, {Vec2::ZERO, frameSize}, frameZoomFactor);
    }

    void swapBuffers() override { ++m_framesPresented; }
    int getFramesPresented() const { return m_framesPresented; }

    HeadlessGLView() = default;

private:
    int m_framesPresented = 0;
};

}  // namespace engine::headless
