/*
 * Collects startup notification messages over an X connection of its own. The constructor
 * subscribes to the root window, and events then wait in the queue until Messages() drains it.
 * That call does not block, so a test waiting for a launch has to repeat it; the list it returns
 * keeps growing.
 */
#include "support/LaunchListener.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace fry::testing {
namespace {

Display* Of(void* display) {
    return static_cast<Display*>(display);
}

}  // namespace

LaunchListener::LaunchListener(const std::string& display) {
    Display* d = XOpenDisplay(display.c_str());
    if (d == nullptr) {
        throw std::runtime_error("cannot open the display " + display);
    }
    display_ = d;
    begin_ = XInternAtom(d, "_NET_STARTUP_INFO_BEGIN", False);
    more_ = XInternAtom(d, "_NET_STARTUP_INFO", False);
    // Startup notification messages are sent to the root window with this event mask, so selecting
    // it is what delivers them here.
    XSelectInput(d, DefaultRootWindow(d), PropertyChangeMask);
    // Waits until the server has handled the selection, so a program launched right after the
    // constructor is heard.
    XSync(d, False);
}

LaunchListener::~LaunchListener() {
    XCloseDisplay(Of(display_));
}

const std::vector<std::string>& LaunchListener::Messages() {
    Display* d = Of(display_);
    while (XPending(d) > 0) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != ClientMessage || e.xclient.format != 8 ||
            (e.xclient.message_type != begin_ && e.xclient.message_type != more_)) {
            continue;
        }
        // One message at a time per sending window; its first piece starts it afresh.
        std::string& partial = partial_[e.xclient.window];
        if (e.xclient.message_type == begin_) {
            partial.clear();
        }
        // A piece carries 20 bytes and a zero byte ends the message: a text of 30 characters comes
        // as 20 bytes, then 10 and the zero.
        partial.append(e.xclient.data.b, sizeof(e.xclient.data.b));
        if (const auto end = partial.find('\0'); end != std::string::npos) {
            messages_.push_back(partial.substr(0, end));
            partial_.erase(e.xclient.window);
        }
    }
    return messages_;
}

}  // namespace fry::testing
