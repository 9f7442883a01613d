/*
 * Swaps in a tables folder and restores the previous one on destruction, so uses must nest.
 */
#include "ChosenTables.h"

#include "engine/Resources.h"

namespace fry {

ChosenTables::ChosenTables(const std::string& dir)
    : chosen_(!dir.empty()), previous_(chosen_ ? Resources::SetTablesDir(dir) : std::string()) {}

ChosenTables::~ChosenTables() {
    if (chosen_) {
        Resources::SetTablesDir(previous_);
    }
}

}  // namespace fry
