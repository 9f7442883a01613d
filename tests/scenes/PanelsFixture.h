#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopDayDriver.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/headless/TempDir.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupObjectParent.h"

namespace fry::testing {

// The real shop scene with a chosen record, for the management and shop panels: the day
// has started (the name and the day's chicken are settled), and every action is a touch on
// the scene's own buttons.
class PanelsFixture : public ::testing::Test {
  protected:
    // A checked record with a named shop whose chicken is bought, so the day starts at once.
    static MainSave Record() { return ReadyShop(0.0, 0.0); }

    void Open(const MainSave& record, std::uint64_t seed = 2024) {
        WriteSave(dir.path(), record);
        game = std::make_unique<ShopDayDriver>(dir.path(), seed);
        game->OpenShop();
    }

    HeadlessRuntime& h() { return game->h(); }
    static MainSave& save() { return SaveManager::PlayerData(); }
    bool IsOpen(objectIndex slot) const { return game->IsOpen(slot); }

    // A touch on a control, then the frames a popup needs to grow in.
    void Press(const std::string& name) {
        h().Click(name);
        h().StepSeconds(0.55);
    }

    GameObject* Object(const std::string& name) const { return game->h().Require(name); }
    std::string TextOf(const std::string& name) const { return Object(name)->GetComponent<Text>()->text; }
    std::string TermOf(const std::string& name) const {
        return Object(name)->GetComponent<Localize>()->term();
    }
    std::string ParamOf(const std::string& name, const std::string& param) const {
        return Object(name)->GetComponent<LocalizationParams>()->Get(param);
    }
    // Whether a button shows that picture now.
    bool Shows(const std::string& name, const char* picture) const {
        return Object(name)->GetComponent<Button>()->targetGraphic->sprite == Resources::LoadSprite(picture);
    }
    bool Usable(const std::string& name) const { return Object(name)->GetComponent<Button>()->interactable; }
    bool Shown(const std::string& name) const { return game->h().Shown(name); }

    // The arguments the popup in a slot was opened with.
    std::vector<std::string> ArgsOf(objectIndex slot) const {
        GameObject* o = PopupManager::instance->popupObjects[static_cast<std::size_t>(slot)].get();
        return o->GetComponent<PopupObjectParent>()->myArgs;
    }
    // Whether the record on disk has the value the record in memory has now.
    template <class Field>
    bool Saved(Field MainSave::*field) const {
        const auto now = (save().*field).Get();
        SaveManager::LoadData();
        return (save().*field).Get() == now;
    }

    TempDir dir;
    std::unique_ptr<ShopDayDriver> game;
};

}  // namespace fry::testing
