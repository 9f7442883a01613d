/*
 * Takes one off the employee count; a count of zero or less is refused, so a dismissal cannot make
 * it negative.
 */
#include "rules/FireCommand.h"

#include "state/MainSave.h"

namespace fry {

Verdict FireCommand::Check(const MainSave& record, const BalanceTables& /*tables*/) const {
    return {.reason = record.employeeCount > 0 ? Refusal::None : Refusal::NoEmployee};
}

Verdict FireCommand::Apply(MainSave& record, const BalanceTables& tables) const {
    return Check(record, tables).Then([&](const Verdict& v) { record.employeeCount -= 1; });
}

}  // namespace fry
