#include "platform/QuitSignals.h"

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

namespace fry {
namespace {

volatile sig_atomic_t requested = 0;

extern "C" void OnQuitSignal(int /*signal*/) {
    requested = 1;
    // SIGALRM's own action ends the process if the game has not ended by then.
    ::alarm(QuitSignals::kGraceSeconds);
}

}  // namespace

void QuitSignals::Listen() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // The second signal finds the default action again.
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    signal(SIGALRM, SIG_DFL);
}

bool QuitSignals::Take() {
    if (requested == 0) {
        return false;
    }
    ::alarm(0);
    return true;
}

}  // namespace fry
