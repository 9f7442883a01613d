#pragma once

#include <sys/types.h>

namespace fry::bench {

// Processor seconds (user and system) that processes have used so far, read from /proc;
// 0 for a process that is gone.
class ProcessTimes {
  public:
    static double Of(pid_t pid);
    // A process and its children: a PostgreSQL server and its backends.
    static double OfTree(pid_t parent);
};

}  // namespace fry::bench
