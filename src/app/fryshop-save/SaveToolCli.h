#pragma once

namespace fry {

// The command line of fryshop-save: decode, encode, check, pack and unpack, with
// --password to read files of builds with another save password.
class SaveToolCli {
  public:
    static int Run(int argc, char** argv);
};

}  // namespace fry
