#pragma once

#include <concepts>
#include <type_traits>

namespace fry {

// An element id of a layout (FRYSHOP_ELEMENT_IDS): an enumeration that names its objects.
template <class Id>
concept ElementId = std::is_enum_v<Id> && requires(Id id) {
    { NameOf(id) } -> std::convertible_to<const char*>;
};

// The name in a row of a layout's table: its element id's name, or none.
struct ElementName {
    const char* text = nullptr;

    constexpr ElementName() = default;
    constexpr ElementName(std::nullptr_t) {}
    template <ElementId Id>
    constexpr ElementName(Id id) : text(NameOf(id)) {}
};

}  // namespace fry
