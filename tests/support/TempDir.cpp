/*
 * Creates a unique folder on construction and deletes it on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fry::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fryshop-XXXXXX").string();
    // mkdtemp replaces the X letters in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code overload reports a failed removal without throwing from the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace fry::testing
