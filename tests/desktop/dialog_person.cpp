// Pressing keys on a dialog over X.
#include "dialog_person.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>

namespace desktop_test {
namespace {

// The window of that title, or None. The title is compared as the bytes of the WM_NAME
// property, whatever encoding it was stored in (SDL stores its dialogs' titles in the locale's).
Window findWindow(Display* display, Window under, const std::string& title) {
    // Xlib allocates the buffer in name.value, so its bytes are compared by length first and then
    // freed, match or not.
    XTextProperty name{};
    if (XGetWMName(display, under, &name) && name.value) {
        const bool same = title == std::string(reinterpret_cast<const char*>(name.value), name.nitems);
        XFree(name.value);
        if (same) return under;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count)) return None;
    Window found = None;
    for (unsigned i = 0; i < count && found == None; ++i) found = findWindow(display, children[i], title);
    if (children) XFree(children);
    return found;
}

void sendKey(Display* display, Window window, KeySym key) {
    XKeyEvent event{};
    event.display = display;
    event.window = window;
    event.root = DefaultRootWindow(display);
    event.same_screen = True;
    event.keycode = XKeysymToKeycode(display, key);
    event.type = KeyPress;
    XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&event));
    event.type = KeyRelease;
    XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&event));
    // Nothing here waits for a reply, so without the flush the events could sit in Xlib's output
    // buffer.
    XFlush(display);
}

}  // namespace

// The title is captured by value because the thread may outlive the caller's string. The thread is
// the last member declared, so both flags are initialised before run can touch them.
DialogPerson::DialogPerson(const std::string& title, Key key)
    : m_thread([this, title, key] { run(title, key); }) {}

// Raising the flag first lets run leave its loop at the next check; join could otherwise wait out
// the 20 second deadline.
DialogPerson::~DialogPerson() {
    m_done = true;
    m_thread.join();
}

// Has its own X connection, because the test's thread may be blocked inside the dialog meanwhile.
// Without a display it returns at once and sawDialog stays false.
void DialogPerson::run(const std::string& title, Key key) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const KeySym keySym = key == Key::Return ? XK_Return : XK_Escape;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!m_done && std::chrono::steady_clock::now() < deadline) {
        const Window dialog = findWindow(display, DefaultRootWindow(display), title);
        if (dialog != None) {
            // Set before the key goes out, so a dialog that this key closes already counts as
            // seen.
            m_saw = true;
            sendKey(display, dialog, keySym);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    XCloseDisplay(display);
}

}  // namespace desktop_test
