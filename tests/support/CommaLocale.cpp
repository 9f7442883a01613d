#include "support/CommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/headless/TempDir.h"

namespace fry::testing {
namespace {

constexpr const char* kName = "de_DE.UTF-8";

bool Usable() {
    if (std::setlocale(LC_ALL, kName) == nullptr) {
        return false;
    }
    const bool comma = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    std::setlocale(LC_ALL, "C");
    return comma;
}

// Built once per process into its own folder, which goes when the process ends.
bool Prepare() {
    static const TempDir folder;
    static const bool ready = [] {
        if (Usable()) {
            return true;
        }
        const std::string target = folder.File(kName);
        const std::string command = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
        // localedef warns with a non-zero status on some systems yet writes the locale.
        [[maybe_unused]] const int status = std::system(command.c_str());
        if (!std::filesystem::exists(std::filesystem::path(target) / "LC_NUMERIC")) {
            return false;
        }
        ::setenv("LOCPATH", folder.path().c_str(), 1);
        return Usable();
    }();
    return ready;
}

}  // namespace

CommaLocale::CommaLocale() {
    active_ = Prepare() && std::setlocale(LC_ALL, kName) != nullptr;
}

CommaLocale::~CommaLocale() {
    std::setlocale(LC_ALL, "C");
}

}  // namespace fry::testing
