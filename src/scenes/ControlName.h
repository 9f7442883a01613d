#pragma once

#include <string>

#include "scenes/ElementName.h"

namespace fry {

// The name of an element as code outside its layout asks for it: by its element id, with
// the number of its group for an element of a numbered group ("BuffButton" and 2 make
// "BuffButton2"). Only ids make one, so a name that no layout declares does not build.
class ControlName {
  public:
    template <ElementId Id>
    ControlName(Id id) : text_(NameOf(id)) {}  // NOLINT: implicit on purpose, an id stands for its name
    template <ElementId Id>
    ControlName(Id id, int number) : text_(std::string(NameOf(id)) + std::to_string(number)) {}

    const std::string& str() const { return text_; }

  private:
    std::string text_;
};

}  // namespace fry
