// Sources of the design-data checks: the shipped scripts and their scrambled copies.
#include "DataTest.h"

#include <cstdlib>
#include <map>
#include <memory>

#include "engine/FileUtils.h"

namespace shipped {

namespace {

// A temporary folder with "Lua/" holding every shipped script in scrambled form.
class ScrambledCopy {
public:
    ScrambledCopy() {
        char pattern[] = "/tmp/lantern-scrambled-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) return;
        m_root = std::string(made) + "/";
        engine::FileUtils::getInstance()->createDirectory(m_root + "Lua/");
        const std::string plain = std::string(LANTERN_ASSETS_DIR) + "/Lua/";
        for (const std::string& name : scriptNames()) writeScrambled(plain + name, m_root + "Lua/" + name);
    }
    ~ScrambledCopy() {
        if (!m_root.empty()) std::system(("rm -rf '" + m_root + "'").c_str());
    }
    const std::string& root() const { return m_root; }

private:
    std::string m_root;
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
