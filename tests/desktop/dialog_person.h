// A person at the screen for the desktop tests: waits for a top-level X window of a title and
// presses a key on it (sent over X, as a window manager would deliver it) until told the window
// has gone. Kept apart from the tests because Xlib's macros clash with GoogleTest's names.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace desktop_test {

class DialogPerson {
public:
    enum class Key { Return, Escape };

    DialogPerson(const std::string& title, Key key);
    ~DialogPerson();
    DialogPerson(const DialogPerson&) = delete;
    DialogPerson& operator=(const DialogPerson&) = delete;

    void dialogGone() { m_done = true; }
    bool sawDialog() const { return m_saw; }

private:
    void run(const std::string& title, Key key);

    std::atomic<bool> m_done{false};
    std::atomic<bool> m_saw{false};
    std::thread m_thread;
};

}  // namespace desktop_test
