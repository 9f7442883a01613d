#pragma once

namespace fry {

// The fryshop-sim command line: plays days with a bot or plays a recording back, and
// writes what was asked for. Returns the process's exit code (0 done, 1 failed, 2 usage).
class SimCli {
  public:
    static int Run(int argc, char** argv);
};

}  // namespace fry
