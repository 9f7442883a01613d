#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/Verdict.h"
#include "state/BalanceTables.h"
#include "state/MainSave.h"
#include "state/RecordJson.h"

namespace fry {

// Refusals by name in the tests' messages. A switch without a default: a refusal added to
// the enum and not named here is a warning, so an error in our build.
inline void PrintTo(Refusal reason, std::ostream* out) {
    switch (reason) {
        case Refusal::None:
            *out << "None";
            return;
        case Refusal::NotEnoughGold:
            *out << "NotEnoughGold";
            return;
        case Refusal::NotEnoughCrystals:
            *out << "NotEnoughCrystals";
            return;
        case Refusal::AtTheTop:
            *out << "AtTheTop";
            return;
        case Refusal::NotThisWay:
            *out << "NotThisWay";
            return;
        case Refusal::NoEmployee:
            *out << "NoEmployee";
            return;
        case Refusal::NoSuchOffer:
            *out << "NoSuchOffer";
            return;
        case Refusal::TooFew:
            *out << "TooFew";
            return;
        case Refusal::TooMany:
            *out << "TooMany";
            return;
    }
    *out << "Refusal " << static_cast<int>(reason);
}

namespace testing {

// One case of a player's action: the record before it (a new record changed by `given`),
// what Check says (the cost in whole gold or crystals as paid, and the reason), and what
// Apply changes in that record (nothing, when refused or not given). Every other field of
// the record must stay as it was.
struct CommandCase {
    std::string what;
    std::function<void(MainSave&)> given;
    double cost;
    Refusal reason;
    std::function<void(MainSave&)> change = nullptr;
};

inline MainSave NewRecord() {
    MainSave record;
    record.Init();
    return record;
}

// Plays each case's command on the tables: Check, then Apply, which must say the same and
// change the record as the case says and in nothing else.
template <class Command>
void ExpectCases(const std::vector<std::pair<Command, CommandCase>>& cases,
                 const BalanceTables& tables = BalanceTables::Current()) {
    for (const auto& [command, c] : cases) {
        SCOPED_TRACE(c.what);
        MainSave before = NewRecord();
        c.given(before);
        const Verdict checked = command.Check(before, tables);
        if (std::isnan(c.cost)) {
            EXPECT_TRUE(std::isnan(checked.cost)) << checked.cost;
        } else {
            EXPECT_EQ(std::nearbyint(checked.cost), c.cost);
        }
        EXPECT_EQ(checked.reason, c.reason);

        MainSave after = before;
        const Verdict applied = command.Apply(after, tables);
        EXPECT_EQ(applied.reason, checked.reason);
        EXPECT_EQ(std::isnan(applied.cost) || applied.cost == checked.cost, true);
        MainSave expected = before;
        if (checked.allowed() && c.change) {
            c.change(expected);
        }
        EXPECT_EQ(RecordJson<MainSave>::ToText(after), RecordJson<MainSave>::ToText(expected));
    }
}

// The same command for every case.
template <class Command>
void ExpectCases(const Command& command, const std::vector<CommandCase>& cases,
                 const BalanceTables& tables = BalanceTables::Current()) {
    std::vector<std::pair<Command, CommandCase>> each;
    for (const CommandCase& c : cases) {
        each.emplace_back(command, c);
    }
    ExpectCases(each, tables);
}

}  // namespace testing
}  // namespace fry
