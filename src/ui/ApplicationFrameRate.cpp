/*
 * Sets the application's target frame rate to 60 when the component wakes.
 */
#include "ui/ApplicationFrameRate.h"

#include "engine/Application.h"

namespace fry {

void ApplicationFrameRate::Awake() {
    Application::SetTargetFrameRate(kTargetFrameRate);
}

}  // namespace fry
