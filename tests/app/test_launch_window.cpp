// The desktop window the launch opens when no view exists yet, from the optional screenInfo.lua.
#include "AppTest.h"

namespace {

class LaunchWindow : public AppTest {};

// ASSERT_EQ checks that no view is left from elsewhere, since the launch opens a window only when
// it finds none. Every expected value here is a default, because no script is written.
TEST_F(LaunchWindow, WithoutScreenInfoIsA768By1024WindowTitledWithItsSizeAndZoom) {
    ASSERT_EQ(view(), nullptr);
    ASSERT_TRUE(launch());

    // An assertion rather than an expectation, because the lines below dereference the view.
    ASSERT_NE(view(), nullptr);
    // The title joins the size, without decimals, and the zoom with six decimals, so a change to
    // either shows up in this text.
    EXPECT_EQ(view()->getViewName(), "lanternA 768x1024 1.000000");
    EXPECT_EQ(view()->getFrameSize(), engine::Size(768, 1024));
    EXPECT_EQ(view()->getFrameZoomFactor(), 1.0f);
    EXPECT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(768, 1024));
    // The script is optional, so its absence must not raise a message box.
    EXPECT_TRUE(engine::headless::recordedMessageBoxes().empty()) << ::testing::PrintToString(boxTexts());
}

TEST_F(LaunchWindow, AViewTheHostAlreadyMadeIsKeptAndScreenInfoIsNotRead) {
    // These values differ from both the host's view and the defaults, so any use of them would
    // change the size or the zoom checked below.
    writeFile("screenInfo.lua", "screenInfo = { width = 640, height = 960, factor = 0.5 }");
    engine::GLView* hostView = engine::headless::createView({1080, 1920});
    ASSERT_TRUE(launch());

    EXPECT_EQ(view(), hostView);
    EXPECT_EQ(view()->getFrameSize(), engine::Size(1080, 1920));
    EXPECT_EQ(view()->getFrameZoomFactor(), 1.0f);
}

// One script and the window expected from it. `window` is the size before zooming, and `design` is
// the size the director reports, 768 wide with a height of 768 * height / width: for 640x960 that
// is 768 * 960 / 640 = 1152.
struct ScreenInfoCase {
    const char* name;
    const char* script;
    const char* title;
    engine::Size window;
    float zoom;
    engine::Size design;
};

// Lets the test framework print a failing parameter by its case name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const ScreenInfoCase& c) {
    return out << c.name;
}

class ScreenInfo : public AppTest, public ::testing::WithParamInterface<ScreenInfoCase> {};

TEST_P(ScreenInfo, SetsTheWindowAndKeepsTheDefaultOfEveryKeyItLacks) {
    const ScreenInfoCase& c = GetParam();
    writeFile("screenInfo.lua", c.script);
    ASSERT_TRUE(launch());

    // The title drops the fraction while the frame keeps it: 640.7 reads as 640 here, yet the
    // frame below is 640.7 * 0.75 = 480.525 wide.
    EXPECT_EQ(view()->getViewName(), c.title);
    // A 640x960 window at factor 0.5 has a 320x480 frame, and the default window at factor 2 has
    // 1536x2048. The design size below does not depend on the factor.
    EXPECT_EQ(view()->getFrameSize(), c.window * c.zoom) << "frame pixels are the window zoomed";
    EXPECT_FLOAT_EQ(view()->getFrameZoomFactor(), c.zoom);
    // The tolerance covers expected heights written to two decimals, such as 1150.98 for 768 *
    // 960.2 / 640.7.
    EXPECT_NEAR(engine::Director::getInstance()->getWinSize().width, c.design.width, 0.01);
    EXPECT_NEAR(engine::Director::getInstance()->getWinSize().height, c.design.height, 0.01);
}

