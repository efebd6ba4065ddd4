// The application object: the game derives from it and the backend calls its hooks.
//
// Constructing it registers it as the one application. The backend calls `initGLContextAttrs`
// before it creates the view, then `applicationDidFinishLaunching`; it calls
// `applicationDidEnterBackground` when the app loses the screen (the desktop: minimised or
// unfocused) and `applicationWillEnterForeground` when it gets it back.
#pragma once

namespace engine {

enum class LanguageType { ENGLISH, CHINESE };

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The registered application, or null.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Sets the drawing surface's attributes (GLView::setGLContextAttrs) before the view exists.
    virtual void initGLContextAttrs() {}

    // The device language: Chinese when the locale ($LC_ALL, $LC_MESSAGES or $LANG, the first
    // set) starts with "zh", else English. Tests override it with `setCurrentLanguage`.
    virtual LanguageType getCurrentLanguage() const;
    void setCurrentLanguage(LanguageType language);
    // The locale's language alone, for callers that run before or without an application.
    static LanguageType getSystemLanguage();

    // Sets the director's frame interval.
    void setAnimationInterval(double seconds);

private:
    bool m_languageSet = false;
    LanguageType m_language = LanguageType::ENGLISH;
};

}  // namespace engine
