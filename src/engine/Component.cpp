/*
 * Passes a component's enabled switch and its routines on to the runtime of its object. Apart from
 * isActiveAndEnabled, the methods use the object without a null check, so the component must
 * already be attached.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace fry {

void Component::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    // Stored before the call, so the runtime reads the new value when it is told.
    enabled_ = value;
    gameObject_->runtime().OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object '" + gameObject_->name + "'");
        return {};
    }
    return gameObject_->runtime().routines().Start(gameObject_, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    gameObject_->runtime().routines().Stop(handle);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return gameObject_->runtime().routines().IsRunning(handle);
}

}  // namespace fry
