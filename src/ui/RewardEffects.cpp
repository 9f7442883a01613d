/*
 * Plays small flying pictures, spark bursts and icon pulses in answer to sales, payments and
 * prizes. The static calls Sale, Paid and Won act on the current instance and do nothing without
 * one or when the runtime shows no view. They find screen points and hand them to Fly and Burst,
 * which take idle pictures from fixed pools made in Awake; a picture's active flag is what marks
 * it as taken. Update moves the active ones, switches them off at the end of their time and lets a
 * finished flight start the pulse of its icon.
 */
#include "ui/RewardEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace fry {
namespace {

constexpr float kFlierSize = 64.0f;
constexpr float kSparkSize = 56.0f;
// How high a flight arcs over the straight line, and how far sparks fly, in the layer's units.
constexpr float kArc = 160.0f;
constexpr float kSparkReach = 110.0f;
// The coins of one payment leave one after another.
constexpr float kStagger = 0.07f;
// Together with the stagger this sends the coins off at 0, 0.07 and 0.14 seconds.
constexpr int kCoinsPerPayment = 3;
// Added to the icon's scale at the height of a pulse, so it swells to 1.25 and returns to 1.
constexpr float kPulseGrowth = 0.25f;
// Where a sale's coin leaves the counter: its tray, above the counter's middle.
constexpr float kTrayRise = 0.45f;

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Starts and ends with zero speed: 0.25 gives 0.0625 * 2.5, about 0.16, while 0.5 stays 0.5.
    // The clamp matters because the cubic turns back outside 0 to 1.
    return t * t * (3.0f - 2.0f * t);
}

std::size_t Slot(RewardEffects::Figure f) {
    // The number indexes icons_ and pulses_, and Update casts the index back to a Figure, so the
    // enumerators have to match the positions in both.
    return static_cast<std::size_t>(f);
}

Image* MakePicture(Runtime& rt, GameObject* parent, const std::string& name, float size) {
    GameObject* o = rt.CreateObject(name, parent);
    o->size = Vec2(size, size);
    auto* image = o->AddComponent<Image>();
    // These pictures pass over buttons and must not catch the pointer meant for what lies below.
    image->raycastTarget = false;
    o->SetActive(false);
    return image;
}

}  // namespace

void RewardEffects::Awake() {
    Runtime::RegisterStaticReset(&RewardEffects::ResetStatics);
    instance = this;
    Runtime& rt = gameObject()->runtime();
    // Without a view no pictures are made, and Fly and Burst skip entries whose image is null.
    if (!rt.showsView()) {
        return;
    }
    for (std::size_t i = 0; i < fliers_.size(); ++i) {
        fliers_[i].image = MakePicture(rt, gameObject(), "Flier" + std::to_string(i), kFlierSize);
    }
    const Sprite spark = Resources::LoadSprite("UI/sparkle");
    for (std::size_t i = 0; i < sparks_.size(); ++i) {
        sparks_[i].image = MakePicture(rt, gameObject(), "Spark" + std::to_string(i), kSparkSize);
        sparks_[i].image->sprite = spark;
    }
}

void RewardEffects::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void RewardEffects::ResetStatics() {
    instance = nullptr;
}

RewardEffects::Figure RewardEffects::BuffFigure(int buff) {
    constexpr Figure kBuffs[] = {Figure::FryingBuff, Figure::EmployeeBuff, Figure::LikeBuff,
                                 Figure::PriceBuff};
    // A number outside 0 to 3 falls back to the first buff: 2 gives LikeBuff, 7 gives FryingBuff.
    return buff >= 0 && buff < 4 ? kBuffs[buff] : Figure::FryingBuff;
}

std::string_view RewardEffects::IconName(Figure figure) {
    switch (figure) {
        case Figure::Gold:
            return "GoldIcon";
        case Figure::Crystal:
            return "CrystalIcon";
        case Figure::Like:
            return "LikeIcon";
        case Figure::FryingBuff:
            return "Buff0";
        case Figure::EmployeeBuff:
            return "Buff1";
        case Figure::LikeBuff:
            return "Buff2";
        case Figure::PriceBuff:
            return "Buff3";
    }
    return "GoldIcon";
}

GameObject* RewardEffects::FigureIcon(Figure figure) {
    WeakRef<GameObject>& icon = icons_[Slot(figure)];
    // The found icon is kept, and looked up by name again once it has been destroyed or hidden,
    // since another object of that name may be showing now. The result can still be null.
    if (icon.get() == nullptr || !icon.get()->activeInHierarchy()) {
        icon.Reset(gameObject()->runtime().Find(IconName(figure)));
    }
    return icon.get();
}

bool RewardEffects::FigurePoint(Figure figure, Vec2& screen) {
    GameObject* icon = FigureIcon(figure);
    if (icon == nullptr) {
        // On false the caller's point is left unset, so it must not be used.
        return false;
    }
    screen = Camera::ScreenCentreOf(icon);
    return true;
}

