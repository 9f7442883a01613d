#pragma once

#include <string_view>

namespace fry {

// A column of a balance table as the table's declaration gives it (BalanceTables::Declarations):
// its header, what its cells hold and the range their numbers lie in. A table whose cell
// lies outside is refused with the file, the line and the column.
struct BalanceColumn {
    enum class Holds {
        // A whole number within 32 bits.
        Whole,
        // A number kept in single precision (the effects' percentages).
        Single,
        // A number kept in double precision (money and coefficients).
        Double,
        // A text the table's reader checks.
        Text,
    };

    // The header. A name ending in "#" stands for a family of columns numbered from 0
    // ("Class#": Class0, Class1, ... as far as they go, at least Class0).
    std::string_view name;
    Holds holds = Holds::Double;
    // The range of a number, both ends included.
    double least = 0.0;
    double most = 0.0;
    // The range is the row's own (BalanceTableDeclaration::Row), not the column's.
    bool rangeByRow = false;
    // The last row leaves the cell empty (the tax's rest, the top building level).
    bool lastRowEmpty = false;

    bool IsFamily() const { return name.ends_with('#'); }
    std::string_view FamilyStem() const { return name.substr(0, name.size() - 1); }
};

}  // namespace fry
