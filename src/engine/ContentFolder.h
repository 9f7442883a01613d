#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace fry {

// Where a program finds the game's content, and whether it is whole. The folder is the one
// given on the command line, else $FRYSHOP_CONTENT_DIR, else the one beside the program:
// share/fryshop next to its bin folder, where an installed game keeps its content and where
// the build tree links the source's. No path of the source tree is built into a program.
class ContentFolder {
  public:
    static constexpr const char* kEnvironment = "FRYSHOP_CONTENT_DIR";

    // The folder to use; it may not exist.
    static std::string Locate(const std::string& given = {});
    // share/fryshop beside the running program; "" when the program's own path is unknown.
    static std::string BesideProgram();

    // The shipped files under these top folders of the content ("csvSheet", "art"), every
    // shipped file when the list is empty; relative to the content folder.
    static std::vector<std::string> ShippedFiles(std::initializer_list<std::string_view> folders = {});
    // Those of `files` that are not regular files under `folder`.
    static std::vector<std::string> MissingFiles(const std::string& folder,
                                                 const std::vector<std::string>& files);
    // Throws MissingContentError when `folder` is not a folder or lacks any of `files`.
    static void Require(const std::string& folder, const std::vector<std::string>& files);

    // Locates the content, checks that the shipped files under `folders` are there and makes
    // it the content of this run. Returns the folder; throws MissingContentError.
    static std::string Open(const std::string& given, std::initializer_list<std::string_view> folders = {});
};

}  // namespace fry
