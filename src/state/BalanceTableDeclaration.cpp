/*
 * Finds a table's declared columns and rows by name and builds the path of its file; the pointers
 * it returns point into the declaration's own vectors, so they last only while those stay
 * unchanged.
 */
#include "state/BalanceTableDeclaration.h"

#include <filesystem>

namespace fry {

const BalanceColumn* BalanceTableDeclaration::Column(std::string_view header) const {
    for (const BalanceColumn& column : columns) {
        if (column.name == header) {
            return &column;
        }
        if (column.IsFamily() && header.starts_with(column.FamilyStem())) {
            const std::string_view number = header.substr(column.FamilyStem().size());
            // Each number has one spelling: "Class0" and "Class12" match "Class#", while "Class",
            // "Class07" and "Class1a" do not.
            if (!number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos &&
                (number == "0" || number.front() != '0')) {
                return &column;
            }
        }
    }
    return nullptr;
}

const BalanceTableDeclaration::Row* BalanceTableDeclaration::NamedRow(std::string_view name) const {
    for (const Row& row : rows) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

std::string BalanceTableDeclaration::PathIn(const std::string& dir) const {
    return (std::filesystem::path(dir) / (std::string(file) + ".csv")).string();
}

}  // namespace fry
