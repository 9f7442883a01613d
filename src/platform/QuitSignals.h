#pragma once

namespace fry {

// SIGTERM and SIGINT (the session ending, `timeout`, Ctrl+C) end the game as closing its
// window does: the frame loop takes the request at its next frame, and the run saves and
// ends. SDL's own handlers are left out (they only queue a quit event, which a game that is
// not in its frame loop never reads, so the signal was lost). Should the request not be taken
// within a second (the game stuck outside its loop), an alarm ends the game: a save is
// written whole or not at all, so nothing is lost. A second signal ends it at once.
class QuitSignals {
  public:
    static constexpr unsigned kGraceSeconds = 1;

    // Takes the two signals from now on; call before SDL starts.
    static void Listen();
    // Whether one came; saying so takes the request (the alarm is off): the caller ends the run.
    static bool Take();
};

}  // namespace fry