Vec2 RewardEffects::LayerPoint(Vec2 screen) const {
    const Runtime& rt = gameObject()->runtime();
    // Screen points count from a corner, layer points from the middle, in the layer's scaled
    // units. On a 1920 by 1080 screen at scale 2, (1160, 740) becomes (100, 100). A scale of zero
    // is replaced by 1 to avoid dividing by it.
    const float scale = gameObject()->lossyScale().x != 0.0f ? gameObject()->lossyScale().x : 1.0f;
    return {(screen.x - static_cast<float>(rt.screenWidth()) * 0.5f) / scale,
            (screen.y - static_cast<float>(rt.screenHeight()) * 0.5f) / scale};
}

void RewardEffects::Sale() {
    RewardEffects* fx = instance;
    if (fx == nullptr || !fx->gameObject()->runtime().showsView()) {
        return;
    }
    // Comes before the gap test, so a sale whose coin is held back still buzzes.
    Application::Vibrate(kSaleBuzzMs);
    Runtime& rt = fx->gameObject()->runtime();
    // A negative time means that no coin has flown yet, so the first sale is not held back.
    if (fx->lastSaleCoin_ >= 0.0 && rt.time() - fx->lastSaleCoin_ < kSaleCoinGap) {
        ++fx->heldBack_;
        return;
    }
    const GameObject* counter = rt.Find("Counter");
    Vec2 to;
    if (counter == nullptr || !fx->FigurePoint(Figure::Gold, to)) {
        return;
    }
    // Set once both ends are known; a sale that finds no counter or gold icon does not start the
    // gap for the next one.
    fx->lastSaleCoin_ = rt.time();
    const Vec3 tray = Camera::ScreenFromWorld(counter->position() + Vec3(0.0f, kTrayRise, 0.0f));
    fx->Fly(Figure::Gold, Vec2(tray.x, tray.y), to, true, 1);
}

void RewardEffects::Paid(Figure from) {
    RewardEffects* fx = instance;
    if (fx == nullptr || !fx->gameObject()->runtime().showsView()) {
        return;
    }
    const Vec3 touch = Input::mousePosition();
    Vec2 start;
    if (fx->FigurePoint(from, start)) {
        // Nothing grows where money leaves: the touched place answers with sparks.
        fx->Fly(from, start, Vec2(touch.x, touch.y), false, kCoinsPerPayment);
    }
    // The sparks do not depend on the icon: they appear even when no flight could start.
    fx->Burst(Vec2(touch.x, touch.y));
}

void RewardEffects::Won(Figure to) {
    RewardEffects* fx = instance;
    if (fx == nullptr || !fx->gameObject()->runtime().showsView()) {
        return;
    }
    Application::Vibrate(kPrizeBuzzMs);
    const Vec3 touch = Input::mousePosition();
    fx->Burst(Vec2(touch.x, touch.y));
    Vec2 end;
    if (fx->FigurePoint(to, end)) {
        // The reverse of Paid: the coins go from the touch to the icon, which pulses as each one
        // lands.
        fx->Fly(to, Vec2(touch.x, touch.y), end, true, kCoinsPerPayment);
    }
}

void RewardEffects::Fly(Figure icon, Vec2 from, Vec2 to, bool pulses, int count) {
    // The flier wears the picture of the figure it leaves or joins (found by the caller).
    const GameObject* figure = FigureIcon(icon);
    const Image* picture = figure != nullptr ? figure->GetComponent<Image>() : nullptr;
    const Sprite sprite = picture != nullptr ? picture->sprite : Sprite();
    int sent = 0;
    for (Flier& f : fliers_) {
        if (sent == count) {
            break;
        }
        // An active picture is still flying or waiting for its turn and must not be taken over.
        if (f.image == nullptr || f.image->gameObject()->activeSelf()) {
            continue;
        }
        // Both ends are fixed here, so a flight does not follow an icon that moves later.
        f.from = LayerPoint(from);
        f.to = LayerPoint(to);
        // A negative age is the wait before the start: the third coin begins at -0.14 and moves
        // once Update has brought it to zero.
        f.age = -kStagger * static_cast<float>(sent);
        f.icon = icon;
        f.pulses = pulses;
        f.image->sprite = sprite;
        f.image->color = Color::White();
        f.image->gameObject()->localPosition = Vec3(f.from.x, f.from.y, 0.0f);
        // The picture is active from now on but has no size, which hides a coin that is still
        // waiting.
        f.image->gameObject()->localScale = Vec3(0.0f, 0.0f, 1.0f);
        f.image->gameObject()->SetActive(true);
        ++sent;
    }
    // Counts what found no free picture: three asked for with one idle adds 2.
    heldBack_ += count - sent;
}

