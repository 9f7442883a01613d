#pragma once

#include <functional>

#include "engine/Routine.h"

namespace fry {

// A queued start request: the routine to start and, optionally, a routine to start
// after it with the started routine's handle. The callback object is released once it
// has been called, so a callback routine that waits must keep what it needs in its
// parameters, not in lambda captures.
class CoroutineDelegateItemClass {
  public:
    using Callback = std::function<Routine(RoutineHandle)>;

    CoroutineDelegateItemClass() = default;
    CoroutineDelegateItemClass(Routine coroutine, Callback callback)
        : targetCoroutine(std::move(coroutine)), targetCallbackFunction(std::move(callback)) {}

    Routine targetCoroutine;
    Callback targetCallbackFunction;
};

}  // namespace fry
