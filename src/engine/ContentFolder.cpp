/*
 * Settles which content folder a run uses and proves it complete before anything loads from it.
 * Open drives the rest in a fixed order: Locate chooses the folder, ShippedFiles picks the wanted
 * names from the manifest, Require throws on a gap, and only then does Resources get the folder. A
 * failed check therefore leaves Resources untouched.
 */
#include "engine/ContentFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "BuildSettings.h"
#include "engine/ContentManifest.h"
#include "engine/FileKind.h"
#include "engine/MissingContentError.h"
#include "engine/Resources.h"

namespace fry {
namespace fs = std::filesystem;

std::string ContentFolder::Locate(const std::string& given) {
    if (!given.empty()) {
        return given;
    }
    // A variable that is set but empty counts as unset and falls through to the folder beside the
    // program.
    if (const char* env = std::getenv(kEnvironment); env != nullptr && *env != '\0') {
        return env;
    }
    return BesideProgram();
}

std::string ContentFolder::BesideProgram() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        // The empty result is not an error yet; Require turns it into the exception.
        return {};
    }
    const fs::path folder = (program.parent_path() / build::kContentBesideProgram).lexically_normal();
    // Resolved, so that messages and logs name the real place (the build tree's is a link).
    const fs::path real = fs::weakly_canonical(folder, ec);
    // weakly_canonical accepts a path whose end does not exist; if it fails all the same, the
    // unresolved path is still usable in a message.
    return (ec ? folder : real).string();
}

std::vector<std::string> ContentFolder::ShippedFiles(std::initializer_list<std::string_view> folders) {
    std::vector<std::string> files;
    for (const std::string_view file : ContentManifest::Files()) {
        bool wanted = folders.size() == 0;
        for (const std::string_view top : folders) {
            // The slash makes this a match on a whole folder name: "art" takes "art/a.png" but not
            // "artwork/a.png". The size test comes first and keeps the index in range.
            wanted = wanted || (file.size() > top.size() && file.starts_with(top) && file[top.size()] == '/');
        }
        if (wanted) {
            files.emplace_back(file);
        }
    }
    return files;
}

std::vector<std::string> ContentFolder::MissingFiles(const std::string& folder,
                                                     const std::vector<std::string>& files) {
    std::vector<std::string> missing;
    for (const std::string& file : files) {
        std::error_code ec;
        // Links are followed, so a link to a regular file counts as present; a failed query counts
        // as missing.
        if (!fs::is_regular_file(fs::path(folder) / file, ec)) {
            missing.push_back(file);
        }
    }
    return missing;
}

void ContentFolder::Require(const std::string& folder, const std::vector<std::string>& files) {
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        throw MissingContentError(folder.empty() ? "(beside the program)" : folder, {});
    }
    if (std::vector<std::string> missing = MissingFiles(folder, files); !missing.empty()) {
        // Something else may stand in the file's place: say what.
        struct stat info {};
        // Only the first missing file is examined, and its path is built here because the list is
        // moved into the exception below.
        const std::string first = (fs::path(folder) / missing.front()).string();
        const std::string problem = ::stat(first.c_str(), &info) == 0
                                        ? "is " + FileKind::Of(info.st_mode) + ", not a regular file"
                                        : "is missing";
        throw MissingContentError(folder, std::move(missing), problem);
    }
}

std::string ContentFolder::Open(const std::string& given, std::initializer_list<std::string_view> folders) {
    const std::string folder = Locate(given);
    Require(folder, ShippedFiles(folders));
    Resources::SetContentDir(folder);
    return folder;
}

}  // namespace fry
