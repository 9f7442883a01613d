/*
 * Builds a working shop on a headless runtime and keeps raw pointers to its parts, so that a test
 * can drive them and read the results. SetUp installs the save record and a camera; a test then
 * calls the builders it needs and steps the runtime before it checks anything that happens in a
 * frame. The parts share the record held by SaveManager, and some are found again by object name
 * or tag, so the names and tags given here matter. The helpers that take figures or press the
 * basket work on parts built earlier and do not build them themselves. Figures, bubbles and
 * chicken pieces come from templates, which the pool runs when it needs an object.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "audio/EffectSoundManager.h"
#include "core/ObjectPooler.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventTrigger.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LocalizationParams.h"
#include "engine/Localize.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessRuntime.h"
#include "sim/ChickenPrefabScript.h"
#include "sim/CustomerAnimator.h"
#include "sim/CustomerManager.h"
#include "sim/CustomerScript.h"
#include "sim/OilBasketScript.h"
#include "sim/ProgressBarScript.h"
#include "sim/ReceiptPopupScript.h"
#include "sim/SpeechBubbleScript.h"
#include "sim/TimeManager.h"
#include "state/QuestIndexEnum.h"
#include "state/SaveManager.h"
#include "support/popups/ProbePopup.h"
#include "ui/AdvancedAnimator.h"
#include "ui/PopupManager.h"
#include "ui/PopupObjectParent.h"

namespace fry::testing {

// The popups the shop parts open, counting how often they were opened.
using CountingPopup = ProbePopup;

// A small shop for the simulation's tests: the pieces are built on demand, each as the shop
// scene builds it but without pictures. The record starts as a new, checked one.
class ShopFixture : public ::testing::Test {
  protected:
    // A derived fixture that overrides this has to call it first: save() reads the record
    // installed here, and the builders add to the runtime that already holds the camera.
    void SetUp() override {
        auto record = std::make_unique<MainSave>();
        record->Init();
        // The record is handed over to SaveManager, which is static, so it replaces whatever an
        // earlier test in the same process left there.
        SaveManager::SetPlayerData(std::move(record));
        Runtime::BuildScope scope(rt());
        GameObject* camera = rt().CreateObject("Main Camera");
        camera->localPosition = Vec3(0.0f, 0.0f, -10.0f);
        camera->AddComponent<Camera>();
    }

    Runtime& rt() { return h.runtime(); }
    MainSave& save() { return SaveManager::PlayerData(); }

    // The popup manager with its 13 slots; the receipt slot carries the receipt, the others
    // a counting popup.
    PopupManager* BuildPopups() {
        // As in the other builders, the scope stays open until the function returns, so the
        // components are created and their fields are filled in before it closes.
        Runtime::BuildScope scope(rt());
        GameObject* canvas = rt().CreateObject("PopupCanvas");
        canvas->AddComponent<Canvas>()->sortingOrder = 10;
        GameObject* back = rt().CreateObject("BackPanel", canvas);
        back->localScale = Vec3(0, 0, 0);
        popups = canvas->AddComponent<PopupManager>();
        popups->backPanel = back;
        // The slots are appended in index order, so popupObjects[i] belongs to objectIndex value
        // i. That is what lets IsOpen and the counting array use the enum value directly as an
        // index.
        for (int i = 0; i < kObjectIndexCount; ++i) {
            GameObject* slot = rt().CreateObject("Slot" + std::to_string(i), canvas);
            slot->localScale = Vec3(0, 0, 0);
            // No counting popup is made for this slot, so its entry in counting stays null; a test
            // reads the receipt pointer instead.
            if (i == static_cast<int>(objectIndex::endOfMonthPopup)) {
                receipt = slot->AddComponent<ReceiptPopupScript>();
                receipt->yearText = AddText(slot, "Year");
                receipt->dateText = AddText(slot, "Date");
                receipt->billType = AddTerm(slot, "BillType");
                receipt->headLineText = AddTerm(slot, "HeadLine");
                receipt->costText = AddText(slot, "Cost");
                receipt->revenueText = AddText(slot, "Revenue");
                receipt->totalText = AddText(slot, "Total");
            } else {
                counting[static_cast<std::size_t>(i)] = slot->AddComponent<CountingPopup>();
            }
            // The slot is switched off after its component and child texts exist, so a popup
            // starts closed but completely wired.
            slot->SetActive(false);
            popups->popupObjects.emplace_back(slot);
        }
        return popups;
    }

    // Answers from the manager's own flag and not from the slot object's active state. Before
    // BuildPopups has run there is no manager, and the answer is false.
    bool IsOpen(objectIndex slot) const {
        return popups != nullptr && popups->isPopupObjectsAreOpened[static_cast<std::size_t>(slot)];
    }

    // The pool with the figures, the bubble and the chicken piece, and the bubbles' layer.
    ObjectPooler* BuildPool() {
        Runtime::BuildScope scope(rt());
        // The layer has to keep this name: the bubble tests look it up with Find to attach a
        // bubble to it.
        rt().CreateObject("SpeechBubbleCanvas")->AddComponent<Canvas>();
        GameObject* group = rt().CreateObject(std::string(ObjectPooler::kGroupName));
        pool = group->AddComponent<ObjectPooler>();
        // Four templates in a fixed order: bubble, chicken piece, male figure, female figure.
        // Their names are what Instantiate is later called with, as in TakeFigure.
        pool->poolingPrefab = {BubbleTemplate(), PieceTemplate(), FigureTemplate(true),
                               FigureTemplate(false)};
        return pool;
    }

    // The progress bars (the employees' bar starts inactive).
    ProgressBarScript* BuildBars() {
        Runtime::BuildScope scope(rt());
        GameObject* o = rt().CreateObject("ProgressBar");
        bars = o->AddComponent<ProgressBarScript>();
        bars->progressBarImage = rt().CreateObject("Fill", o);
        // The employees' fill and count are children of this object and not of the outer bar, so
        // switching it off hides both while the shop's own fill stays visible.
        GameObject* employee = rt().CreateObject("EmployeeBar", o);
        bars->employeeProgressBarImage = rt().CreateObject("EmployeeFill", employee);
        bars->employeeText = AddText(employee, "EmployeeCount");
        bars->employeeProgressBar = employee;
        // Tests rely on this start state to see the bar appear at the first SetEmployeeProgressBar
        // call.
        employee->SetActive(false);
        return bars;
    }

    // The basket in a world layer at the bottom of the view, with its pointer handlers.
    OilBasketScript* BuildBasket() {
        Runtime::BuildScope scope(rt());
        GameObject* layer = rt().CreateObject("BasketLayer");
        auto* canvas = layer->AddComponent<Canvas>();
        canvas->renderMode = Canvas::RenderMode::WorldSpace;
        layer->localPosition = Vec3(0.0f, -3.9f, 0.0f);
        // The layer's scale turns a hundred local units into one world unit, so the basket's size
        // of 200 by 150 covers 2 by 1.5 units of the world.
        layer->localScale = Vec3(0.01f, 0.01f, 1.0f);
        GameObject* o = rt().CreateObject("Basket", layer);
        o->size = Vec2(200.0f, 150.0f);
        o->AddComponent<Image>();
        auto* trigger = o->AddComponent<EventTrigger>();
        basket = o->AddComponent<OilBasketScript>();
        // The handlers are bound to this basket instance, so the script must be added before them.
        // Down, up and exit are wired separately, because a press can end either by release or by
        // the pointer leaving.
        trigger->pointerDown.Add(Action::Method(basket, &OilBasketScript::OnTouched));
        trigger->pointerUp.Add(Action::Method(basket, &OilBasketScript::OnReleased));
        trigger->pointerExit.Add(Action::Method(basket, &OilBasketScript::OnPointerExit));
        basket->oilBubble = rt().CreateObject("Bubble", layer);
        basket->oilBubble->localScale = Vec3(0, 0, 0);
        // AddTerm returns the Text, while the basket keeps the object that carries it together
        // with its Localize.
        basket->oilStatusText = AddTerm(layer, "OilStatus")->gameObject();
        basket->oilImage = rt().CreateObject("Oil", layer)->AddComponent<Image>();
        // The oil picture does not take pointer hits, which leaves the presses to the basket.
        basket->oilImage->raycastTarget = false;
        basket->oilColors = {Color(1, 1, 0.8f), Color(1, 0.9f, 0.5f), Color(0.9f, 0.7f, 0.3f),
                             Color(0.6f, 0.4f, 0.2f), Color(0.3f, 0.2f, 0.1f)};
        return basket;
    }

    // The effect sounds with their six sources, the sizzle looping and silent.
    EffectSoundManager* BuildSounds() {
        Runtime::BuildScope scope(rt());
        GameObject* o = rt().CreateObject("EffectSoundManager");
        // The sources are added in order, so the loop index is the source's position on the
        // object. Just the one at kSizzleSource is configured; it starts by itself at volume 0, so
        // a test can follow the sizzle by watching its volume.
        for (int i = 0; i < 6; ++i) {
            auto* source = o->AddComponent<AudioSource>();
            if (i == EffectSoundManager::kSizzleSource) {
                source->clip = "sizzle";
                source->loop = true;
                source->playOnAwake = true;
                source->SetVolume(0.0f);
                sizzle = source;
            }
        }
        // The manager is added last, when the six sources are already on the object.
        return o->AddComponent<EffectSoundManager>();
    }

    // Building the clock does not make time pass. A test starts it with ResumeGame on the popup
    // manager or with StartTimeFlow.
    TimeManager* BuildClock() {
        Runtime::BuildScope scope(rt());
        GameObject* o = rt().CreateObject("TimeManager");
        clock = o->AddComponent<TimeManager>();
        clock->dateTimeText = AddText(o, "DateTime");
        return clock;
    }

    // The customer manager with the street between world y -2.5 and -1.5.
    CustomerManager* BuildCustomers() {
        Runtime::BuildScope scope(rt());
        GameObject* o = rt().CreateObject("CustomerManager");
        customers = o->AddComponent<CustomerManager>();
        customers->lowPivot = rt().CreateObject("lowPivot", o);
        customers->highPivot = rt().CreateObject("highPivot", o);
        // The pivots are placed in screen pixels for a view ten world units high. With a screen
        // 1920 pixels high, one unit is 192 pixels, so the street runs from -480 to -288.
        const float pixelsPerUnit = static_cast<float>(rt().screenHeight()) / 10.0f;
        customers->lowPivot->localPosition = Vec3(0.0f, -2.5f * pixelsPerUnit, 0.0f);
        customers->highPivot->localPosition = Vec3(0.0f, -1.5f * pixelsPerUnit, 0.0f);
        return customers;
    }

    // Everything a day needs.
    void BuildShop() {
        // The popups come first and one step at the end lets the whole set run its first frame
        // together. The effect sounds are not part of this, so sizzle stays null unless
        // BuildSounds is called too.
        BuildPopups();
        BuildPool();
        BuildBars();
        BuildBasket();
        BuildClock();
        BuildCustomers();
        h.Step();
    }

    // A figure handed out by the pool and placed as the manager places it.
    CustomerScript* TakeFigure(bool male = true) {
        // Needs BuildPool first. The name has to match one of the figure templates exactly.
        GameObject* o = pool->Instantiate(male ? "HumanM" : "HumanF");
        // The height of -2 is the middle of the street that BuildCustomers lays between -2.5 and
        // -1.5.
        o->SetPosition(Vec3(-3.22f, -2.0f, -20.0f));
        return o->GetComponent<CustomerScript>();
    }

    std::vector<CustomerScript*> FiguresOnStreet() {
        std::vector<CustomerScript*> out;
        for (GameObject* o : h.runtime().FindGameObjectsWithTag("customer")) {
            // Figures that are inactive, themselves or through a parent, are left out, so objects
            // resting in the pool do not count as customers.
            if (o->activeInHierarchy()) {
                out.push_back(o->GetComponent<CustomerScript>());
            }
        }
        return out;
    }

    // Gives the localization term and not the displayed text, so the result does not depend on the
    // language. A figure without a bubble gives an empty string.
    std::string BubbleTerm(const CustomerScript* figure) const {
        if (figure->speechBubble == nullptr) {
            return "";
        }
        const auto* bubble = figure->speechBubble->GetComponent<SpeechBubbleScript>();
        return bubble->targetText->GetComponent<Localize>()->term();
    }

    // Holds the basket down with the pointer.
    void PressBasket() {
        // The point is computed at the moment of the press, and the step afterwards lets a frame
        // run with the pointer down. The pointer stays down until ReleaseBasket, so steps in
        // between count as holding.
        h.PointerDown(h.ScreenPointOf(basket->gameObject()));
        h.Step();
    }
    void ReleaseBasket() {
        h.PointerUp(h.ScreenPointOf(basket->gameObject()));
        h.Step();
    }

    static Template BubbleTemplate() {
        return {"SpeechBubble", [](Runtime& r) {
                    GameObject* o = r.CreateObject("SpeechBubble");
                    // With the pivot in the lower left corner, a bubble that is resized for a
                    // longer text grows to the right and upwards while its position stays put.
                    o->pivot = Vec2(0.0f, 0.0f);
                    o->AddComponent<Image>()->raycastTarget = false;
                    auto* script = o->AddComponent<SpeechBubbleScript>();
                    GameObject* text = r.CreateObject("Text", o);
                    text->AddComponent<Text>()->wrap = false;
                    text->AddComponent<LocalizationParams>();
                    text->AddComponent<Localize>();
                    // BubbleTerm and the bubble tests reach the Localize through this field, so it
                    // must point at the child that carries the text.
                    script->targetText = text;
                    return o;
                }};
    }

    static Template PieceTemplate() {
        return {"ChickenPrefab", [](Runtime& r) {
                    GameObject* o = r.CreateObject("ChickenPrefab");
                    o->AddComponent<Image>()->raycastTarget = false;
                    o->AddComponent<ChickenPrefabScript>();
                    return o;
                }};
    }

    static Template FigureTemplate(bool male) {
        // The flag is captured by value because the pool runs this function after FigureTemplate
        // has returned.
        return {male ? "HumanM" : "HumanF", [male](Runtime& r) {
                    GameObject* o = r.CreateObject(male ? "HumanM" : "HumanF");
                    // FiguresOnStreet finds the customers by this tag.
                    o->tag = "customer";
                    GameObject* body = r.CreateObject("Body", o);
                    body->AddComponent<SpriteRenderer>();
                    body->AddComponent<AdvancedAnimator>();
                    auto* animator = body->AddComponent<CustomerAnimator>();
                    // There are no pictures, but the number of styles is kept, seven for a male
                    // and six for a female figure, so a style index within that range still finds
                    // an entry, though an empty one.
                    animator->styleFrames.assign(male ? 7 : 6, std::vector<Sprite>{});
                    auto* script = o->AddComponent<CustomerScript>();
                    script->isMale = male;
                    script->animator = animator;
                    script->frontHair = r.CreateObject("FrontHair", body)->AddComponent<SpriteRenderer>();
                    // A male figure gets front hair alone; code that handles the back or tail hair
                    // has to check isMale or the pointer first.
                    if (!male) {
                        script->backHair = r.CreateObject("BackHair", body)->AddComponent<SpriteRenderer>();
                        script->tailHair = r.CreateObject("TailHair", body)->AddComponent<SpriteRenderer>();
                    }
                    return o;
                }};
    }

    Text* AddText(GameObject* parent, const std::string& name) {
        return rt().CreateObject(name, parent)->AddComponent<Text>();
    }
    // Like AddText, but with the parts a translated text needs. It returns the Text, from which a
    // test gets the Localize of the same object to read its term.
    Text* AddTerm(GameObject* parent, const std::string& name) {
        GameObject* o = rt().CreateObject(name, parent);
        auto* text = o->AddComponent<Text>();
        o->AddComponent<LocalizationParams>();
        o->AddComponent<Localize>();
        return text;
    }

    // The runtime lives as long as the fixture, and the test framework makes a new fixture for
    // each test, so no object carries over. The pointers below do not own anything and are null
    // until their builder has run.
    HeadlessRuntime h;
    PopupManager* popups = nullptr;
    ReceiptPopupScript* receipt = nullptr;
    std::array<CountingPopup*, kObjectIndexCount> counting{};
    ObjectPooler* pool = nullptr;
    ProgressBarScript* bars = nullptr;
    OilBasketScript* basket = nullptr;
    TimeManager* clock = nullptr;
    CustomerManager* customers = nullptr;
    AudioSource* sizzle = nullptr;
};

}  // namespace fry::testing
