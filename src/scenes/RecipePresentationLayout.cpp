/*
 * Builds a full-screen presentation of a new recipe on a canvas of its own and returns the script
 * that controls it. The script sits on the root while everything visible hangs under one panel, so
 * hiding the panel hides the whole presentation and leaves the script's object active. The caller
 * chooses the canvas's sorting order.
 */
#include "scenes/RecipePresentationLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "management/ChickenUpgradeDirectionScript.h"
#include "scenes/PanelKit.h"
#include "scenes/SceneKit.h"

namespace fry {

ChickenUpgradeDirectionScript* RecipePresentationLayout::Build(Runtime& rt, int sortingOrder) {
    Runtime::BuildScope scope(rt);
    GameObject* canvas = SceneKit::ScreenCanvas(rt, "RecipePresentationCanvas", sortingOrder);
    GameObject* root = SceneKit::Node(rt, canvas, "RecipePresentation", Vec3(), Vec2(1080.0f, 1920.0f));
    auto* script = root->AddComponent<ChickenUpgradeDirectionScript>();

    // Tall enough for the tallest screens; it also keeps touches from the shop under it.
    GameObject* panel = SceneKit::Picture(rt, root, "DirectionPanel", Vec3(), Vec2(1080.0f, 2600.0f), "",
                                          Color(0.08f, 0.04f, 0.02f, 0.92f), true)
                            ->gameObject();
    script->directionPanel = panel;
    SceneKit::Term(rt, panel, "NewRecipeTitle", Vec3(0.0f, 700.0f, 0.0f), Vec2(960.0f, 110.0f), "newRecipe",
                   72, TextAnchor::MiddleCenter, Color(1.0f, 0.85f, 0.35f, 1.0f));
    // Made before the picture at the same centre, so that the larger glow lies behind it and shows
    // around its edges.
    script->glow =
        SceneKit::Picture(rt, panel, "Glow", Vec3(0.0f, 260.0f, 0.0f), Vec2(860.0f, 860.0f), "UI/glow")
            ->gameObject();
    script->chickenImage =
        SceneKit::Picture(rt, panel, "NewRecipePicture", Vec3(0.0f, 260.0f, 0.0f), Vec2(520.0f, 520.0f), "");
    // Groups the name and the description so the script can handle them as one. Their positions
    // are relative to this node: the name at 130 lies at -170 on the panel.
    GameObject* texts =
        SceneKit::Node(rt, panel, "NewRecipeTexts", Vec3(0.0f, -300.0f, 0.0f), Vec2(960.0f, 400.0f));
    script->chickenTextGroup = texts;
    script->chickenNameText = SceneKit::ShrinkToFit(
        SceneKit::Label(rt, texts, "NewRecipeName", Vec3(0.0f, 130.0f, 0.0f), Vec2(940.0f, 100.0f), "", 64,
                        TextAnchor::MiddleCenter, Color::White()),
        true);
    script->chickenInfoText = SceneKit::ShrinkToFit(
        SceneKit::Label(rt, texts, "NewRecipeInfo", Vec3(0.0f, -40.0f, 0.0f), Vec2(880.0f, 220.0f), "", 40,
                        TextAnchor::UpperCenter, Color(1.0f, 0.93f, 0.82f, 1.0f)));
    Button* close = PanelKit::Purchase(rt, panel, "RecipeCloseButton", Vec3(0.0f, -700.0f, 0.0f),
                                       Vec2(420.0f, 130.0f), "recipeClose");
    close->onClick.Add(Action::Method(script, &ChickenUpgradeDirectionScript::HideDirection));
    // Left hidden once built; the close button is inside the panel and disappears with it.
    panel->SetActive(false);
    return script;
}

}  // namespace fry
