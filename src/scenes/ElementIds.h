#pragma once

#include <cstddef>
#include <span>

// The names of a layout's elements, once: FRYSHOP_ELEMENT_IDS(Type, LIST) inside the
// layout's class, where LIST(X) is X(Name) X(Name) ... in the layout's order. It declares
// `enum class Type` with those names, NameOf(Type) (the name the element's object carries,
// which input scripts, tests and the simulator's bot use) and NamesOf(Type) (all of them).
// Code names an element by its enumerator, so a renamed element renames every use or
// fails to build.
#define FRYSHOP_ELEMENT_ID(name) name,
#define FRYSHOP_ELEMENT_NAME(name) #name,
#define FRYSHOP_ELEMENT_IDS(Type, LIST)                                           \
    enum class Type : int { LIST(FRYSHOP_ELEMENT_ID) };                           \
    static constexpr const char* kNamesOf##Type[] = {LIST(FRYSHOP_ELEMENT_NAME)}; \
    friend constexpr std::span<const char* const> NamesOf(Type) {                 \
        return kNamesOf##Type;                                                    \
    }                                                                             \
    friend constexpr const char* NameOf(Type id) {                                \
        return kNamesOf##Type[static_cast<std::size_t>(id)];                      \
    }
