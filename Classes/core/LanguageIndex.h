// Which of the game's two languages is in use.
#pragma once

enum LanguageIndex {
    LANGUAGE_CHINESE = 0,
    LANGUAGE_ENGLISH = 1,
};
