#pragma once

#include <cstddef>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace fry {

class CustomerAnimator;
class SpriteRenderer;

// One walking figure: styled and given a speech bubble each time the pool hands it out,
// it walks along the street, buys once at the counter (for as many customers as it stands
// for) and goes back to the pool at the end of the street.
class CustomerScript : public Component {
  public:
    static constexpr float kCounterX = -1.0f;
    static constexpr float kStreetEndX = 3.5f;
    static constexpr float kBuildingScale = 0.75f;

    // World units walked per frame.
    float speed = 0.02f;
    bool canBuy = true;
    bool isPlay = true;
    bool isMale = true;
    // First of the three walking states of the figure's style.
    int targetAnimId = 0;
    // How many customers this figure stands for; at least 1.
    float myZippedRate = 1.0f;
    SpriteRenderer* frontHair = nullptr;
    SpriteRenderer* backHair = nullptr;
    SpriteRenderer* tailHair = nullptr;
    GameObject* speechBubble = nullptr;
    // The walking states.
    CustomerAnimator* animator = nullptr;

    void InitSpeed(float lowest, float highest);
    void SetZippedRate(float rate) { myZippedRate = rate; }
    void InitStyle();
    void InitSpeechBubble();
    void DestroySpeechBubble();

    // The purchase at the counter.
    void Buy();
    void BuyChickenEvent(int count);
    void BuyChickenNormal(int count);

    // The share of customers in percent who buy at `likePoint` like points.
    static int BuyPercentage(int likePoint);

    CustomerScript() { UpdatesInRuns<CustomerScript>(); }

    void OnEnable() override;
    void OnDisable() override;
    // Every figure, every frame: inline, for the runs of figures the frame walks at once.
    void Update() override {
        if (!isPlay) {
            return;
        }
        float& x = gameObject()->localPosition.x;
        x += speed;
        // Most frames the figure only walks: before the counter, or past it having bought.
        if (x >= kCounterX && (canBuy || x >= kStreetEndX)) {
            PastTheCounter();
        }
    }

  private:
    friend class CustomerManager;

    // Joins or leaves the street's crowd, which the shop's pause stops and its resume
    // starts again.
    void Register();
    void Unregister();
    // At the counter: buys once; at the street's end: goes back to the pool. Kept out of
    // Update, which every figure runs every frame.
    void PastTheCounter();
    // Sells to `count` buyers; returns nothing, the record keeps the accounts.
    void Sale(int count);
    void PopInBubble();
    void Say(int index);
    // The shop has sold out: raise the best day when today matches it, and end the day.
    static void SoldOutCheck();

    // The figure's place in the manager's crowd while it is in it.
    std::size_t crowdSlot_ = kNotInCrowd;
    static constexpr std::size_t kNotInCrowd = static_cast<std::size_t>(-1);
};

}  // namespace fry
