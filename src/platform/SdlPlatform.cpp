/*
 * Answers the game's questions about the device through SDL, getifaddrs and the file system. The
 * constructor settles the save folder or throws, and leaves the screen saver allowed until the
 * game chooses otherwise. The network answer is cached in mutable members, so a const query can
 * refresh it, while the keep-awake choice goes to SDL both as a hint and as a direct call.
 */
#include "platform/SdlPlatform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/UserFolders.h"

namespace fry {
namespace fs = std::filesystem;

SdlPlatform::SdlPlatform(std::string dataDir) {
    const bool ownFolder = dataDir.empty();
    if (ownFolder) {
        dataDir = UserFolders::SaveFolder();
    }
    std::error_code ec;
    const fs::path dir = fs::absolute(fs::path(dataDir), ec);
    // Taken before the folder is made, because afterwards it exists either way. Only a default
    // folder that was missing gets owner-only permissions; one that was there, or that the caller
    // named, keeps its own.
    const bool existed = !ec && fs::exists(dir, ec);
    if (!ec) {
        fs::create_directories(dir, ec);
    }
    if (ec || !fs::is_directory(dir)) {
        throw std::runtime_error("Cannot use " + dataDir + " as the folder for the saves" +
                                 (ec ? ": " + ec.message() : std::string()) +
                                 (ownFolder ? " (give another one with --data-dir)" : ""));
    }
    if (ownFolder && !existed) {
        // The player's own folder, as the base directory rules make it.
        fs::permissions(dir, fs::perms::owner_all, ec);
    }
    dataPath_ = dir.string();
    // SDL keeps the screen awake by default; here the game decides (SetKeepAwake).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_EnableScreenSaver();
    }
    // Stops at one character, so "/a/b//" becomes "/a/b" but the root "/" stays whole.
    while (dataPath_.size() > 1 && (dataPath_.back() == '/' || dataPath_.back() == '\\')) {
        dataPath_.pop_back();
    }
}

NetworkReachability SdlPlatform::InternetReachability() const {
    const auto now = std::chrono::steady_clock::now();
    if (reachabilityCheckedAt_ && now - *reachabilityCheckedAt_ < std::chrono::seconds(1)) {
        return reachability_;
    }
    // The time and the negative answer are stored before the lookup, so a failed getifaddrs is
    // also held for a second instead of being retried on each call.
    reachabilityCheckedAt_ = now;
    reachability_ = NetworkReachability::NotReachable;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return reachability_;
    }
    bool up = false;
    for (const ifaddrs* i = list; i != nullptr && !up; i = i->ifa_next) {
        // An interface can be listed without an address, so the null test must come before
        // sa_family is read below.
        if (i->ifa_addr == nullptr || (i->ifa_flags & IFF_LOOPBACK) != 0 || (i->ifa_flags & IFF_UP) == 0 ||
            (i->ifa_flags & IFF_RUNNING) == 0) {
            continue;
        }
        up = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    if (up) {
        reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return reachability_;
}

RuntimePlatform SdlPlatform::Platform() const {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Windows") {
        return RuntimePlatform::WindowsPlayer;
    }
    if (name == "Mac OS X") {
        return RuntimePlatform::OSXPlayer;
    }
    if (name == "Android") {
        return RuntimePlatform::Android;
    }
    if (name == "iOS") {
        return RuntimePlatform::IPhonePlayer;
    }
    // Names not matched above, such as "Linux" or "FreeBSD", end up here.
    return RuntimePlatform::LinuxPlayer;
}

void SdlPlatform::SetKeepAwake(bool keepAwake) {
    keepAwake_ = keepAwake;
    // The hint carries the choice to a display started later.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, keepAwake ? "0" : "1");
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace fry
