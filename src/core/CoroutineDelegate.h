#pragma once

#include <deque>

#include "core/CoroutineDelegateItemClass.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace fry {

// A host that lives for the whole run and starts and stops routines for objects that
// cannot run them themselves (plain objects, objects about to be destroyed). Requests wait
// in queues; each frame carries out at most one start and then at most one stop. Routines
// started here run on the host, so they outlive the object that asked for them.
class CoroutineDelegate : public Component {
  public:
    static inline CoroutineDelegate* instance = nullptr;

    std::deque<CoroutineDelegateItemClass> startCoroutines;
    std::deque<RoutineHandle> endCoroutines;

    void StartCoroutineDelegate(Routine coroutine, CoroutineDelegateItemClass::Callback callback = {});
    void StopCoroutineDelegate(RoutineHandle targetCoroutine);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();
};

}  // namespace fry
