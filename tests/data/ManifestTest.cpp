// The committed asset manifest lists exactly the asset names the shipped data points to, read
// plain or scrambled. With LANTERN_WRITE_MANIFEST=1 the test rewrites the file instead.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "AssetManifest.h"
#include "DataTest.h"

namespace shipped {
namespace {

std::string manifestPath() {
    return std::string(LANTERN_ASSETS_DIR) + "/manifest.txt";
}

using ManifestTest = DataTest;

TEST_P(ManifestTest, CommittedManifestMatchesTheData) {
    const std::string gathered = renderAssetManifest(gatherAssetManifest(data()));
    const char* write = std::getenv("LANTERN_WRITE_MANIFEST");
    if (write && std::string(write) == "1" && GetParam() == Source::Plain) {
        std::ofstream(manifestPath(), std::ios::binary | std::ios::trunc) << gathered;
    }
    std::ifstream in(manifestPath(), std::ios::binary);
    const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(committed, gathered)
        << "assets/manifest.txt is out of date with the design data; regenerate it with\n"
           "  LANTERN_WRITE_MANIFEST=1 build/test_data --gtest_filter='*Manifest*'\n"
           "and commit the result";
}

SHIPPED_DATA_SUITE(ManifestTest);

}  // namespace
}  // namespace shipped
