// The gesture-bench program: one "name score" line per stroke in input order, timings only when
// asked for and never mixed into the results, and a failing status on unreadable input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "TempFolder.h"

namespace {

const std::string kTool = std::string(LANTERN_TOOLS_DIR) + "/gesture-bench";

struct ToolRun {
    int status;
    std::string out;
};

class GestureBenchTool : public ::testing::Test {
protected:
    // The tool's standard output and exit status; its standard error goes to `errors()`.
    ToolRun runTool(const std::string& arguments) const {
        ToolRun run{-1, ""};
        FILE* pipe = popen((kTool + " " + arguments + " 2>'" + errorsPath() + "'").c_str(), "r");
        if (pipe == nullptr) return run;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.out += buffer;
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    std::string errors() const { return folder.read("errors.txt"); }
    std::string writeInput(const std::string& name, const std::string& text) const {
        return folder.write(name, text);
    }
    std::string errorsPath() const { return folder.path() + "errors.txt"; }

    test_support::TempFolder folder{"lantern-gesture-bench"};
};

// The zigzag sample in each line format and direction, with a flat line between them.
const char kStrokes[] =
    "# two formats\n"
    "s01|fast|zigzag|307,216 333,186 356,215 375,186 399,216 418,186\n"
    "flat|0,0 10,0 20,0\n"
    "zigzag|418,186 399,216 375,186 356,215 333,186 307,216\n";

TEST_F(GestureBenchTool, PrintsOneResultPerStrokeInOrder) {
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

TEST_F(GestureBenchTool, FailsOnUnreadableInputSayingWhy) {
    const std::string malformed = writeInput("gesture-bench-bad.txt", "zigzag|1,2\nzigzag|1,x\n");
    const struct {
        std::string arguments;
        std::string complaint;
    } cases[] = {
        {malformed, "gesture-bench: line 2: expected label|x,y x,y ..."},
        {"/nonexistent/strokes.txt", "gesture-bench: cannot open /nonexistent/strokes.txt"},
        {folder.path(), "gesture-bench: " + folder.path() + " is a directory"},
        {"--unknown-flag", "usage: gesture-bench [--timing] [FILE]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = runTool(c.arguments);
        EXPECT_NE(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(errors(), c.complaint + "\n");
    }
}

}  // namespace
