#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/WeakRef.h"

namespace fry {

class GameObject;
class Text;

// Keeps the shop screen's top bar current: money, crystals, stock, like points and the
// shop's name every frame, an icon with the days left for each active buff, and a short
// floating delta under a counter whenever the record's stock or currency operations
// change it. While it lives it is the record's delta-effect hook.
class UiManager : public Component {
  public:
    UiManager() { UpdatesOnlyTheView(); }

    static inline UiManager* instance = nullptr;
    static constexpr int kDeltaKinds = 4;
    // Where the deltas of each kind appear, under their counters, in the element's units.
    static constexpr std::array<float, kDeltaKinds> kDeltaX{-450.0f, -205.0f, 30.0f, 260.0f};
    static constexpr float kDeltaStartY = 685.0f;
    static constexpr float kDeltaEndY = 585.0f;
    static constexpr float kDeltaSeconds = 1.0f;
    // Changes of one kind that come within this time of a figure's start join that figure:
    // a busy shop changes its stock many times a second, and one figure with the sum reads
    // where a column of them would not.
    static constexpr double kDeltaJoinSeconds = 0.5;
    static constexpr float kTallScreenShift = 90.0f;

    GameObject* topUi = nullptr;
    std::array<Sprite, kDeltaKinds> effectSprites{};
    Text* goldText = nullptr;
    Text* realGoldText = nullptr;
    Text* crystalText = nullptr;
    Text* friedChickenText = nullptr;
    Text* rawChickenText = nullptr;
    Text* likeText = nullptr;
    // Found by the name "UserName" when the scene leaves it unset.
    Text* shopName = nullptr;
    std::vector<GameObject*> buffObjects;
    std::vector<Text*> buffTexts;

    // Shows one floating delta of a kind (0 fried, 1 raw chicken, 2 crystals, 3 likes), or
    // adds it to the figure of that kind that has just started.
    void CreateDeltaEffectPrefab(int index, double quantity);
    // How many changes joined a figure already shown instead of getting their own.
    int joinedDeltas() const { return joinedDeltas_; }
    // The figure's text for a change: signed, in the indicator form; from a million on with
    // its unit, as the counters show it, so that it stays readable beside the next counter.
    static std::string DeltaText(double quantity);
    static constexpr double kDeltaUnitFrom = 1000000.0;
    void UpdateBuffs();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    // The value a counter text was last written from: the text is formatted again only
    // when the value changes (the top bar is rewritten every frame).
    struct Shown {
        double value = 0.0;
        bool valid = false;
        bool Changed(double now) {
            if (valid && now == value) {
                return false;
            }
            value = now;
            valid = true;
            return true;
        }
    };
    Shown shownGold_, shownCrystal_, shownFried_, shownRaw_, shownLike_;
    // The newest figure of each kind, the sum it shows and when it started.
    struct Figure {
        WeakRef<GameObject> effect;
        Text* label = nullptr;
        double sum = 0.0;
        double since = 0.0;
    };
    std::array<Figure, kDeltaKinds> newest_{};
    int joinedDeltas_ = 0;
    std::string shownName_;
};

}  // namespace fry
