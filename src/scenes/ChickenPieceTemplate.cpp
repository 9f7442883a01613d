/*
 * Pairs the name "ChickenPrefab" with a function that builds a fresh object on each call: a square
 * picture with its script.
 */
#include "scenes/ChickenPieceTemplate.h"

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "sim/ChickenPrefabScript.h"

namespace fry {

Template ChickenPieceTemplate::Make() {
    return {"ChickenPrefab", [](Runtime& rt) {
                GameObject* root = rt.CreateObject("ChickenPrefab");
                root->size = Vec2(kSize, kSize);
                auto* picture = root->AddComponent<Image>();
                picture->sprite = Resources::LoadSprite("World/chicken_piece");
                // A piece flying over the basket must not catch the touches meant for it.
                picture->raycastTarget = false;
                root->AddComponent<ChickenPrefabScript>();
                return root;
            }};
}

}  // namespace fry
