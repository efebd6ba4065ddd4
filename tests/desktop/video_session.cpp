// Keeps SDL's video up for the whole test run, to the end of the process. Each test opens and
// closes its own window; were video shut down (between tests or at the end), SDL would unload
// the X extension libraries it loaded, and what those libraries allocate once would be reported
// as leaks from modules no longer there.
#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop_fixture.h"

namespace {

class VideoSession : public ::testing::Environment {
public:
    void SetUp() override {
        if (desktop_test::hasDisplay()) SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
};

const ::testing::Environment* const kSession = ::testing::AddGlobalTestEnvironment(new VideoSession);

}  // namespace