// Each key is judged alone, and one that is missing or refused leaves its own default in place.
// Sizes of 1 and 16384 are taken, while 0.999 and 16385 are refused; factor 0.25 is taken, while
// 0.001 and 4.01 are refused. In Lua 1/0 is infinity and 0/0 is not a number, and both are refused
// too. A string holding a number counts as that number, so '600' gives a width of 600, but 'wide'
// does not.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScreenInfo,
    ::testing::Values(
        ScreenInfoCase{"all_keys",
                       "screenInfo = { width = 640, height = 960, factor = 0.5 }",
                       "lanternA 640x960 0.500000",
                       {640, 960},
                       0.5f,
                       {768, 1152}},
        ScreenInfoCase{"fractions_cut_in_title",
                       "screenInfo = { width = 640.7, height = 960.2, factor = 0.75 }",
                       "lanternA 640x960 0.750000",
                       {640.7f, 960.2f},
                       0.75f,
                       {768, 1150.98f}},
        ScreenInfoCase{"only_width",
                       "screenInfo = { width = 640 }",
                       "lanternA 640x1024 1.000000",
                       {640, 1024},
                       1.0f,
                       {768, 1228.8f}},
        ScreenInfoCase{"only_factor",
                       "screenInfo = { factor = 2 }",
                       "lanternA 768x1024 2.000000",
                       {768, 1024},
                       2.0f,
                       {768, 1024}},
        ScreenInfoCase{
            "empty_table", "screenInfo = {}", "lanternA 768x1024 1.000000", {768, 1024}, 1.0f, {768, 1024}},
        ScreenInfoCase{"zero_and_negative",
                       "screenInfo = { width = 0, height = -960, factor = 0 }",
                       "lanternA 768x1024 1.000000",
                       {768, 1024},
                       1.0f,
                       {768, 1024}},
        ScreenInfoCase{"beyond_any_window",
                       "screenInfo = { width = 1e20, height = 1/0, factor = 0/0 }",
                       "lanternA 768x1024 1.000000",
                       {768, 1024},
                       1.0f,
                       {768, 1024}},
        ScreenInfoCase{"below_a_pixel",
                       "screenInfo = { width = 1e-40, height = 0.001, factor = 0.001 }",
                       "lanternA 768x1024 1.000000",
                       {768, 1024},
                       1.0f,
                       {768, 1024}},
        ScreenInfoCase{"at_the_limits",
                       "screenInfo = { width = 1, height = 16384, factor = 0.25 }",
                       "lanternA 1x16384 0.250000",
                       {1, 16384},
                       0.25f,
                       {768, 12582912}},
        ScreenInfoCase{"past_the_limits",
                       "screenInfo = { width = 16385, height = 0.999, factor = 4.01 }",
                       "lanternA 768x1024 1.000000",
                       {768, 1024},
                       1.0f,
                       {768, 1024}},
        ScreenInfoCase{"not_numbers",
                       "screenInfo = { width = 'wide', height = {}, factor = true }",
                       "lanternA 768x1024 1.000000",
                       {768, 1024},
                       1.0f,
                       {768, 1024}},
        ScreenInfoCase{"numeric_strings",
                       "screenInfo = { width = '600', height = '1024' }",
                       "lanternA 600x1024 1.000000",
                       {600, 1024},
                       1.0f,
                       {768, 1310.72f}}),
    [](const ::testing::TestParamInfo<ScreenInfoCase>& info) { return std::string(info.param.name); });

TEST_F(LaunchWindow, AScreenInfoThatIsNotATableShowsTheBoxAndKeepsTheDefaults) {
    writeFile("screenInfo.lua", "screenInfo = 5");
    ASSERT_TRUE(launch());

    // Comparing the whole list also proves that the box appears once only. The launch itself still
    // succeeds.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"ELuna error: screenInfo is not a lua table!\n"});
    EXPECT_EQ(view()->getViewName(), "lanternA 768x1024 1.000000");
}

TEST_F(LaunchWindow, AScreenInfoThatFailsToLoadOrRunIsLoggedAndKeepsTheDefaults) {
    // The first script lacks its closing brace and fails while loading; the second loads and then
    // raises an error while running. The space before the colon in "error : " is what tells the
    // second log text from the first.
    struct Case {
        const char* script;
        const char* logLine;
    };
    const Case cases[] = {
        {"screenInfo = { width = 640, height = 960 ", "dofile error: "},
        // The table exists before the failure; a script that did not run to its end is not used.
        {"screenInfo = { width = 640, height = 960 }\nerror('broken')", "error : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A launch keeps a view that already exists, so each pass starts from a reset director and
        // not from the window of the pass before.
        engine::Director::getInstance()->reset();
        // Without this, a line logged by the earlier case could satisfy the check of the later
        // one.
        m_log.clear();
        writeFile("screenInfo.lua", c.script);
        ASSERT_TRUE(launch());

        EXPECT_TRUE(logged(c.logLine)) << ::testing::PrintToString(m_log.lines());
        EXPECT_EQ(view()->getViewName(), "lanternA 768x1024 1.000000");
    }
}

}  // namespace
