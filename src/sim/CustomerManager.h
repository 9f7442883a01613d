#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

namespace fry {

class CustomerScript;

// Sends customers down the street at a rate that follows the like points. When that rate
// would bring more than one figure per customerZipTime seconds, each figure stands for
// several customers (its zipped rate) instead.
class CustomerManager : public Component {
  public:
    static inline CustomerManager* instance = nullptr;

    static constexpr float kStreetStartX = -3.22f;
    static constexpr float kLowestSpeed = 0.01f;
    static constexpr float kHighestSpeed = 0.03f;
    static constexpr const char* kFrontHairPath = "Customers/Man/Hair/Fronthair/frontHair01";
    static constexpr const char* kBackHairPath = "Customers/Man/Hair/Backhair/backhair01";
    static constexpr const char* kTailHairPath = "Customers/Man/Hair/Tail/tail01";

    RoutineHandle createCustomerCoroutine{};
    // Seconds between two customers as the like points ask; recomputed every frame.
    float waitingTime = 1.0f;
    // The shortest gap between two figures.
    float customerZipTime = 0.3f;
    std::vector<std::vector<Sprite>> hairSprites;
    std::vector<std::vector<Sprite>> backHairSprites;
    std::vector<std::vector<Sprite>> tailHairSprites;
    // Markers of the street's lower and upper edge; their local y is a pixel offset from
    // the middle of the screen's height.
    GameObject* lowPivot = nullptr;
    GameObject* highPivot = nullptr;
    float lowY = 0.0f;
    float highY = 0.0f;

    void StartCreateCustomers();
    void StopCreateCustomers();
    // The figures on the street (CustomerScript joins on its way in and leaves on its way
    // out): the shop's pause stops them all and its resume starts them again.
    void Join(CustomerScript* figure);
    void Leave(CustomerScript* figure);
    std::size_t crowdSize() const { return crowd_.size(); }
    // Sends one customer now; returns the figure (null when the pool has none).
    GameObject* CreateCustomer();
    Sprite GetRandomMaleHair();
    // Front, back and tail hair.
    std::array<Sprite, 3> GetRandomFemaleHair();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    // The crowd's pause and resume are heard while it has figures: they stand in the
    // broadcast lists where the figures' own would stand, after the scene's handlers and
    // in the order the crowd formed.
    void HearPauses(bool hear);
    void PauseFigures();
    void ResumeFigures();
    Routine CreateCustomerCoroutine();
    static float MarkerWorldY(const GameObject* marker);

    // In no order: a figure leaving takes the last one's place.
    std::vector<CustomerScript*> crowd_;
    bool crowdHearsPauses_ = false;
};

}  // namespace fry
