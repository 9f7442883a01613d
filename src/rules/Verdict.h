#pragma once

#include "rules/Refusal.h"

namespace fry {

// What a command's Check says: what the action costs and why it cannot be done, if it
// cannot. The cost is known also when the action is refused for want of money (the panels
// show it); it is in gold, or in crystals for the actions paid with them.
struct Verdict {
    enum class Currency { Gold, Crystal };

    double cost = 0.0;
    Currency currency = Currency::Gold;
    Refusal reason = Refusal::None;

    bool allowed() const { return reason == Refusal::None; }
    // Makes `change` (given this verdict) when the verdict allows the action, and returns it:
    // a command's Apply is its Check, then the change.
    template <class Change>
    Verdict Then(Change&& change) const {
        if (allowed()) {
            change(*this);
        }
        return *this;
    }
};

}  // namespace fry
