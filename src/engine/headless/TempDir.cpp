/*
 * Creates uniquely named folders, deletes them on destruction and sweeps up those left by ended
 * processes. The constructor writes the process id into the name and OwnerOf reads it back for
 * RemoveStale, so the two must agree on the format. Both look under BaseFolder, which keeps the
 * sweep where the folders are made.
 */
#include "engine/headless/TempDir.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fry {
namespace fs = std::filesystem;

namespace {

fs::path BaseFolder(TempDir::Place place) {
    if (place == TempDir::Place::Memory) {
        std::error_code ec;
        const fs::path memory = "/dev/shm";
        if (fs::is_directory(memory, ec) && access(memory.c_str(), W_OK) == 0) {
            return memory;
        }
    }
    return fs::temp_directory_path();
}

// The process id in "<prefix>-<pid>-<random>"; 0 when the name is not of that form.
pid_t OwnerOf(const std::string& name, const std::string& prefix) {
    if (name.rfind(prefix + "-", 0) != 0) {
        return 0;
    }
    const char* first = name.data() + prefix.size() + 1;
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(first, last, pid);
    // A dash must follow the digits: with prefix "run", "run-412-ab" gives 412 and "run-412" gives
    // 0.
    return error == std::errc() && end != last && *end == '-' ? pid : 0;
}

}  // namespace

void TempDir::RemoveStale(Place place, const std::string& prefix) {
    std::error_code ec;
    // An error while listing ends the sweep quietly.
    for (fs::directory_iterator it(BaseFolder(place), ec), end; !ec && it != end; it.increment(ec)) {
        // Only positive ids are probed, because kill takes 0 and negative values as process
        // groups. Signal 0 tests for existence and delivers nothing.
        const pid_t owner = OwnerOf(it->path().filename().string(), prefix);
        // No such process any more (a process of another user still answers EPERM).
        if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
}

TempDir::TempDir(Place place, const std::string& prefix) {
    const fs::path base = BaseFolder(place);
    std::string pattern = (base / (prefix + "-" + std::to_string(getpid()) + "-XXXXXX")).string();
    // mkdtemp replaces the six X in place, so the string holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder under " + base.string());
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace fry
