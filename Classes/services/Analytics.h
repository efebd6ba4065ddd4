// Screen views and events for the host's analytics service. Nothing waits for an answer; a host
// without the method logs its line and the report is dropped.
//
// The game's reports (values -1 unless stated):
//   screens  "Home" (title), "Level %d" (battle, the real level)
//   "Store"/"Purchase": "Buy Gold, %d coins", "Purchase failed", "Buy Life"
//   "Store"/"Buy": "Item success, name %s" (English name), "Item failed"
//   "Game"/"Click": "Skill", "Shop", "Purchase UI Button", "Next Stage" (value: real level + 1)
//   "Home"/"Click": "Play Game", "Load Game", "Help", "Setting"
// Labels with a number or a name are formatted with formatLabel.
#pragma once

#include <string>

class Analytics {
public:
    static Analytics* getInstance();

    void sendScreen(const char* screen);
    void sendEvent(const char* category, const char* action, const char* label, int value);

    // printf into at most 99 bytes, cut back so no UTF-8 character is split.
    static std::string formatLabel(const char* format, ...) __attribute__((format(printf, 1, 2)));

private:
    Analytics() = default;
};
