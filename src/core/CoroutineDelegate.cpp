/*
 * Starts and stops routines from two first-in, first-out queues on a single host that survives
 * scene loads. The first Awake claims the static instance, and a later duplicate destroys its own
 * object. Update moves one request off each queue per frame.
 */
#include "core/CoroutineDelegate.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace fry {

void CoroutineDelegate::Awake() {
    Runtime::RegisterStaticReset(&CoroutineDelegate::ResetStatics);
    Runtime& runtime = gameObject()->runtime();
    if (instance != nullptr && instance != this) {
        runtime.Destroy(gameObject());
        return;
    }
    instance = this;
    runtime.DontDestroyOnLoad(gameObject());
    startCoroutines.clear();
    endCoroutines.clear();
}

void CoroutineDelegate::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here and must not clear the surviving host's
    // pointer.
    if (instance == this) {
        instance = nullptr;
    }
}

void CoroutineDelegate::ResetStatics() {
    instance = nullptr;
}

void CoroutineDelegate::StartCoroutineDelegate(Routine coroutine,
                                               CoroutineDelegateItemClass::Callback callback) {
    startCoroutines.emplace_back(std::move(coroutine), std::move(callback));
}

void CoroutineDelegate::StopCoroutineDelegate(RoutineHandle targetCoroutine) {
    endCoroutines.push_back(targetCoroutine);
}

void CoroutineDelegate::Update() {
    if (!startCoroutines.empty()) {
        // The request leaves the queue before its routine starts, so anything queued during the
        // start lines up behind the remaining requests.
        CoroutineDelegateItemClass request = std::move(startCoroutines.front());
        startCoroutines.pop_front();
        if (request.targetCoroutine) {
            const RoutineHandle handle = StartRoutine(std::move(request.targetCoroutine));
            // The callback needs a valid handle, so it is skipped when the start yields none.
            if (handle && request.targetCallbackFunction) {
                StartRoutine(request.targetCallbackFunction(handle));
            }
        }
    }
    if (!endCoroutines.empty()) {
        const RoutineHandle handle = endCoroutines.front();
        endCoroutines.pop_front();
        StopRoutine(handle);
    }
}

}  // namespace fry
