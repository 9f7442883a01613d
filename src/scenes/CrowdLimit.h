#pragma once

#include <vector>

#include "engine/Component.h"

namespace fry {

class SpriteRenderer;

// Keeps a busy street readable: at most kMostSeen customer figures are drawn at once. A
// figure that comes while that many are in sight walks and buys all the same, unseen (its
// pictures are not drawn), and its remarks are not shown either. One per figure.
class CrowdLimit : public Component {
  public:
    static constexpr int kMostSeen = 14;

    bool seen() const { return seen_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void ResetStatics();

  private:
    std::vector<SpriteRenderer*> pictures_;
    bool seen_ = false;
    static inline int seenCount_ = 0;
};

}  // namespace fry
