// Loading the shipped scripts: all of them are there, the scrambled copies really are
// scrambled, and the readers take every table without an error box or an error line.
#include <fstream>
#include <iterator>

#include "DataTest.h"
#include "tools/Tools.h"

namespace shipped {
namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ShippedScripts, EveryDesignScriptIsShipped) {
    for (const std::string& name : scriptNames()) {
        std::ifstream in(std::string(LANTERN_ASSETS_DIR) + "/Lua/" + name);
        EXPECT_TRUE(in.good()) << "assets/Lua/" << name << " is missing";
    }
}

TEST(ShippedScripts, ScrambledCopiesStartWithTheSignatureAndHideTheText) {
    for (const std::string& name : scriptNames()) {
        const std::string plain = fileText(std::string(LANTERN_ASSETS_DIR) + "/Lua/" + name);
        const std::string scrambled = fileText(sourceRoot(Source::Scrambled) + "Lua/" + name);
        if (plain.empty()) continue;  // reported by the test above
        ASSERT_EQ(scrambled.size(), plain.size() + Tools::kScriptSignatureLength) << name;
        EXPECT_EQ(scrambled.compare(0, Tools::kScriptSignatureLength, Tools::kScriptSignature), 0) << name;
        EXPECT_NE(scrambled.substr(Tools::kScriptSignatureLength), plain) << name;
    }
}

using LoadTest = DataTest;

TEST_P(LoadTest, ReadersShowNoMessageBox) {
    for (const std::string& box : data().messageBoxes) ADD_FAILURE() << "message box: " << box;
}

TEST_P(LoadTest, ReadersLogNoError) {
    for (const std::string& line : data().logLines) ADD_FAILURE() << "log: " << line;
}

SHIPPED_DATA_SUITE(LoadTest);

}  // namespace
}  // namespace shipped
