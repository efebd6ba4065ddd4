// Sources of the design-data checks: the shipped scripts and their scrambled copies.
#include "DataTest.h"

#include <map>
#include <memory>

#include "TempFolder.h"
#include "engine/FileUtils.h"

namespace shipped {

namespace {

// A temporary folder with "Lua/" holding every shipped script in scrambled form.
class ScrambledCopy {
public:
    ScrambledCopy() {
        if (root().empty()) return;
        engine::FileUtils::getInstance()->createDirectory(root() + "Lua/");
        const std::string plain = std::string(LANTERN_ASSETS_DIR) + "/Lua/";
        for (const std::string& name : scriptNames()) writeScrambled(plain + name, root() + "Lua/" + name);
    }
    const std::string& root() const { return m_folder.path(); }

private:
    test_support::TempFolder m_folder{"lantern-scrambled"};
};

}  // namespace

const std::string& sourceRoot(Source source) {
    static const std::string plain = std::string(LANTERN_ASSETS_DIR) + "/";
    if (source == Source::Plain) return plain;
    static const ScrambledCopy scrambled;
    return scrambled.root();
}

const ShippedData& shippedData(Source source) {
    static std::map<Source, std::unique_ptr<ShippedData>> loaded;
    std::unique_ptr<ShippedData>& slot = loaded[source];
    if (!slot) slot = std::make_unique<ShippedData>(loadShippedData(sourceRoot(source)));
    return *slot;
}

std::string sourceName(const ::testing::TestParamInfo<Source>& info) {
    return info.param == Source::Plain ? "Plain" : "Scrambled";
}

}  // namespace shipped
