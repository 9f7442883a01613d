/*
 * Builds the new recipe presentation on a screen canvas of its own and connects its parts to a
 * ChickenUpgradeDirectionScript, which it returns. The script sits on the root element while
 * everything visible hangs from the panel below it. The panel starts hidden, so the whole
 * presentation can be shown or put away by switching that one object, and the root with the script
 * stays active.
 */
#include "scenes/RecipePresentationLayout.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "management/ChickenUpgradeDirectionScript.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;
using Fit = LayoutElement::Fit;
using enum RecipePresentationLayout::Element;

constexpr TextAnchor kCentre = TextAnchor::MiddleCenter;

// The panel is 2600 high around the centre of a 1920 high root, so it reaches 340 pixels past it
// at the top and the bottom. Glow and picture share a centre, and the 520 wide picture leaves 170
// pixels of the 860 wide glow around it. Name and description are placed from the centre of
// NewRecipeTexts: the name at 130 stands at -300 + 130 = -170 on the panel.
constexpr LayoutElement kElements[] = {
    {Kind::Node, RecipePresentation, {0, 0}, {1080, 1920}},
    // Tall enough for the tallest screens; it also keeps touches from the shop under it.
    {.kind = Kind::Picture,
     .name = DirectionPanel,
     .position = {0, 0},
     .size = {1080, 2600},
     .color = Color(0.08f, 0.04f, 0.02f, 0.92f),
     .parent = RecipePresentation,
     .catchesTouches = true,
     .hidden = true},
    {Kind::Term,
     NewRecipeTitle,
     {0, 700},
     {960, 110},
     "",
     "newRecipe",
     72,
     kCentre,
     Color(1.0f, 0.85f, 0.35f, 1.0f),
     DirectionPanel},
    {Kind::Picture, Glow, {0, 260}, {860, 860}, "UI/glow", "", 0, kCentre, std::nullopt, DirectionPanel},
    {Kind::Picture, NewRecipePicture, {0, 260}, {520, 520}, "", "", 0, kCentre, std::nullopt, DirectionPanel},
    {Kind::Node, NewRecipeTexts, {0, -300}, {960, 400}, "", "", 0, kCentre, std::nullopt, DirectionPanel},
    {.kind = Kind::Label,
     .name = NewRecipeName,
     .position = {0, 130},
     .size = {940, 100},
     .fontSize = 64,
     .color = Color::White(),
     .parent = NewRecipeTexts,
     .fit = Fit::ShrinkOneLine},
    {.kind = Kind::Label,
     .name = NewRecipeInfo,
     .position = {0, -40},
     .size = {880, 220},
     .fontSize = 40,
     .anchor = TextAnchor::UpperCenter,
     .color = Color(1.0f, 0.93f, 0.82f, 1.0f),
     .parent = NewRecipeTexts,
     .fit = Fit::Shrink},
    {Kind::Button,
     RecipeCloseButton,
     {0, -700},
     {420, 130},
     PanelKit::kButtonEnabled,
     "recipeClose",
     PanelKit::kBodySize,
     kCentre,
     std::nullopt,
     DirectionPanel},
};
// Guards the match between these rows and the header's id list at build time.
static_assert(RowsFollowIds<RecipePresentationLayout::Element>(kElements));

}  // namespace

ChickenUpgradeDirectionScript* RecipePresentationLayout::Build(Runtime& rt, int sortingOrder) {
    Runtime::BuildScope scope(rt);
    // The caller's order decides what this covers: it has to be higher than that of the popups.
    GameObject* canvas = SceneKit::ScreenCanvas(rt, "RecipePresentationCanvas", sortingOrder);
    const LayoutElements e = LayoutElements::Build(rt, canvas, kElements);
    auto* script = e.Object(RecipePresentation)->AddComponent<ChickenUpgradeDirectionScript>();
    script->directionPanel = e.Object(DirectionPanel);
    script->glow = e.Object(Glow);
    script->chickenImage = e.Get<Image>(NewRecipePicture);
    // The group rather than its two texts, so name and description can be switched or moved
    // together.
    script->chickenTextGroup = e.Object(NewRecipeTexts);
    script->chickenNameText = e.Get<Text>(NewRecipeName);
    script->chickenInfoText = e.Get<Text>(NewRecipeInfo);
    e.Get<Button>(RecipeCloseButton)
        ->onClick.Add(Action::Method(script, &ChickenUpgradeDirectionScript::HideDirection));
    return script;
}

}  // namespace fry
