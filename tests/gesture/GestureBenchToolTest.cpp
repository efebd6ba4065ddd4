// The gesture-bench program: one "name score" line per stroke in input order, timings only when
// asked for and never mixed into the results, and a failing status on unreadable input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

const std::string kTool = std::string(LANTERN_TOOLS_DIR) + "/gesture-bench";

struct ToolRun {
    int status;
    std::string out;
};

ToolRun runTool(const std::string& arguments) {
    ToolRun run{-1, ""};
    FILE* pipe = popen((kTool + " " + arguments + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.out += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string writeInput(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

// The zigzag sample in each line format and direction, with a flat line between them.
const char kStrokes[] =
    "# two formats\n"
    "s01|fast|zigzag|307,216 333,186 356,215 375,186 399,216 418,186\n"
    "flat|0,0 10,0 20,0\n"
    "zigzag|418,186 399,216 375,186 356,215 333,186 307,216\n";

TEST(GestureBenchTool, PrintsOneResultPerStrokeInOrder) {
    const std::string input = writeInput("gesture-bench-in.txt", kStrokes);
    const std::string expected =
        "Zigzag 0.998145455\n"
        "Unknown 0.000000000\n"
        "Zigzag 0.998145455\n";
    for (const std::string& arguments : {input, "--timing " + input, "- < " + input, "< " + input}) {
        SCOPED_TRACE(arguments);
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, expected);
    }
}

TEST(GestureBenchTool, FailsOnUnreadableInput) {
    const std::string malformed = writeInput("gesture-bench-bad.txt", "zigzag|1,2\nzigzag|1,x\n");
    for (const std::string& arguments :
         {malformed, std::string("/nonexistent/strokes.txt"), std::string("--unknown-flag")}) {
        SCOPED_TRACE(arguments);
        const ToolRun run = runTool(arguments);
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
