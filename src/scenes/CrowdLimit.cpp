/*
 * Hands out a limited number of places among the customer figures through one shared count. A
 * figure takes a place when enabled, if one is free, and gives it back when disabled.
 */
#include "scenes/CrowdLimit.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"

namespace fry {
namespace {

void Collect(GameObject* o, std::vector<SpriteRenderer*>& out) {
    if (auto* s = o->GetComponent<SpriteRenderer>()) {
        out.push_back(s);
    }
    for (const auto& child : o->children()) {
        Collect(child.get(), out);
    }
}

}  // namespace

void CrowdLimit::Awake() {
    Runtime::RegisterStaticReset(&CrowdLimit::ResetStatics);
    // Gathered once, so sprites added to the figure later escape the limit.
    Collect(gameObject(), pictures_);
}

void CrowdLimit::ResetStatics() {
    seenCount_ = 0;
}

void CrowdLimit::OnEnable() {
    // Decided only here: an unseen figure stays unseen until it is next enabled, even if a place
    // comes free.
    seen_ = seenCount_ < kMostSeen;
    if (seen_) {
        ++seenCount_;
    }
    for (SpriteRenderer* s : pictures_) {
        s->SetEnabled(seen_);
    }
}

void CrowdLimit::OnDisable() {
    // Only a figure that took a place returns one, which keeps the count from falling below the
    // figures in sight.
    if (seen_) {
        --seenCount_;
        seen_ = false;
    }
}

}  // namespace fry
