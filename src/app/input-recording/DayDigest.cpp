/*
 * Cuts the hash of each member's JSON text to a fixed width and joins the pieces, so a member's
 * place alone locates its digest. Of follows the record's order, and Differences matches members
 * by name because two lists may order them differently.
 */
#include "app/input-recording/DayDigest.h"

#include <algorithm>

#include "state/MainSave.h"
#include "state/RecordJson.h"
#include "state/Sha256.h"

namespace fry {

std::vector<std::string> DayDigest::MemberNames() {
    std::vector<std::string> names;
    for (const auto& field : MainSave::Fields()) {
        names.emplace_back(field.name);
    }
    return names;
}

std::string DayDigest::Of(const MainSave& record) {
    std::string digest;
    for (const auto& [name, text] : RecordJson<MainSave>::MemberTexts(record)) {
        // Two hexadecimal digits stand for a byte, so 4 bytes give the 8 digits.
        digest += Sha256::Hex(Sha256::Of(text), kDigits / 2);
    }
    return digest;
}

std::vector<std::string> DayDigest::Differences(const std::vector<std::string>& members,
                                                std::string_view recorded, std::string_view replayed) {
    const std::vector<std::string> ours = MemberNames();
    auto digestOf = [](std::string_view digests, std::size_t i) {
        // Member 2 takes digits 16 to 23 and needs a text of at least 24; a shorter one yields an
        // empty view.
        return (i + 1) * kDigits <= digests.size() ? digests.substr(i * kDigits, kDigits)
                                                   : std::string_view();
    };
    std::vector<std::string> differences;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto at = std::find(ours.begin(), ours.end(), members[i]);
        if (at != ours.end() &&
            digestOf(replayed, static_cast<std::size_t>(at - ours.begin())) != digestOf(recorded, i)) {
            differences.push_back(members[i]);
        }
    }
    return differences;
}

}  // namespace fry
