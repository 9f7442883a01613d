/*
 * Tells an X11 desktop that the launch which started the program is over. The constructor takes
 * the launch id out of the environment; then one of two calls ends the launch, either through the
 * game's own window and SDL's connection or through a connection opened just for this. Both
 * broadcast the same message and then clear the id, so a later call does nothing.
 */
#include "platform/StartupNotice.h"

#include <SDL_syswm.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace fry {
namespace {

// The message goes to the root window in pieces of 20 bytes, the first of its own type, sent
// from a window of the sender's own (which may go at once), ending with a nul.
void SendRemove(Display* display, Window root, const std::string& id) {
    // The sender is never mapped, and override_redirect tells the window manager to leave it
    // alone.
    XSetWindowAttributes own{};
    own.override_redirect = True;
    const Window sender = XCreateWindow(display, root, -100, -100, 1, 1, 0, CopyFromParent, InputOnly,
                                        CopyFromParent, CWOverrideRedirect, &own);
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    const std::string message = StartupNotice::RemoveMessage(id);
    // The closing nul is counted and sent. A 30-character id gives 11 + 30 + 1 = 42 bytes, so
    // pieces of 20, 20 and 2; the zeroed event pads the last one.
    const std::size_t length = message.size() + 1;
    constexpr std::size_t kPiece = sizeof(XClientMessageEvent{}.data.b);
    for (std::size_t at = 0; at < length; at += kPiece) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.display = display;
        e.xclient.window = sender;
        e.xclient.message_type = at == 0 ? begin : more;
        e.xclient.format = 8;
        const std::size_t n = std::min(kPiece, length - at);
        std::memcpy(e.xclient.data.b, message.c_str() + at, n);
        XSendEvent(display, root, False, PropertyChangeMask, &e);
    }
    XDestroyWindow(display, sender);
    // Xlib buffers requests; without the flush the message could wait until the connection is next
    // used.
    XFlush(display);
}

}  // namespace

StartupNotice::StartupNotice() {
    if (const char* id = std::getenv("DESKTOP_STARTUP_ID"); id != nullptr) {
        // Copied before unsetenv, which may invalidate the pointer from getenv.
        id_ = id;
        unsetenv("DESKTOP_STARTUP_ID");
    }
}

std::string StartupNotice::RemoveMessage(const std::string& id) {
    const bool quoted = id.find_first_of(" \"\\") != std::string::npos;
    std::string value;
    for (char c : id) {
        if (c == '"' || c == '\\') {
            value += '\\';
        }
        value += c;
    }
    return "remove: ID=" + (quoted ? "\"" + value + "\"" : value);
}

void StartupNotice::Complete(SDL_Window* window) {
    if (id_.empty() || window == nullptr) {
        return;
    }
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to know its layout, so it must be filled in before the
    // call.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* display = info.info.x11.display;
    const Window shown = info.info.x11.window;
    XChangeProperty(display, shown, XInternAtom(display, "_NET_STARTUP_ID", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(id_.data()), static_cast<int>(id_.size()));
    XWindowAttributes attributes;
    // The root of the screen the window is on, with the default root as fallback if the attributes
    // cannot be read.
    SendRemove(
        display,
        XGetWindowAttributes(display, shown, &attributes) != 0 ? attributes.root : DefaultRootWindow(display),
        id_);
    id_.clear();
}

void StartupNotice::CompleteWithoutWindow() {
    if (id_.empty()) {
        return;
    }
    // A null name makes Xlib use DISPLAY. When no connection opens, the id is kept.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    SendRemove(display, DefaultRootWindow(display), id_);
    XCloseDisplay(display);
    id_.clear();
}

}  // namespace fry
