/*
 * Checks in two parts how layout tables become game objects. The first part keeps small sample
 * tables, which static_asserts compare with their ids at compile time and LayoutElements then
 * builds under one root in a headless runtime, so that the objects can be read back by id. The
 * second part starts the game from a written save, loads the title and then opens the shop, and
 * walks the object trees recursively. It compares them with ControlNames in both directions:
 * declared names must be built, and built controls must be declared.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ShopDayDriver.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Localize.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "engine/headless/TempDir.h"
#include "scenes/BestFitText.h"
#include "scenes/ControlNames.h"
#include "scenes/ElementIds.h"
#include "scenes/LayoutElements.h"
#include "scenes/PanelKit.h"
#include "scenes/TitleScene.h"

namespace fry {
namespace {

using Kind = LayoutElement::Kind;

// A small layout with one row of each kind, a row under another, a hidden one, and a
// numbered group.
struct Sample {
#define SAMPLE_ELEMENTS(X) \
    X(Card)                \
    X(Picture)             \
    X(Caption)             \
    X(Heading)             \
    X(Press)               \
    X(Volume)              \
    X(Field)               \
    X(Holder)              \
    X(Price)               \
    X(Total)               \
    X(Line)
    // Makes the enum Sample::Element from the list above. The order of the list matters, because
    // kSample has to give its rows in the same order.
    FRYSHOP_ELEMENT_IDS(Element, SAMPLE_ELEMENTS)
#define SAMPLE_ROW(X) \
    X(Cell)           \
    X(Note)
    FRYSHOP_ELEMENT_IDS(Row, SAMPLE_ROW)
};
using enum Sample::Element;
using enum Sample::Row;

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// Rows without designators give, in order, kind, name, position, size, sprite, term, font size,
// anchor, colour and parent. That is why Picture spells out an empty term, a size of 0 and a
// nullopt colour: it needs to reach its parent, Card. Designated rows may skip fields but must
// keep the same order.
constexpr LayoutElement kSample[] = {
    {.kind = Kind::Picture,
     .name = Card,
     .position = {10, 20},
     .size = {300, 200},
     .color = kRed,
     .catchesTouches = true},
    {Kind::Picture,
     Picture,
     {-5, 5},
     {50, 50},
     "Icons/gold",
     "",
     0,
     TextAnchor::MiddleCenter,
     std::nullopt,
     Card},
    {.kind = Kind::Label,
     .name = Caption,
     .position = {0, -40},
     .size = {200, 40},
     .term = "12 345",
     .fontSize = 30,
     .anchor = TextAnchor::MiddleLeft,
     .parent = Card,
     .fit = LayoutElement::Fit::ShrinkOneLine},
    {Kind::Term, Heading, {0, 300}, {400, 60}, "", "ok", 36, TextAnchor::MiddleRight, kRed},
    {Kind::Button, Press, {0, 100}, {200, 80}, PanelKit::kButtonEnabled, "yes", 40},
    {Kind::Slider, Volume, {0, 0}, {300, 40}},
    {Kind::InputField, Field, {0, -100}, {300, 80}, "", "namePlaceholder"},
    {.kind = Kind::Node, .name = Holder, .position = {0, -200}, .size = {100, 100}, .hidden = true},
    {Kind::IconAmount,
     Price,
     {0, 0},
     {200, 0},
     "Icons/crystal",
     "",
     40,
     TextAnchor::MiddleLeft,
     kRed,
     Holder},
    {Kind::Row, Total, {0, -300}, {400, 0}, "", "receiptTotal", 40, TextAnchor::MiddleCenter, kRed},
    {Kind::Rule, Line, {0, -350}, {500, 0}},
};
static_assert(RowsFollowIds<Sample::Element>(kSample));

// With number 2 this gives an object Cell2 with a child Note whose term is chefEffect2: `numbered`
// acts on the object's name, `numberedTerm` on the term alone.
constexpr LayoutElement kSampleRow[] = {
    {.kind = Kind::Label, .name = Cell, .position = {0, 50}, .size = {100, 30}, .numbered = true},
    {.kind = Kind::Term,
     .name = Note,
     .position = {0, 0},
     .size = {100, 30},
     .term = "chefEffect",
     .parent = Cell,
     .numberedTerm = true},
};
static_assert(RowsFollowIds<Sample::Row>(kSampleRow));

// A table must have one row per id, in the ids' order, and build a row under an earlier one
// only: anything else does not build (these tables are the compiler's cases).
constexpr LayoutElement kSwapped[] = {
    {Kind::Term, Note, {0, 0}, {1, 1}},
    {Kind::Label, Cell, {0, 0}, {1, 1}},
};
// Both ids are present and neither row names a parent, so the order alone makes this fail.
static_assert(!RowsFollowIds<Sample::Row>(kSwapped));
constexpr LayoutElement kShort[] = {
    {Kind::Label, Cell, {0, 0}, {1, 1}},
};
// Cell stands in its right place; what fails is the count, one row for two ids.
static_assert(!RowsFollowIds<Sample::Row>(kShort));
constexpr LayoutElement kUnderLater[] = {
    {Kind::Label, Cell, {0, 0}, {1, 1}, "", "", 44, TextAnchor::MiddleCenter, std::nullopt, Note},
    {Kind::Term, Note, {0, 0}, {1, 1}},
};
// Order and count are right here. Cell, row 0, names Note, row 1, as its parent, which would not
// exist yet when Cell is built.
static_assert(!RowsFollowIds<Sample::Row>(kUnderLater));
constexpr LayoutElement kOtherIds[] = {
    {Kind::Label, Card, {0, 0}, {1, 1}},
    {Kind::Term, Picture, {0, 0}, {1, 1}},
};
// Card and Picture come first and second in their list, just as Cell and Note do in theirs, and
// the count fits too. The refusal therefore has to come from the ids belonging to another enum.
static_assert(!RowsFollowIds<Sample::Row>(kOtherIds));

class LayoutElementsTest : public ::testing::Test {
  protected:
    // Must stay above `root`: members are initialised in the order of declaration, and `root` is
    // created in this runtime.
    HeadlessRuntime h;
    GameObject* root = h.runtime().CreateObject("Root");
};

TEST_F(LayoutElementsTest, EachRowBuildsItsObjectUnderItsParentWithItsLook) {
    const LayoutElements e = LayoutElements::Build(h.runtime(), root, kSample);

    // Name, parent, place and size, by row.
    const std::vector<std::tuple<Sample::Element, const char*, Vec3, Vec2>> places = {
        {Card, "Root", {10, 20, 0}, {300, 200}},   {Picture, "Card", {-5, 5, 0}, {50, 50}},
        {Caption, "Card", {0, -40, 0}, {200, 40}}, {Heading, "Root", {0, 300, 0}, {400, 60}},
        {Press, "Root", {0, 100, 0}, {200, 80}},   {Volume, "Root", {0, 0, 0}, {300, 40}},
        {Field, "Root", {0, -100, 0}, {300, 80}},  {Holder, "Root", {0, -200, 0}, {100, 100}},
        {Line, "Root", {0, -350, 0}, {500, 4}},
    };
    // Positions gain a z of 0. Line is the one size that differs from its table row: a Rule given
    // as {500, 0} comes out 4 high.
    for (const auto& [id, parent, position, size] : places) {
        const GameObject* o = e.Object(id);
        SCOPED_TRACE(NameOf(id));
        EXPECT_EQ(o->name, NameOf(id));
        EXPECT_EQ(o->parent()->name, parent);
        EXPECT_EQ(o->localPosition, position);
        EXPECT_EQ(o->size, size);
    }

    EXPECT_EQ(e.Get<Image>(Card)->color, kRed);
    EXPECT_TRUE(e.Get<Image>(Card)->raycastTarget);
    EXPECT_EQ(e.Get<Image>(Picture)->sprite, Resources::LoadSprite("Icons/gold"));
    // Picture leaves its colour as nullopt, which means white for an image; for the label below
    // the same omission means SceneKit::kTextColor.
    EXPECT_EQ(e.Get<Image>(Picture)->color, Color::White());
    EXPECT_FALSE(e.Get<Image>(Picture)->raycastTarget);

    // A label is its text as it stands; a fitted one shrinks on one line.
    const Text* caption = e.Get<Text>(Caption);
    EXPECT_EQ(caption->text, "12 345");
    EXPECT_EQ(caption->fontSize, 30);
    EXPECT_EQ(caption->alignment, TextAnchor::MiddleLeft);
    EXPECT_EQ(caption->color, SceneKit::kTextColor);
    // ShrinkOneLine shows in two places: wrapping is off, and a BestFitText sits on the object.
    EXPECT_FALSE(caption->wrap);
    EXPECT_NE(e.Object(Caption)->GetComponent<BestFitText>(), nullptr);
    // A Label's term is shown literally, so nothing may look it up as a key; a Term row such as
    // Heading carries a Localize instead.
    EXPECT_EQ(e.Object(Caption)->GetComponent<Localize>(), nullptr);

    EXPECT_EQ(e.Object(Heading)->GetComponent<Localize>()->term(), "ok");
    EXPECT_EQ(e.Get<Text>(Heading)->color, kRed);
    EXPECT_EQ(e.Get<Text>(Heading)->alignment, TextAnchor::MiddleRight);

    ASSERT_NE(e.Get<Button>(Press), nullptr);
    // The term of a button sits on its child "Label" and that of an input field on its child
    // "Placeholder", not on the object the id returns.
    EXPECT_EQ(e.Object(Press)->FindChild("Label")->GetComponent<Localize>()->term(), "yes");
    EXPECT_NE(e.Get<Slider>(Volume), nullptr);
    ASSERT_NE(e.Get<InputField>(Field), nullptr);
    EXPECT_EQ(e.Object(Field)->FindChild("Placeholder")->GetComponent<Localize>()->term(), "namePlaceholder");

    // Hidden rows are built inactive, with what lies under them.
    EXPECT_FALSE(e.Object(Holder)->activeSelf());
    EXPECT_EQ(e.Object(Price)->parent(), e.Object(Holder));
    EXPECT_EQ(e.Get<Text>(Price)->color, kRed);
    // An IconAmount row makes a second object for the icon, named after the row with "Icon" added;
    // the row's id returns the amount text.
    EXPECT_NE(e.Object(Holder)->FindChild("PriceIcon"), nullptr);

    // A row: its label term on the left, the amount in the row's colour on the right.
    EXPECT_EQ(e.Get<Text>(Total)->color, kRed);
    // The id Total returns the amount. Its label is a separate object, reached by the row's name
    // with "Label" added.
    EXPECT_EQ(root->FindChild("TotalLabel")->GetComponent<Localize>()->term(), "receiptTotal");
    EXPECT_GT(e.Object(Total)->localPosition.x, root->FindChild("TotalLabel")->localPosition.x);
}

TEST_F(LayoutElementsTest, NumberedGroupsTakeTheirNumberAndMoveByTheirOffset) {
    for (int i = 0; i < 3; ++i) {
        const LayoutElements r = LayoutElements::BuildNumbered(h.runtime(), root, kSampleRow, i,
                                                               Vec2(0.0f, -70.0f * static_cast<float>(i)));
        SCOPED_TRACE(i);
        EXPECT_EQ(r.Object(Cell)->name, "Cell" + std::to_string(i));
        // The offset is added to the table's y of 50: the three cells land at 50, -20 and -90.
        EXPECT_EQ(r.Object(Cell)->localPosition, Vec3(0.0f, 50.0f - 70.0f * static_cast<float>(i), 0.0f));
        // A row under another keeps its place in it, and its name; its term is numbered.
        EXPECT_EQ(r.Object(Note)->name, "Note");
        // Only Cell takes the offset. Note moves along with its parent, so adding the offset here
        // as well would shift it twice.
        EXPECT_EQ(r.Object(Note)->localPosition, Vec3());
        EXPECT_EQ(r.Object(Note)->GetComponent<Localize>()->term(), "chefEffect" + std::to_string(i));
    }
    // Three and not six, since the notes lie under their cells. The count relies on the fixture
    // giving this test a fresh root.
    EXPECT_EQ(root->children().size(), 3u);
}

TEST_F(LayoutElementsTest, AnIdOfAnotherTableIsRefused) {
    const LayoutElements r = LayoutElements::Build(h.runtime(), root, kSampleRow);
    // An unknown id throws instead of returning null, so a mix-up of tables shows at the lookup.
    // EXPECT_THROW also accepts types derived from std::logic_error.
    EXPECT_THROW(r.Object(Caption), std::logic_error);
    EXPECT_THROW(r.Object(Line), std::logic_error);
}

// The whole tree under `o`, inactive objects too.
bool Holds(const GameObject* o, const std::string& name) {
    // The match is exact and includes `o` itself; the search goes depth first and stops at the
    // first hit.
    if (o->name == name) {
        return true;
    }
    for (const auto& child : o->children()) {
        if (Holds(child.get(), name)) {
            return true;
        }
    }
    return false;
}

bool SceneHolds(const Runtime& rt, const std::string& name) {
    for (const auto& root : rt.roots()) {
        if (Holds(root.get(), name)) {
            return true;
        }
    }
    return false;
}

// Every name a layout or a scene declares is an object the game builds: in the title scene
// for the title's, in the shop for the others (the first of a numbered group by its number).
TEST(ControlNamesTest, EveryDeclaredNameIsBuiltByTheGame) {
    TempDir dir;
    // The save has to be in the folder before the driver is constructed on it. `dir` is declared
    // first, so it also outlives the driver.
    testing::WriteSave(dir.path(), testing::ReadyShop());
    testing::ShopDayDriver game(dir.path());
    const auto check = [&](bool ofTitle) {
        for (const ControlNames::List& list : ControlNames::Lists()) {
            // Skips lists of the other scene. The calls with true and false together cover each
            // list once, whichever owner it has.
            if (std::string(list.owner).starts_with("TitleScene") != ofTitle) {
                continue;
            }
            for (const char* name : list.names) {
                // A numbered group has no object with the bare name, so a declared "Cell" would be
                // found as "Cell0".
                EXPECT_TRUE(SceneHolds(game.rt(), name) || SceneHolds(game.rt(), std::string(name) + "0"))
                    << list.owner << " declares " << name << ", which the game does not build";
            }
        }
    };
    game.rt().LoadSceneImmediately(TitleScene::kName);
    game.h().Step();
    check(true);
    game.OpenShop();
    check(false);
}

// Every control a player can touch (a button, a field, a slider) in the title and the shop is
// declared, so that an input script may name it: a layout whose ids are missing from
// ControlNames fails here.
void ExpectControlsDeclared(const GameObject* o) {
    // One of the three components is enough. Active state is not asked for, so controls in closed
    // popups count too.
    const bool control = o->GetComponent<Button>() != nullptr || o->GetComponent<InputField>() != nullptr ||
                         o->GetComponent<Slider>() != nullptr;
    if (control) {
        // EXPECT lets the walk go on after a failure, so one run reports all undeclared controls
        // it meets.
        EXPECT_TRUE(ControlNames::Declared(o->name)) << o->name << " is built but no layout declares it";
    }
    for (const auto& child : o->children()) {
        ExpectControlsDeclared(child.get());
    }
}

// The reverse of the test above: it starts from the built objects and asks for their declaration.
TEST(ControlNamesTest, EveryControlTheGameBuildsIsDeclared) {
    TempDir dir;
    testing::WriteSave(dir.path(), testing::ReadyShop());
    testing::ShopDayDriver game(dir.path());
    game.rt().LoadSceneImmediately(TitleScene::kName);
    game.h().Step();
    for (const auto& root : game.rt().roots()) {
        ExpectControlsDeclared(root.get());
    }
    game.OpenShop();
    for (const auto& root : game.rt().roots()) {
        ExpectControlsDeclared(root.get());
    }
}

TEST(ControlNamesTest, DeclaredNamesAreTheListsAndNumberedGroups) {
    // The refused names mark the limits: case matters, a declared name followed by a letter is not
    // enough, and neither digits alone nor an empty name pass. "BuffButton3" passes as a group
    // name with a number.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"ResearchButton", true},  {"TouchButton", true},      {"OilBasket", true}, {"CloseButton", true},
        {"BuffButton3", true},     {"TableSalary2", true},     {"Buff0", true},     {"ResearchKnob", false},
        {"researchbutton", false}, {"ResearchButtonX", false}, {"7", false},        {"", false},
    };
    for (const auto& [name, declared] : cases) {
        EXPECT_EQ(ControlNames::Declared(name), declared) << name;
    }
}

}  // namespace
}  // namespace fry
