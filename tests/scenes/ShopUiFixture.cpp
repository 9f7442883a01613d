/*
 * Puts the shop's interface together by calling the scene builders directly, managers first, then
 * steps one frame before a test touches it. Popups are found by slot number through PopupManager's
 * global instance, while clicks and typing go through the caller's runtime, which is held by
 * reference and must outlive the fixture.
 */
#include "ShopUiFixture.h"

#include <stdexcept>

#include "core/ObjectPooler.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "scenes/SceneKit.h"
#include "scenes/TitleScene.h"
#include "scenes/UiPrefabTemplate.h"
#include "ui/PopupManager.h"
#include "ui/StartPointScript.h"

namespace fry::testing {

ShopUiFixture::ShopUiFixture(HeadlessRuntime& h) : ShopUiFixture(h, Options{}) {}

ShopUiFixture::ShopUiFixture(HeadlessRuntime& h, Options options) : h_(h) {
    Runtime& rt = h.runtime();
    TitleScene::BuildManagers(rt);
    BuildShop(rt, options);
    h.Step();
}

void ShopUiFixture::BuildShop(Runtime& rt, const Options& options) {
    Runtime::BuildScope scope(rt);
    GameObject* group = rt.CreateObject(std::string(ObjectPooler::kGroupName));
    auto* pool = group->AddComponent<ObjectPooler>();
    pool->poolingPrefab = {UiPrefabTemplate(), UiPrefabTemplate(), UiPrefabTemplate()};
    GameObject* hud = SceneKit::ScreenCanvas(rt, "HudCanvas", 10);
    GameObject* popupCanvas = SceneKit::ScreenCanvas(rt, "PopupCanvas", 20);
    // The popup layer comes before the top bar because the bar is handed its manager.
    PopupManager* popups = PopupLayer::Build(rt, popupCanvas, options.slots);
    TopBar::Build(rt, hud, popups);
    if (options.withGameStart) {
        rt.CreateObject("StartPoint")->AddComponent<StartPointScript>();
    }
}

PopupManager* ShopUiFixture::popups() const {
    return PopupManager::instance;
}

GameObject* ShopUiFixture::Slot(objectIndex slot) const {
    // The pointer is borrowed from the manager, which must already exist.
    return popups()->popupObjects[static_cast<std::size_t>(slot)].get();
}

bool ShopUiFixture::IsOpen(objectIndex slot) const {
    return popups()->IsOpen(slot);
}

void ShopUiFixture::ClickIn(objectIndex slot, const std::string& path) {
    GameObject* o = Slot(slot)->FindChild(path);
    // A wrong path and a control that is present but hidden both throw here, so a test stops with
    // the path named.
    if (o == nullptr || !o->activeInHierarchy()) {
        throw std::runtime_error("no active control '" + path + "' in the popup");
    }
    h_.Click(o);
}

void ShopUiFixture::TypeInto(InputField* field, const std::string& text) {
    h_.Click(field->gameObject());
    // A click in a field that has the focus already puts the caret there: from the end, then.
    h_.runtime().PushInput(InputEvent::KeyDown(KeyCode::End));
    h_.runtime().PushInput(InputEvent::KeyUp(KeyCode::End));
    // Backspace removes characters, not bytes, so the UTF-8 text is decoded before counting: two
    // Korean syllables take six bytes but need two presses.
    const std::size_t characters = Utf8::Decode(field->text()).size();
    for (std::size_t i = 0; i < characters; ++i) {
        h_.runtime().PushInput(InputEvent::KeyDown(KeyCode::Backspace));
        h_.runtime().PushInput(InputEvent::KeyUp(KeyCode::Backspace));
    }
    // Lets the queued End and backspaces take effect before the new text follows.
    h_.Step();
    h_.Type(text);
}

}  // namespace fry::testing
