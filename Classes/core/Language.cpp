// The language table, the stored language choice and the device fallback.
#include "core/Language.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/LuaScript.h"
#include "engine/UserDefault.h"

std::vector<LanguageItem> Language::m_languageItem;

namespace {

std::unique_ptr<Language> s_instance;
Language::DeviceLanguageSource s_deviceLanguageSource;

// The locale the process runs under, in the order the C library gives them precedence.
LanguageIndex localeLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return std::strncmp(value, "zh", 2) == 0 ? LANGUAGE_CHINESE : LANGUAGE_ENGLISH;
    }
    return LANGUAGE_ENGLISH;
}

}  // namespace

Language* Language::getInstance() {
    if (!s_instance) {
        parseLanguageLua();
        s_instance.reset(new Language());
        s_instance->init();
    }
    return s_instance.get();
}

void Language::destroyInstance() {
    s_instance.reset();
    m_languageItem.clear();
}

void Language::setDeviceLanguageSource(DeviceLanguageSource source) {
    s_deviceLanguageSource = std::move(source);
}

LanguageIndex Language::deviceLanguage() {
    return s_deviceLanguageSource ? s_deviceLanguageSource() : localeLanguage();
}

void Language::parseLanguageLua() {
    LuaScript script("Lua/language.lua");
    script.readRows("language", m_languageItem, [](const ELuna::LuaTable& row, LanguageItem& item) {
        item.key = row.get<char*>("key");
        item.chinese = row.get<char*>("chinese");
        item.english = row.get<char*>("english");
    });
}

void Language::init() {
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey("language", "def");
    if (stored == "ch") {
        m_languageIndex = LANGUAGE_CHINESE;
    } else if (stored == "en") {
        m_languageIndex = LANGUAGE_ENGLISH;
    } else {
        m_languageIndex = deviceLanguage();
    }
}

std::string Language::getLanguageByInfo(const std::string& key) const {
    for (const LanguageItem& item : m_languageItem) {
        if (item.key == key) return isChinese() ? item.chinese : item.english;
    }
    return std::string();
}