void RewardEffects::Burst(Vec2 at) {
    const Vec2 centre = LayerPoint(at);
    // Every other burst turns by half a step, so that two in a row do not look the same.
    const float turn = (bursts_++ % 2 == 0 ? 0.0f : 0.5f) * 2.0f * std::numbers::pi_v<float> /
                       static_cast<float>(kSparksPerBurst);
    int sent = 0;
    for (Spark& s : sparks_) {
        if (sent == kSparksPerBurst) {
            break;
        }
        if (s.image == nullptr || s.image->gameObject()->activeSelf()) {
            continue;
        }
        // The angles are spread evenly over a full circle by the number sent. If the pool runs
        // short, the last directions stay empty and the rest keep their places.
        const float angle = turn + 2.0f * std::numbers::pi_v<float> * static_cast<float>(sent) /
                                       static_cast<float>(kSparksPerBurst);
        s.at = centre;
        s.direction = Vec2(std::cos(angle), std::sin(angle));
        s.age = 0.0f;
        s.image->color = Color::White();
        s.image->gameObject()->localPosition = Vec3(centre.x, centre.y, 0.0f);
        s.image->gameObject()->SetActive(true);
        ++sent;
    }
    heldBack_ += kSparksPerBurst - sent;
}

void RewardEffects::Pulse(Figure figure) {
    // A pulse already running starts over instead of adding up, so coins landing close together
    // never swell the icon further.
    pulses_[Slot(figure)] = kPulseSeconds;
}

int RewardEffects::inFlight() const {
    return static_cast<int>(std::count_if(fliers_.begin(), fliers_.end(), [](const Flier& f) {
        // Coins still waiting for their turn are active as well and are counted.
        return f.image != nullptr && f.image->gameObject()->activeSelf();
    }));
}

void RewardEffects::Update() {
    Runtime& rt = gameObject()->runtime();
    const auto dt = static_cast<float>(rt.deltaTime());
    for (Flier& f : fliers_) {
        if (f.image == nullptr || !f.image->gameObject()->activeSelf()) {
            continue;
        }
        f.age += dt;
        GameObject* o = f.image->gameObject();
        if (f.age < 0.0f) {
            continue;  // waiting for its turn
        }
        const float t = f.age / kFlightSeconds;
        if (t >= 1.0f) {
            // Switching it off also returns the picture to the pool for the next Fly.
            o->SetActive(false);
            if (f.pulses) {
                Pulse(f.icon);
            }
            continue;
        }
        const float u = Smooth(t);
        // A quadratic curve over the straight line.
        const Vec2 mid = (f.from + f.to) * 0.5f + Vec2(0.0f, kArc);
        // Blends twice, first along the two legs through mid and then between the results.
        // Halfway, the point is 80 units above the middle of the straight line, half of the 160 by
        // which mid is raised.
        const Vec2 a = f.from + (mid - f.from) * u;
        const Vec2 b = mid + (f.to - mid) * u;
        const Vec2 p = a + (b - a) * u;
        o->localPosition = Vec3(p.x, p.y, 0.0f);
        // Grows in during the first sixth of the flight while slowly shrinking towards three
        // quarters: half way the scale is 0.875.
        const float s = std::min(1.0f, t * 6.0f) * (1.0f - 0.25f * t);
        o->localScale = Vec3(s, s, 1.0f);
    }
    for (Spark& s : sparks_) {
        if (s.image == nullptr || !s.image->gameObject()->activeSelf()) {
            continue;
        }
        s.age += dt;
        GameObject* o = s.image->gameObject();
        const float t = s.age / kBurstSeconds;
        if (t >= 1.0f) {
            o->SetActive(false);
            continue;
        }
        // Sparks shoot out fast and slow down: at half time the ease gives 0.75, so they are 82.5
        // of their 110 units out, at size 0.65 and opacity 0.75.
        const Vec2 p = s.at + s.direction * (kSparkReach * Evaluate(Ease::OutQuad, t));
        o->localPosition = Vec3(p.x, p.y, 0.0f);
        const float size = 1.0f - 0.7f * t;
        o->localScale = Vec3(size, size, 1.0f);
        s.image->color = Color::White().WithAlpha(1.0f - t * t);
    }
    for (std::size_t i = 0; i < pulses_.size(); ++i) {
        if (pulses_[i] <= 0.0f) {
            continue;
        }
        // Clamping at zero makes the last step land on phase 1, where the sine is practically
        // zero, so the icon ends at scale 1 whatever the frame time. Skipping that step would
        // leave it slightly enlarged.
        pulses_[i] = std::max(0.0f, pulses_[i] - dt);
        const float phase = 1.0f - pulses_[i] / kPulseSeconds;
        const float grow = 1.0f + kPulseGrowth * std::sin(std::numbers::pi_v<float> * phase);
        // The time runs down even when no icon is found, so a missing icon does not keep its pulse
        // waiting.
        if (GameObject* icon = FigureIcon(static_cast<Figure>(i))) {
            icon->localScale = Vec3(grow, grow, 1.0f);
        }
    }
}

}  // namespace fry
