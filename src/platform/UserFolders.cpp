#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

namespace fry {
namespace fs = std::filesystem;
namespace {

// The variable's folder when it is an absolute path, else `fallback` under the home folder.
std::string BaseFolder(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return value;
    }
    return (fs::path(UserFolders::Home()) / fallback).string();
}

bool IsEmptyOrMissing(const fs::path& folder) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        return !ec;
    }
    return fs::is_directory(folder, ec) && fs::is_empty(folder, ec) && !ec;
}

}  // namespace

std::string UserFolders::Home() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

std::string UserFolders::DataFolder() {
    return (fs::path(BaseFolder("XDG_DATA_HOME", ".local/share")) / kFolderName).string();
}

std::string UserFolders::StateFolder() {
    return (fs::path(BaseFolder("XDG_STATE_HOME", ".local/state")) / kFolderName).string();
}

std::string UserFolders::ConfigFolder() {
    return (fs::path(BaseFolder("XDG_CONFIG_HOME", ".config")) / kFolderName).string();
}

std::string UserFolders::OldDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const fs::path base = data != nullptr ? fs::path(data) : fs::path(Home()) / ".local/share";
    return (base / "FryShop" / "FryShop").string();
}

std::string UserFolders::SaveFolder() {
    return MoveOldSaves(OldDataFolder(), DataFolder());
}

std::string UserFolders::MoveOldSaves(const std::string& oldFolder, const std::string& newFolder) {
    std::error_code ec;
    const fs::path from(oldFolder);
    const fs::path to(newFolder);
    if (from == to || !fs::is_directory(from, ec) || fs::is_empty(from, ec) || !IsEmptyOrMissing(to)) {
        return newFolder;
    }
    fs::create_directories(to.parent_path(), ec);
    // An empty folder in the way is taken away first: a rename only replaces an empty one on
    // some systems.
    fs::remove(to, ec);
    fs::rename(from, to, ec);
    if (ec) {
        const std::string reason = ec.message();
        if (fs::is_directory(from, ec) && !fs::is_empty(from, ec)) {
            Log::Warning("The save stays in " + oldFolder + ": it cannot be moved to " + newFolder + " (" +
                         reason + ")");
            return oldFolder;
        }
        // Another copy of the game moved it at the same moment.
        return newFolder;
    }
    Log::Info("The save moved from " + oldFolder + " to " + newFolder);
    // The empty "FryShop" folder above the old one goes too (it stays if anything else is in it).
    fs::remove(from.parent_path(), ec);
    return newFolder;
}

}  // namespace fry
