#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "engine/WeakRef.h"

namespace fry {

class Image;

// Shows where the money goes, and answers what the player earns: a sale sends a coin from
// the counter to the gold figure, which grows for a moment as it lands; a payment at the
// touch (a research, a level, a recruit, a purchase) sends coins or crystals from their
// figure to the touched place and throws sparks there; a reward (a quest's prize, an
// exchange) throws sparks at the touched place and sends its prize to the figure it adds to.
//
// Seen only: nothing of the game depends on it. Everything it draws comes from a fixed set
// of pictures made once, so a late shop selling many pieces a frame shows a few coins at a
// time and costs no more; what finds no free picture is simply not shown.
class RewardEffects : public Component {
  public:
    RewardEffects() { UpdatesOnlyTheView(); }

    // The figures of the top bar that money and prizes fly to or from.
    enum class Figure { Gold, Crystal, Like, FryingBuff, EmployeeBuff, LikeBuff, PriceBuff };

    static inline RewardEffects* instance = nullptr;
    static constexpr std::size_t kFliers = 12;
    static constexpr std::size_t kSparks = 16;
    static constexpr int kSparksPerBurst = 8;
    // Sales send at most one coin in this time.
    static constexpr double kSaleCoinGap = 0.15;
    static constexpr float kFlightSeconds = 0.6f;
    static constexpr float kBurstSeconds = 0.45f;
    static constexpr float kPulseSeconds = 0.3f;
    // A sale and a prize are felt too, where the device vibrates (the platform spaces them).
    static constexpr int kSaleBuzzMs = 15;
    static constexpr int kPrizeBuzzMs = 40;

    // The figure of a buff (0 frying, 1 employees, 2 like points, 3 price).
    static Figure BuffFigure(int buff);

    // A sale at the counter.
    static void Sale();
    // Gold or crystals paid at the touch.
    static void Paid(Figure from);
    // A prize won at the touch, added to `to`.
    static void Won(Figure to);

    // What was not shown for want of a free picture (sales beyond the coins' pace included).
    int heldBack() const { return heldBack_; }
    // Coins, crystals and prizes in flight now.
    int inFlight() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    struct Flier {
        Image* image = nullptr;
        Vec2 from;
        Vec2 to;
        float age = 0.0f;
        Figure icon = Figure::Gold;
        // Whether the figure of its icon grows when it lands.
        bool pulses = false;
    };
    struct Spark {
        Image* image = nullptr;
        Vec2 at;
        Vec2 direction;
        float age = 0.0f;
    };

    void Fly(Figure icon, Vec2 from, Vec2 to, bool pulses, int count);
    void Burst(Vec2 at);
    // The layer's point of a screen point, and the screen centre of a figure's icon.
    Vec2 LayerPoint(Vec2 screen) const;
    bool FigurePoint(Figure figure, Vec2& screen);
    GameObject* FigureIcon(Figure figure);
    void Pulse(Figure figure);
    static std::string_view IconName(Figure figure);

    std::array<Flier, kFliers> fliers_{};
    std::array<Spark, kSparks> sparks_{};
    std::array<float, 7> pulses_{};
    std::array<WeakRef<GameObject>, 7> icons_{};
    double lastSaleCoin_ = -1.0;
    int bursts_ = 0;
    int heldBack_ = 0;
};

}  // namespace fry
