#pragma once

#include "engine/Template.h"

namespace fry {

// The pooled "UiPrefab": the top bar's floating delta, an icon with its text as the first
// child.
Template UiPrefabTemplate();

}  // namespace fry
