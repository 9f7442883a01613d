/*
 * Translates between strategy kinds and their text names through a single table that parsing,
 * listing and printing all read.
 */
#include "Strategy.h"

#include <stdexcept>

namespace fry {

namespace {
struct Named {
    Strategy::Kind kind;
    const char* name;
};
// Each kind needs a row: without one, FromName rejects it and name() returns an empty text.
constexpr Named kNames[] = {
    {Strategy::Kind::Idle, "idle"}, {Strategy::Kind::Fryer, "fryer"}, {Strategy::Kind::Greedy, "greedy"}};
}  // namespace

Strategy Strategy::FromName(std::string_view name) {
    for (const Named& n : kNames) {
        if (name == n.name) {
            return Strategy(n.kind);
        }
    }
    // The names are spelled out by hand here, separately from kNames.
    throw std::invalid_argument("unknown strategy \"" + std::string(name) + "\" (idle, fryer or greedy)");
}

std::vector<std::string> Strategy::Names() {
    std::vector<std::string> names;
    for (const Named& n : kNames) {
        names.emplace_back(n.name);
    }
    return names;
}

std::string Strategy::name() const {
    for (const Named& n : kNames) {
        if (n.kind == kind_) {
            return n.name;
        }
    }
    return {};
}

}  // namespace fry
