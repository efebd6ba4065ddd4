// One script, one short-lived interpreter state.
#include "core/LuaScript.h"

#include "core/ScriptContainer.h"
#include "engine/FileUtils.h"

LuaScript::LuaScript(const char* assetName, Container container) : m_L(ELuna::openLua()) {
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(assetName);
    if (container == Container::Plain) {
        ELuna::doFile(m_L, path.c_str());
    } else {
        ScriptContainer::runFile(m_L, path.c_str());
    }
}

LuaScript::~LuaScript() {
    // Handles made from this script must be gone by now, because releasing a LuaTable still reads
    // the stack of the state closed here.
    ELuna::closeLua(m_L);
}
