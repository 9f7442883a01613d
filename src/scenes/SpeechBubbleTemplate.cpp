#include "scenes/SpeechBubbleTemplate.h"

#include "engine/Image.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "scenes/BubbleLook.h"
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
                auto* bubble = root->AddComponent<SpeechBubbleScript>();
                // The picture is drawn around the remark's rectangle, under the remark.
                Image* picture =
                    SceneKit::Picture(rt, root, "Picture", Vec3(), root->size, "UI/speech_bubble");
                // The bubble is sized to the remark, so the remark keeps its size (no best fit).
                Text* text = SceneKit::Label(rt, root, "Text", Vec3(130.0f, 55.0f, 0.0f), root->size, "",
                                             kFontSize, TextAnchor::MiddleCenter, SceneKit::kTextColor);
                text->gameObject()->AddComponent<LocalizationParams>();
                text->gameObject()->AddComponent<Localize>();
                text->wrap = false;
                bubble->targetText = text->gameObject();
                // After the script: it places the bubble, this draws it.
                auto* look = root->AddComponent<BubbleLook>();
                look->picture = picture->gameObject();
                look->text = text->gameObject();
                return root;
            }};
}

}  // namespace fry
