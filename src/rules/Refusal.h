#pragma once

namespace fry {

// Why a player's action cannot be done now (None: it can).
enum class Refusal {
    None,
    NotEnoughGold,
    NotEnoughCrystals,
    // The level is at its top (or beyond what the tables hold, in a damaged record).
    AtTheTop,
    // Not this way at this level: a chef at the top of a class is promoted, not raised, and
    // one within a class is raised, not promoted.
    NotThisWay,
    NoEmployee,
    // The tables have no such offer, or the record no counter for it (a damaged record).
    NoSuchOffer,
    // Fewer than one raw chicken.
    TooFew,
    // More raw chicken than the day's limit.
    TooMany,
};

}  // namespace fry
