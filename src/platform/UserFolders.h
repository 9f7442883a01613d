#pragma once

#include <string>

namespace fry {

// Where the game keeps the player's files when no folder is given, by the XDG base directory
// rules: the save in $XDG_DATA_HOME/fryshop, the logs under $XDG_STATE_HOME/fryshop, the
// settings in $XDG_CONFIG_HOME/fryshop. A variable that is unset, empty or not an absolute
// path is ignored, as those rules say, and the default under the home folder is used
// (~/.local/share, ~/.local/state, ~/.config).
class UserFolders {
  public:
    static constexpr const char* kFolderName = "fryshop";

    // The home folder: $HOME, else the user's entry in the password database.
    static std::string Home();
    static std::string DataFolder();
    static std::string StateFolder();
    static std::string ConfigFolder();
    // Where version 0.1 kept the save: the folder SDL gives for ("FryShop",
    // "FryShop"), $XDG_DATA_HOME/FryShop/FryShop, which took the variable as it stood.
    static std::string OldDataFolder();

    // The folder the save is in: DataFolder(), after moving a save left in OldDataFolder()
    // there, once (only while DataFolder() holds nothing yet). When the move fails the old
    // folder is kept as it is and used instead, so the player's game is never left behind;
    // the reason is logged.
    static std::string SaveFolder();
    // The same for given folders (the tests' way in).
    static std::string MoveOldSaves(const std::string& oldFolder, const std::string& newFolder);
};

}  // namespace fry
