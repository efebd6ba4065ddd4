// The language table, the stored language choice and the device fallback.
#include "core/Language.h"

#include <algorithm>
#include <memory>

#include "core/LuaScript.h"
#include "core/SavedKeys.h"
#include "engine/Application.h"
#include "tools/Resets.h"

std::vector<LanguageItem> Language::m_languageItem;

namespace {

std::unique_ptr<Language> s_instance;
Language::DeviceLanguageSource s_deviceLanguageSource;
const ResetRegistration instanceReset("Language", ResetStage::Core, [] {
    Language::destroyInstance();
    Language::setDeviceLanguageSource(nullptr);
});

// What the device reports: the running application's language, or the locale's before one exists.
LanguageIndex engineLanguage() {
    const engine::Application* application = engine::Application::getInstance();
    const engine::LanguageType language =
        application ? application->getCurrentLanguage() : engine::Application::getSystemLanguage();
    // Any language other than CHINESE counts as English, French for example.
    return language == engine::LanguageType::CHINESE ? LANGUAGE_CHINESE : LANGUAGE_ENGLISH;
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
    // The listeners go with the object: a screen still open must add itself to the new one to hear
    // of later switches.
    s_instance.reset();
    m_languageItem.clear();
}

void Language::setDeviceLanguageSource(DeviceLanguageSource source) {
    s_deviceLanguageSource = std::move(source);
}

LanguageIndex Language::deviceLanguage() {
    return s_deviceLanguageSource ? s_deviceLanguageSource() : engineLanguage();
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
    const std::string stored = SavedKeys::language.get();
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

void Language::chooseLanguage(LanguageIndex index) {
    m_languageIndex = index;
    SavedKeys::language.set(index == LANGUAGE_CHINESE ? "ch" : "en");
    // The owners are copied first because a listener may add or remove entries, which would
    // invalidate an iterator over m_changeListeners. Each owner is then looked up again: if A
    // removes B while A, B and C are being told, B is not found and C still is. A new owner added
    // meanwhile waits for the next switch.
    std::vector<const void*> owners;
    owners.reserve(m_changeListeners.size());
    for (const auto& entry : m_changeListeners) owners.push_back(entry.first);
    for (const void* owner : owners) {
        const auto found = std::find_if(m_changeListeners.begin(), m_changeListeners.end(),
                                        [owner](const auto& entry) { return entry.first == owner; });
        if (found == m_changeListeners.end()) continue;
        const ChangeListener listener = found->second;  // a listener may remove itself
        listener();
    }
}

void Language::addChangeListener(const void* owner, ChangeListener listener) {
    // A replaced listener keeps its place in the telling order; only a new owner goes to the end.
    for (auto& entry : m_changeListeners) {
        if (entry.first == owner) {
            entry.second = std::move(listener);
            return;
        }
    }
    m_changeListeners.emplace_back(owner, std::move(listener));
}

void Language::removeChangeListener(const void* owner) {
    // remove_if keeps the order of the remaining listeners, and an unknown owner leaves the list
    // as it is.
    m_changeListeners.erase(std::remove_if(m_changeListeners.begin(), m_changeListeners.end(),
                                           [owner](const auto& entry) { return entry.first == owner; }),
                            m_changeListeners.end());
}
