#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "scenes/LayoutElement.h"

namespace fry {

class Runtime;

// The objects built from a layout's element table, found by their element ids for the wiring.
// A table has one row per id of its type, in the order of the ids (RowsFollowIds, checked
// where the table is declared).
class LayoutElements {
  public:
    // Builds every row under `parent` (or under the earlier row it names), in the table's order.
    static LayoutElements Build(Runtime& rt, GameObject* parent, std::span<const LayoutElement> table);
    // The same for one of a run of like groups (the cards of offers, the rows of a list): the
    // numbered names and terms take `number`, and the rows built under `parent` move by `offset`.
    static LayoutElements BuildNumbered(Runtime& rt, GameObject* parent, std::span<const LayoutElement> table,
                                        int number, Vec2 offset);

    // The object built for the row of `id`; throws std::logic_error for an id of another table
    // (a layout's own mistake).
    template <ElementId Id>
    GameObject* Object(Id id) const {
        return At(static_cast<std::size_t>(id), NameOf(id));
    }
    // Its component of type T (Text, Image, Button, Slider or InputField, by the row's kind).
    template <class T, ElementId Id>
    T* Get(Id id) const {
        return Object(id)->template GetComponent<T>();
    }

  private:
    GameObject* At(std::size_t row, std::string_view name) const;

    std::vector<const char*> names_;
    std::vector<GameObject*> objects_;
};

// Whether `table` has one row per id of `Id`, in the ids' order, and each row built under
// another is built under an earlier one: a layout declares its table with
// static_assert(RowsFollowIds<Id>(table)).
template <ElementId Id, std::size_t N>
consteval bool RowsFollowIds(const LayoutElement (&table)[N]) {
    const std::span<const char* const> names = NamesOf(Id{});
    if (names.size() != N) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].name.text == nullptr || std::string_view(table[i].name.text) != names[i]) {
            return false;
        }
        if (table[i].parent.text != nullptr) {
            bool earlier = false;
            for (std::size_t j = 0; j < i; ++j) {
                earlier = earlier || std::string_view(table[j].name.text) == table[i].parent.text;
            }
            if (!earlier) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace fry
