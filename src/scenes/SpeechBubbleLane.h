#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"

namespace fry {

class GrowingLabel;
class SpeechBubbleScript;

// Gives the customers' speech bubbles their place on the screen: one lane over the heads,
// from the screen's left edge to the column of buttons, where a few bubbles at most are
// seen at once, side by side and never over each other. A remark that finds no room in the
// lane waits a moment for some and is then let go (its customer still bought); one that is
// shown stays for a while and makes room again. Every bubble is a child of this component's
// object (the layer "SpeechBubbleCanvas").
//
// The lane lays the bubbles out after every figure has walked and every bubble has
// followed its customer: in a routine, which runs after the frame's updates.
class SpeechBubbleLane : public Component {
  public:
    static constexpr int kMostShown = 3;
    static constexpr double kShownSeconds = 3.0;
    // A remark that finds the lane full waits this long for room before it is given up.
    static constexpr double kWaitSeconds = 1.0;
    static constexpr float kLeaveSeconds = 0.25f;
    // Space between two bubbles, and between a bubble and the lane's ends.
    static constexpr float kGap = 16.0f;
    static constexpr float kMargin = 12.0f;

    // The lane's ends, in the layer's units (reference pixels from the screen's centre):
    // the screen's left edge and the buttons' left edge.
    float left = -540.0f;
    float right = 540.0f;
    // The name tags at the lane's right end: the lane ends as much further left as the most
    // grown of them grew (for a longer language's word).
    std::vector<WeakRef<GrowingLabel>> tags;
    // The world height of the street's upper edge: the tails sit where a bubble over a
    // figure walking there would have its tail, over every head.
    float streetTop = 0.0f;

    // How many remarks found no room.
    int remarksNotShown() const { return remarksNotShown_; }

    void OnEnable() override;

  private:
    struct Place {
        WeakRef<GameObject> bubble;
        float x = 0.0f;
    };

    Routine LayOutEveryFrame();
    void LayOut();
    // Whether the bubble can join the lane now; `width` is its picture's.
    bool HasRoomFor(float width) const;
    // The lane's right end now.
    float Right() const;
    // The tails' height in the layer.
    float TailY() const;

    // The bubbles in the lane, left to right.
    std::vector<Place> shown_;
    int remarksNotShown_ = 0;
};

}  // namespace fry
