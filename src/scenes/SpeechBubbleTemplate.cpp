#include "scenes/SpeechBubbleTemplate.h"

#include "engine/Image.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "scenes/SceneKit.h"
#include "sim/SpeechBubbleScript.h"

namespace fry {

Template SpeechBubbleTemplate::Make() {
    return {"SpeechBubble", [](Runtime& rt) {
                GameObject* root = rt.CreateObject("SpeechBubble");
                root->size = Vec2(SpeechBubbleScript::kMinWidth, 110.0f);
                // The tail sits at the bottom left: that corner is the anchor above the head.
                root->pivot = Vec2(0.0f, 0.0f);
                root->localScale = Vec3(0.0f, 0.0f, 1.0f);
                auto* picture = root->AddComponent<Image>();
                picture->sprite = Resources::LoadSprite("UI/speech_bubble");
                picture->raycastTarget = false;
                auto* bubble = root->AddComponent<SpeechBubbleScript>();
                Text* text = SceneKit::Term(rt, root, "Text", Vec3(130.0f, 55.0f, 0.0f), root->size, "",
                                            kFontSize, TextAnchor::MiddleCenter, SceneKit::kTextColor);
                text->wrap = false;
                bubble->targetText = text->gameObject();
                return root;
            }};
}

}  // namespace fry
