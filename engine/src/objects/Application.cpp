// The one application object, the language it reports and its frame interval.
#include "engine/Application.h"

#include <cstdlib>
#include <cstring>

#include "engine/Director.h"

namespace engine {
namespace {

// Keeps track of the current application object, the latest one constructed, and answers which
// language to use. A language set explicitly wins over the one read from the environment. The
// frame interval is passed straight on to the director.
Application* s_instance = nullptr;

}  // namespace

Application::Application() {
    s_instance = this;
}

Application::~Application() {
    // An older object that goes away must not clear the pointer to a newer one.
    if (s_instance == this) s_instance = nullptr;
}

Application* Application::getInstance() {
    return s_instance;
}

LanguageType Application::getSystemLanguage() {
    // The first variable that is set and not empty decides alone: LC_ALL=C with LANG=zh_CN gives
    // ENGLISH, while LANG=zh_CN by itself gives CHINESE.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return std::strncmp(value, "zh", 2) == 0 ? LanguageType::CHINESE : LanguageType::ENGLISH;
    }
    return LanguageType::ENGLISH;
}

LanguageType Application::getCurrentLanguage() const {
    return m_languageSet ? m_language : getSystemLanguage();
}

void Application::setCurrentLanguage(LanguageType language) {
    m_languageSet = true;
    m_language = language;
}

void Application::setAnimationInterval(double seconds) {
    Director::getInstance()->setAnimationInterval(seconds);
}

}  // namespace engine
