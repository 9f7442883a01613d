#include "engine/headless/TempDir.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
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
    const std::string rest = name.substr(prefix.size() + 1);
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || dash > 9) {
        return 0;
    }
    pid_t pid = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9') {
            return 0;
        }
        pid = pid * 10 + (rest[i] - '0');
    }
    return pid;
}

}  // namespace

void TempDir::RemoveStale(Place place, const std::string& prefix) {
    std::error_code ec;
    for (fs::directory_iterator it(BaseFolder(place), ec), end; !ec && it != end; it.increment(ec)) {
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
