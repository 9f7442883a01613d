#pragma once

#include <string>

namespace fry {

// The command line of fryshop-services: serves the game's accounts, cloud slots and log
// posts until SIGTERM or SIGINT (finishing the requests in flight), or with `logs` lists
// the newest posted log lines.
class ServicesCli {
  public:
    static int Run(int argc, char** argv);

    // A posted log text as the operator's terminal may show it: bytes outside printable
    // ASCII (control characters and escape sequences among them) as \xNN.
    static std::string Printable(const std::string& text);
};

}  // namespace fry
