#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec3.h"
#include "engine/WeakRef.h"

namespace fry {

class Image;

// The oil basket: while the player holds it and raw chicken is in stock, the batch
// counter grows by one every frame and each full batch moves chicken from raw to fried.
// Employees fry on their own with their own counter whenever the game is not paused.
// It also shows the oil's grade.
class OilBasketScript : public Component {
  public:
    static inline OilBasketScript* instance = nullptr;
    static constexpr float kBatchFrames = 120.0f;
    static constexpr float kTouchDepth = 100.0f;
    // At most this many fried pieces fly at once: a late shop fries dozens a second, and a
    // stream of them would hide the street. The stock counts every one all the same.
    static constexpr std::size_t kMostPiecesInFlight = 8;

    // Shown (scale 1) under the finger while frying, hidden at scale 0.
    GameObject* oilBubble = nullptr;
    // Its Localize shows the grade's term.
    GameObject* oilStatusText = nullptr;
    Image* oilImage = nullptr;
    // Index 0 for the best grade down to 4 for the worst.
    std::array<Color, 5> oilColors{};
    bool isTouched = false;
    bool isGamePaused = false;

    // Pointer handlers of the basket.
    void OnTouched();
    void OnReleased();
    void OnPointerExit();

    void EmployeePause();
    void EmployeeResume();

    void AddChicken();
    void AddEmployeeChicken();

    void UpdateOilStatus();
    // Tells the player that the oil is cared for automatically; counts as the oil quest's step.
    void RequestChangeOil();

    // How many pieces were not shown flying because enough were in the air.
    int piecesNotShown() const { return piecesNotShown_; }

    // The grade's term: 4 "최상" down to 0 "최하".
    static const char* OilTerm(int grade);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    void ShowBubble(bool shown);
    // The pointer's screen position as a world point at the touch depth.
    static Vec3 TouchPoint();
    // A fried piece from the pool, about to fly; none when the view is not shown.
    GameObject* TakePiece();
    void ShowOilGrade(int grade);

    // The grade the display shows; none yet.
    int shownGrade_ = -1;
    // Space held fries as a held basket does (with nothing open in front of the shop).
    bool spaceHeld_ = false;
    std::vector<WeakRef<GameObject>> inFlight_;
    int piecesNotShown_ = 0;
};

}  // namespace fry
