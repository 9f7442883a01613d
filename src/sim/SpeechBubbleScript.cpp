/*
 * Keeps a bubble in the screen layer over a customer in the world and fills it with a randomly
 * drawn phrasing. Init binds the customer and resets the turn, SetText chooses the term and sizes
 * the bubble around the text, and PopIn scales it up and asks for a place. Update follows the
 * customer once the scale has left zero. The customer is held weakly, so a bubble whose customer
 * is gone stays where it was.
 */
#include "sim/SpeechBubbleScript.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/ITextMeasurer.h"
#include "engine/Localize.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

namespace fry {

const char* SpeechBubbleScript::TermPrefix(SpeedIndex index) {
    switch (index) {
        case SpeedIndex::bad:
            return "customerSayBad";
        case SpeedIndex::normal:
            return "customerSayNormal";
        case SpeedIndex::good:
            return "customerSayGood";
        case SpeedIndex::perfect:
            return "customerSayPerfect";
        case SpeedIndex::noStock:
            return "customerSayNoStock";
        case SpeedIndex::likeEvent:
            return "ChefLikeEvent";
    }
    return "customerSayNormal";
}

int SpeechBubbleScript::VariantCount(SpeedIndex index) {
    // The number drawn is appended to the prefix, as in customerSayGood3, so raising a count needs
    // the matching terms to exist.
    return index == SpeedIndex::likeEvent ? 8 : 10;
}

int SpeechBubbleScript::DrawVariant(SpeedIndex index) {
    return Random::Game().Range(0, VariantCount(index));
}

void SpeechBubbleScript::Init(GameObject* customer) {
    targetCustomer.Reset(customer);
    turn = Turn::Silent;
    Follow();
}

void SpeechBubbleScript::PopIn() {
    Tweens::Scale(gameObject(), Vec3(1.0f, 1.0f, 1.0f), kPopSeconds, Ease::OutBounce);
    // Only a silent bubble starts asking. A repeated call replays the scaling but keeps the turn
    // and the time it began.
    if (turn == Turn::Silent) {
        turn = Turn::Asking;
        turnSince = gameObject()->runtime().time();
    }
}

void SpeechBubbleScript::SetText(SpeedIndex index) {
    // Update skips a bubble at zero scale, so its position may be out of date by the time it
    // speaks.
    Follow();
    if (targetText == nullptr) {
        return;
    }
    const int variant = DrawVariant(index);
    // The measurement below reads the Text's string, so the term has to be set before it.
    if (auto* localize = targetText->GetComponent<Localize>()) {
        localize->SetTerm(std::string(TermPrefix(index)) + std::to_string(variant));
    }
    const Text* text = targetText->GetComponent<Text>();
    if (text == nullptr) {
        return;
    }
    const Vec2 measured = CalcSize(text->text, text);
    // Only the width has a floor: a text of 100 by 40 gives a bubble of 260 by 55, one of 400 by
    // 40 gives 430 by 55.
    const Vec2 size(std::max(kMinWidth, measured.x + kPaddingX), measured.y + kPaddingY);
    gameObject()->size = size;
    // The text fills the bubble, centred in it whatever the bubble's pivot.
    targetText->size = size;
    const Vec2 pivot = gameObject()->pivot;
    // This is the way from the pivot to the centre: with pivot (0.5, 0) and size 300 by 60 the
    // text sits at (0, 30).
    targetText->localPosition = Vec3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f);
}

Vec2 SpeechBubbleScript::CalcSize(const std::string& message, const Text* text) {
    const int fontSize = text != nullptr ? text->fontSize : 40;
    return Runtime::Current().textMeasurer().Measure(message, fontSize);
}

void SpeechBubbleScript::Update() {
    // A bubble that has not spoken is drawn at no size; it catches up when it speaks.
    const Vec3 scale = gameObject()->localScale;
    if (scale.x == 0.0f && scale.y == 0.0f) {
        return;
    }
    Follow();
}

void SpeechBubbleScript::Follow() {
    const GameObject* customer = targetCustomer.get();
    if (customer == nullptr) {
        return;
    }
    const Runtime& rt = gameObject()->runtime();
    const Vec3 screen = Camera::ScreenFromWorld(customer->position());
    // The layer's origin is the screen centre; its units are reference pixels, which are
    // screen pixels at the reference width.
    const GameObject* layer = gameObject()->parent();
    // A missing parent or a zero scale counts as 1, which keeps the divisions below defined.
    const float scale = layer != nullptr && layer->lossyScale().x != 0.0f ? layer->lossyScale().x : 1.0f;
    // On a screen 1080 wide with a layer scale of 1.5, a customer at pixel 840 gives (840 - 540) /
    // 1.5 + 40 = 240.
    const float x = (screen.x - static_cast<float>(rt.screenWidth()) * 0.5f) / scale + kOffsetX;
    const float y = (screen.y - static_cast<float>(rt.screenHeight()) * 0.5f) / scale + kOffsetY;
    gameObject()->localPosition = Vec3(x, y, 0.0f);
}

}  // namespace fry
