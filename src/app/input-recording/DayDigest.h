#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fry {

class MainSave;

// The record as a recording keeps it at each day's end: a short digest of every member, so
// that a replay that parts from the recorded run can say on which day and in which member
// it parted, without the recording holding the record itself day after day.
class DayDigest {
  public:
    // Hexadecimal digits per member: the first of the SHA-256 of its JSON text.
    static constexpr std::size_t kDigits = 8;

    // The members the digests cover, in the record's order (a recording's header names them,
    // so that a record of other members still compares by name).
    static std::vector<std::string> MemberNames();
    // kDigits per member of MemberNames, in that order.
    static std::string Of(const MainSave& record);
    // The members whose digests differ, in `members` order: `recorded` digests the members of
    // a recording (`members`), `replayed` this game's (MemberNames). A member only one side
    // has (a recording of another build) cannot be compared and is left out.
    static std::vector<std::string> Differences(const std::vector<std::string>& members,
                                                std::string_view recorded, std::string_view replayed);
};

}  // namespace fry
