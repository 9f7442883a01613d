#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "scenes/LayoutElement.h"

namespace fry {

class Runtime;

// The objects built from a layout's element table, found by their names for the wiring.
class LayoutElements {
  public:
    // Builds every row under `parent`, in the table's order.
    static LayoutElements Build(Runtime& rt, GameObject* parent, std::span<const LayoutElement> table);

    // The object built for the row of that name; throws std::logic_error when the table has
    // no such row (a layout's own mistake).
    GameObject* Object(std::string_view name) const;
    // Its component of type T (Text, Image, Button, Slider or InputField, by the row's kind).
    template <class T>
    T* Get(std::string_view name) const {
        return Object(name)->GetComponent<T>();
    }

  private:
    std::vector<std::pair<std::string_view, GameObject*>> objects_;
};

}  // namespace fry
