#pragma once

namespace fry {

// A second copy of the game asks the first to come to the front: a SIGUSR1 that the first
// notes and its frame loop answers by raising its window. The signal goes only to a process
// running the same program as this one, so a stale or foreign id in a lock file never reaches
// another program (where SIGUSR1 would end it).
class FrontRequest {
  public:
    // Notes the requests from now on (harmless in a run without a window: nothing asks).
    static void Listen();
    // Whether a request came since the last call.
    static bool Take();
    // Sends the request to `pid`; false when it is not this program or cannot be reached.
    static bool Send(int pid);
};

}  // namespace fry
