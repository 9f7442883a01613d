#include "engine/headless/TempDir.h"

#include <unistd.h>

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

}  // namespace

TempDir::TempDir(Place place) {
    const fs::path base = BaseFolder(place);
    std::string pattern = (base / "fryshop-XXXXXX").string();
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
