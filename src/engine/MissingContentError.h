#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fry {

// The content folder a program needs is not there, or lacks files it needs. The message
// names the folder or the first missing file and what stands there instead ("is missing",
// "is a named pipe, not a regular file"), and says how to mend it.
class MissingContentError : public std::runtime_error {
  public:
    MissingContentError(std::string folder, std::vector<std::string> missing,
                        const std::string& firstProblem = "is missing")
        : std::runtime_error(Describe(folder, missing, firstProblem)),
          folder_(std::move(folder)),
          missing_(std::move(missing)) {}

    const std::string& folder() const { return folder_; }
    // Relative to the folder; empty when the folder itself is missing.
    const std::vector<std::string>& missing() const { return missing_; }

  private:
    static std::string Describe(const std::string& folder, const std::vector<std::string>& missing,
                                const std::string& firstProblem) {
        const std::string mend =
            ". Reinstall the game, or set FRYSHOP_CONTENT_DIR to a folder holding the whole content.";
        if (missing.empty()) {
            return "the game's content folder " + folder + " was not found" + mend;
        }
        std::string text =
            "the game's content is incomplete: " + folder + "/" + missing.front() + " " + firstProblem;
        if (missing.size() > 1) {
            text += " (and " + std::to_string(missing.size() - 1) + " more file" +
                    (missing.size() > 2 ? "s" : "") + ")";
        }
        return text + mend;
    }

    std::string folder_;
    std::vector<std::string> missing_;
};

}  // namespace fry
