#pragma once

#include <cstdint>
#include <vector>

#include "core/StartOrders.h"
#include "core/UpdateOrders.h"
#include "engine/Action.h"
#include "engine/Component.h"

namespace fry {

// Runs registered callbacks in fixed phases, independent of the order in which the
// scene's objects happen to be updated: the start phases once on the first frame, the
// update phases every frame.
class ExecutionOrderManager : public Component {
  public:
    static inline ExecutionOrderManager* instance = nullptr;

    std::vector<std::vector<Action>> startFunctionList;
    std::vector<std::vector<Action>> updateFunctionList;
    std::int32_t startOrderLength = 0;
    std::int32_t updateOrderLength = 0;
    bool StartOnce = true;

    // Before the first frame the action waits for its phase; afterwards it runs at once.
    static void Bind(StartOrders index, const Action& action);
    // The same action may be bound more than once; each binding runs.
    static void Bind(UpdateOrders index, const Action& action);
    // Removes the first binding equal to the action; returns whether there was one.
    static bool Release(UpdateOrders index, const Action& action);

    // Runs one phase's list as it stands, without dropping the actions of gone objects.
    void ExecuteFunction(StartOrders index);
    void ExecuteFunction(UpdateOrders index);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    static bool CanBind(const Action& action);
    static void RunPhase(std::vector<Action>& list);
    static void RunAll(const std::vector<Action>& list);
};

}  // namespace fry
