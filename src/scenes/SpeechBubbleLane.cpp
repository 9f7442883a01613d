#include "scenes/SpeechBubbleLane.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Tweens.h"
#include "scenes/BubbleLook.h"
#include "scenes/CrowdLimit.h"
#include "scenes/GrowingLabel.h"
#include "sim/SpeechBubbleScript.h"

namespace fry {
namespace {

using Turn = SpeechBubbleScript::Turn;

float WidthOf(const GameObject* bubble) {
    return BubbleLook::Around(bubble->size).width;
}

// A figure held back from the crowd on the screen says nothing either.
bool CustomerSeen(const SpeechBubbleScript& bubble) {
    const GameObject* customer = bubble.targetCustomer.get();
    const auto* crowd = customer != nullptr ? customer->GetComponent<CrowdLimit>() : nullptr;
    return crowd == nullptr || crowd->seen();
}

}  // namespace

void SpeechBubbleLane::OnEnable() {
    if (gameObject()->runtime().showsView()) {
        StartRoutine(LayOutEveryFrame());
    }
}

Routine SpeechBubbleLane::LayOutEveryFrame() {
    for (;;) {
        LayOut();
        co_await NextFrame();
    }
}

float SpeechBubbleLane::TailY() const {
    const GameObject* layer = gameObject();
    const Runtime& rt = layer->runtime();
    const float scale = layer->lossyScale().y != 0.0f ? layer->lossyScale().y : 1.0f;
    const Vec3 screen = Camera::ScreenFromWorld(Vec3(0.0f, streetTop, 0.0f));
    return (screen.y - static_cast<float>(rt.screenHeight()) * 0.5f) / scale + SpeechBubbleScript::kOffsetY;
}

float SpeechBubbleLane::Right() const {
    float grown = 0.0f;
    for (const WeakRef<GrowingLabel>& tag : tags) {
        if (const GrowingLabel* t = tag.get()) {
            grown = std::max(grown, t->grown());
        }
    }
    return right - grown;
}

bool SpeechBubbleLane::HasRoomFor(float width) const {
    if (static_cast<int>(shown_.size()) >= kMostShown) {
        return false;
    }
    float taken = width;
    for (const Place& p : shown_) {
        taken += WidthOf(p.bubble.get()) + kGap;
    }
    return taken <= (Right() - kMargin) - (left + kMargin);
}

void SpeechBubbleLane::LayOut() {
    GameObject* layer = gameObject();
    const double now = layer->runtime().time();

    // Bubbles that went back to the pool, or went on to another customer, leave the lane;
    // those whose time is up shrink away first.
    std::erase_if(shown_, [&](const Place& p) {
        GameObject* b = p.bubble.get();
        if (b == nullptr || b->parent() != layer || !b->activeInHierarchy()) {
            return true;
        }
        auto* s = b->GetComponent<SpeechBubbleScript>();
        if (s == nullptr) {
            return true;
        }
        if (s->turn == Turn::Shown && now - s->turnSince >= kShownSeconds) {
            s->turn = Turn::Leaving;
            Tweens::Kill(b);
            Tweens::Scale(b, Vec3(0.0f, 0.0f, 1.0f), kLeaveSeconds, Ease::InQuart);
        } else if (s->turn == Turn::Leaving && b->localScale.x <= 0.0f) {
            s->turn = Turn::Over;
        }
        return s->turn != Turn::Shown && s->turn != Turn::Leaving;
    });

    // New remarks join the lane where there is room, at their customer's place in it.
    for (const auto& child : layer->children()) {
        GameObject* b = child.get();
        auto* s = b->activeInHierarchy() ? b->GetComponent<SpeechBubbleScript>() : nullptr;
        if (s == nullptr) {
            continue;
        }
        const bool asks = s->turn == Turn::Asking || (s->turn == Turn::Silent && b->localScale.x != 0.0f);
        if (!asks) {
            continue;
        }
        if (s->turn == Turn::Silent) {
            s->turnSince = now;
        }
        if (!CustomerSeen(*s) || !HasRoomFor(WidthOf(b))) {
            // Held silent while it waits; let go when no room came in time.
            Tweens::Kill(b);
            b->localScale = Vec3(0.0f, 0.0f, 1.0f);
            s->turn = Turn::Asking;
            if (!CustomerSeen(*s) || now - s->turnSince >= kWaitSeconds) {
                s->turn = Turn::Over;
                ++remarksNotShown_;
            }
            continue;
        }
        if (b->localScale.x == 0.0f && layer->runtime().tweens().CountFor(b) == 0) {
            // It waited: it pops in now.
            s->PopIn();
        }
        s->turn = Turn::Shown;
        s->turnSince = now;
        // A bubble held silent has not followed its customer meanwhile.
        s->Follow();
        const float wanted = b->localPosition.x + BubbleLook::Around(b->size).left;
        const auto at =
            std::find_if(shown_.begin(), shown_.end(), [&](const Place& p) { return p.x > wanted; });
        shown_.insert(at, Place{b, wanted});
    }

    // Each bubble as near its customer as the others and the lane's ends let it be: pushed
    // right past its left neighbour, then back left inside the lane and its right neighbour.
    // The room was kept when it joined, so both ends hold.
    const float low = left + kMargin;
    const float high = Right() - kMargin;
    float next = low;
    for (Place& p : shown_) {
        GameObject* b = p.bubble.get();
        const float wanted = b->localPosition.x + BubbleLook::Around(b->size).left;
        p.x = std::max(wanted, next);
        next = p.x + WidthOf(b) + kGap;
    }
    float limit = high;
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        const float width = WidthOf(it->bubble.get());
        it->x = std::min(it->x, limit - width);
        limit = it->x - kGap;
    }
    const float tailY = TailY();
    for (const Place& p : shown_) {
        GameObject* b = p.bubble.get();
        b->localPosition = Vec3(p.x - BubbleLook::Around(b->size).left, tailY, 0.0f);
    }
}

}  // namespace fry
