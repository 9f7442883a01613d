#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "state/FieldKind.h"
#include "state/Obscured.h"
#include "state/ObscuredArray.h"

namespace fry {

// One field of a stored record: its name and where it lives. A record type lists its
// fields once, in declared order (a static Fields()); the JSON form, the cloud packer and
// the tests all walk that one list.
template <class R>
struct RecordField {
    using Accessor =
        std::variant<Obscured<std::int32_t> R::*, Obscured<std::int16_t> R::*, Obscured<double> R::*,
                     Obscured<float> R::*, Obscured<bool> R::*, Obscured<std::string> R::*,
                     ObscuredArray<double> R::*, ObscuredArray<std::int32_t> R::*, bool R::*>;

    std::string_view name;
    Accessor accessor;

    FieldKind kind() const { return static_cast<FieldKind>(accessor.index()); }

    // Calls fn with a reference to the field's member in `record`.
    template <class Fn>
    decltype(auto) Visit(R& record, Fn&& fn) const {
        return std::visit([&](auto member) -> decltype(auto) { return fn(record.*member); }, accessor);
    }
    template <class Fn>
    decltype(auto) Visit(const R& record, Fn&& fn) const {
        return std::visit([&](auto member) -> decltype(auto) { return fn(record.*member); }, accessor);
    }
};

}  // namespace fry
