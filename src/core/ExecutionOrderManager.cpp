/*
 * Keeps one list of actions per phase and runs the lists in the order of kAllStartOrders and
 * kAllUpdateOrders. The static Bind and Release work through instance, so the dispatcher's Awake
 * has to run before the first binding. StartOnce decides whether a start action is queued or
 * invoked on the spot. A phase's enum value is its index in the lists.
 */
#include "core/ExecutionOrderManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace fry {

// A dispatcher that wakes later takes over instance; bindings held by the earlier one are not
// carried over.
void ExecutionOrderManager::Awake() {
    Runtime::RegisterStaticReset(&ExecutionOrderManager::ResetStatics);
    startOrderLength = static_cast<std::int32_t>(kAllStartOrders.size());
    updateOrderLength = static_cast<std::int32_t>(kAllUpdateOrders.size());
    startFunctionList.assign(static_cast<std::size_t>(startOrderLength), {});
    updateFunctionList.assign(static_cast<std::size_t>(updateOrderLength), {});
    instance = this;
}

void ExecutionOrderManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void ExecutionOrderManager::ResetStatics() {
    instance = nullptr;
}

// Outside play, and for an empty action, the refusal is silent; a missing dispatcher is logged.
bool ExecutionOrderManager::CanBind(const Action& action) {
    if (!Application::isPlaying() || action.IsEmpty()) {
        return false;
    }
    if (instance == nullptr) {
        // A binding made with no dispatcher in the scene would be lost without a trace.
        Log::Error("ExecutionOrderManager: no dispatcher exists; the binding is ignored");
        return false;
    }
    return true;
}

void ExecutionOrderManager::Bind(StartOrders index, const Action& action) {
    if (!CanBind(action)) {
        return;
    }
    if (instance->StartOnce) {
        instance->startFunctionList[static_cast<std::size_t>(index)].push_back(action);
    } else {
        action.Invoke();
    }
}

void ExecutionOrderManager::Bind(UpdateOrders index, const Action& action) {
    if (!CanBind(action)) {
        return;
    }
    instance->updateFunctionList[static_cast<std::size_t>(index)].push_back(action);
}

bool ExecutionOrderManager::Release(UpdateOrders index, const Action& action) {
    if (instance == nullptr) {
        return false;
    }
    auto& list = instance->updateFunctionList[static_cast<std::size_t>(index)];
    auto it = std::find(list.begin(), list.end(), action);
    if (it == list.end()) {
        return false;
    }
    list.erase(it);
    return true;
}

void ExecutionOrderManager::ExecuteFunction(StartOrders index) {
    RunAll(startFunctionList[static_cast<std::size_t>(index)]);
}

void ExecutionOrderManager::ExecuteFunction(UpdateOrders index) {
    RunAll(updateFunctionList[static_cast<std::size_t>(index)]);
}

void ExecutionOrderManager::RunAll(const std::vector<Action>& list) {
    // Copy: an action may bind or release while the list runs.
    const std::vector<Action> snapshot = list;
    // An action released during the run is still invoked, and one bound during it waits for the
    // next call.
    for (const Action& a : snapshot) {
        a.Invoke();
    }
}

void ExecutionOrderManager::RunPhase(std::vector<Action>& list) {
    // Walk by position with a fresh length each step, so that actions bound during the
    // pass run in the same pass; the action is copied because binding may grow the list.
    std::size_t i = 0;
    while (i < list.size()) {
        if (list[i].OwnerGone()) {
            // Erasing moves the next action into position i, so i must not advance here.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const Action current = list[i];
        current.Invoke();
        ++i;
    }
}

void ExecutionOrderManager::Update() {
    if (StartOnce) {
        // Cleared before the phases run, so a start action bound by another start action is
        // invoked at once instead of joining a list whose turn may have passed.
        StartOnce = false;
        for (StartOrders phase : kAllStartOrders) {
            RunPhase(startFunctionList[static_cast<std::size_t>(phase)]);
        }
    }
    // Follows the start phases in the same frame, so update actions bound by them already run on
    // the first frame.
    for (UpdateOrders phase : kAllUpdateOrders) {
        RunPhase(updateFunctionList[static_cast<std::size_t>(phase)]);
    }
}

}  // namespace fry
