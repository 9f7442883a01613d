#pragma once

#include "engine/Template.h"

namespace fry {

// The pooled customer figures "HumanM" (seven styles) and "HumanF" (six styles): a walking
// body with hair layers, tagged "customer". Each style walks in three paces, so the
// figures have the walking states "0".."20" and "0".."17".
class CustomerTemplates {
  public:
    static constexpr int kMaleStyles = 7;
    static constexpr int kFemaleStyles = 6;
    static constexpr float kBodyScale = 0.55f;
    // The body's picture is 120 x 220 pixels; its feet stand on the figure's position.
    static constexpr float kBodyRise = 0.6f;

    static Template HumanM();
    static Template HumanF();

  private:
    static Template Figure(bool male);
};

}  // namespace fry
