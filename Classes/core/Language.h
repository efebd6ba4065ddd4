// Texts in the player's language: lookup by key in the language table ("Lua/language.lua"),
// and the current language, which screens also use to choose between the Chinese and English
// variants of pictures, fonts and the texts of the other design tables.
//
// The choice comes from the stored "language" ("ch" or "en", written by the settings dialog);
// any other value, the default "def" included, follows the device's language.
//
// A switch reaches the screens that are open through change listeners: a screen that shows
// texts listens from its onEnter to its onExit and redraws its texts when told, so a screen
// opened later simply draws in the language of the moment.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/LanguageIndex.h"

struct LanguageItem {
    std::string key;
    std::string chinese;
    std::string english;
};

class Language {
public:
    // Created on first use, which reads the language table (once per process) and runs init().
    static Language* getInstance();
    // Forgets the object and the table; the next getInstance() reads the table again.
    static void destroyInstance();

    // Where the device's language comes from; by default the running application's report
    // (the engine's), or the process locale ("zh..." is Chinese) before an application exists.
    using DeviceLanguageSource = std::function<LanguageIndex()>;
    static void setDeviceLanguageSource(DeviceLanguageSource source);

    // Sets the index from the stored "language".
    void init();

    LanguageIndex getLanguageIndex() const { return m_languageIndex; }
    // Only the index; the caller stores the choice under "language" itself.
    void setLanguageIndex(LanguageIndex index) { m_languageIndex = index; }
    bool isChinese() const { return m_languageIndex == LANGUAGE_CHINESE; }

    // The player's choice: sets the index, stores "ch" or "en" under "language", then tells
    // every listener, in the order they began to listen.
    void chooseLanguage(LanguageIndex index);
    // `owner` names the listener for its removal; adding again under an owner replaces it. A
    // listener removed while the others are being told is not told.
    using ChangeListener = std::function<void()>;
    void addChangeListener(const void* owner, ChangeListener listener);
    void removeChangeListener(const void* owner);

    // The text of the first row whose key is `key`, in the current language; "" when no row
    // has that key.
    std::string getLanguageByInfo(const std::string& key) const;

private:
    Language() = default;
    static void parseLanguageLua();
    static LanguageIndex deviceLanguage();

    static std::vector<LanguageItem> m_languageItem;  // in script order
    LanguageIndex m_languageIndex = LANGUAGE_CHINESE;
    std::vector<std::pair<const void*, ChangeListener>> m_changeListeners;
};
