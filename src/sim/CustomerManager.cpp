/*
 * Feeds the street with figures taken from the object pool, one per gap, with the gap shrinking as
 * the record's like points grow. Update keeps that gap current, the creation routine waits on it,
 * and CreateCustomer turns a gap too short to show into a figure worth several customers. A second
 * job is the crowd list: figures enter and leave it themselves, and one pair of popup handlers
 * passes pause and resume on to them. Awake only prepares sprites, handlers and street edges; the
 * flow begins with StartCreateCustomers.
 */
#include "sim/CustomerManager.h"

#include <algorithm>

#include "core/ObjectPooler.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "sim/CustomerScript.h"
#include "state/SaveManager.h"
#include "ui/PopupManager.h"

namespace fry {
namespace {
Sprite PickFrom(const std::vector<std::vector<Sprite>>& sets) {
    if (sets.empty()) {
        return {};
    }
    // Two draws, one for the set and one for the picture; the upper bound is exclusive, so the
    // size itself never comes up as an index.
    const auto& set = sets[static_cast<std::size_t>(Random::Game().Range(0, static_cast<int>(sets.size())))];
    if (set.empty()) {
        return {};
    }
    return set[static_cast<std::size_t>(Random::Game().Range(0, static_cast<int>(set.size())))];
}
}  // namespace

void CustomerManager::Awake() {
    Runtime::RegisterStaticReset(&CustomerManager::ResetStatics);
    instance = this;
    hairSprites = {Resources::LoadAllSprites(kFrontHairPath)};
    backHairSprites = {Resources::LoadAllSprites(kBackHairPath)};
    tailHairSprites = {Resources::LoadAllSprites(kTailHairPath)};
    if (PopupManager* popups = PopupManager::instance) {
        popups->PauseEvent.Add(MakeAction(&CustomerManager::StopCreateCustomers));
        popups->ResumeEvent.Add(MakeAction(&CustomerManager::StartCreateCustomers));
    }
    // Read once here, so the markers must already be in place.
    lowY = MarkerWorldY(lowPivot);
    highY = MarkerWorldY(highPivot);
}

void CustomerManager::OnDestroy() {
    if (PopupManager* popups = PopupManager::instance) {
        popups->PauseEvent.Remove(MakeAction(&CustomerManager::StopCreateCustomers));
        popups->ResumeEvent.Remove(MakeAction(&CustomerManager::StartCreateCustomers));
    }
    HearPauses(false);
    // Figures that outlive the manager may join the next one.
    for (CustomerScript* figure : crowd_) {
        figure->crowdSlot_ = CustomerScript::kNotInCrowd;
    }
    crowd_.clear();
    if (instance == this) {
        instance = nullptr;
    }
}

void CustomerManager::ResetStatics() {
    instance = nullptr;
}

float CustomerManager::MarkerWorldY(const GameObject* marker) {
    if (marker == nullptr) {
        return 0.0f;
    }
    const Runtime& rt = marker->runtime();
    // On a screen 1000 pixels high, a marker at local y -200 stands at pixel 500 - 200 = 300.
    const Vec3 screen =
        Vec3(0.0f, static_cast<float>(rt.screenHeight()) * 0.5f, 0.0f) + marker->localPosition;
    return Camera::WorldFromScreen(screen).y;
}

void CustomerManager::Update() {
    // 100 like points give a gap of 2 s; 1000 give 0.2 s, less than the default customerZipTime of
    // 0.3 s.
    waitingTime = 200.0f / static_cast<float>(SaveManager::PlayerData().GetLikePoint());
}

void CustomerManager::StartCreateCustomers() {
    // A second start while the routine runs would double the flow of customers.
    if (createCustomerCoroutine && IsRoutineRunning(createCustomerCoroutine)) {
        return;
    }
    createCustomerCoroutine = StartRoutine(CreateCustomerCoroutine());
}

void CustomerManager::StopCreateCustomers() {
    if (!createCustomerCoroutine) {
        return;
    }
    StopRoutine(createCustomerCoroutine);
    createCustomerCoroutine = {};
}

void CustomerManager::Join(CustomerScript* figure) {
    if (figure->crowdSlot_ != CustomerScript::kNotInCrowd) {
        return;
    }
    figure->crowdSlot_ = crowd_.size();
    crowd_.push_back(figure);
    if (!crowdHearsPauses_) {
        HearPauses(true);
    }
}

void CustomerManager::Leave(CustomerScript* figure) {
    const std::size_t slot = figure->crowdSlot_;
    if (slot == CustomerScript::kNotInCrowd) {
        return;
    }
    CustomerScript* last = crowd_.back();
    // Swap and pop: with A, B, C in the crowd and A leaving, C moves to slot 0. When the last one
    // leaves, it is written onto itself, so its slot must be cleared after this.
    crowd_[slot] = last;
    last->crowdSlot_ = slot;
    crowd_.pop_back();
    figure->crowdSlot_ = CustomerScript::kNotInCrowd;
    if (crowd_.empty()) {
        HearPauses(false);
    }
}

void CustomerManager::HearPauses(bool hear) {
    PopupManager* popups = PopupManager::instance;
    if (hear == crowdHearsPauses_) {
        return;
    }
    // Without a popup manager there is nothing to hear (and what was heard went with it).
    crowdHearsPauses_ = hear && popups != nullptr;
    if (popups == nullptr) {
        return;
    }
    if (hear) {
        popups->PauseEvent.Add(MakeAction(&CustomerManager::PauseFigures));
        popups->ResumeEvent.Add(MakeAction(&CustomerManager::ResumeFigures));
    } else {
        popups->PauseEvent.Remove(MakeAction(&CustomerManager::PauseFigures));
        popups->ResumeEvent.Remove(MakeAction(&CustomerManager::ResumeFigures));
    }
}

void CustomerManager::PauseFigures() {
    for (CustomerScript* figure : crowd_) {
        figure->isPlay = false;
    }
}

void CustomerManager::ResumeFigures() {
    for (CustomerScript* figure : crowd_) {
        figure->isPlay = true;
    }
}

Routine CustomerManager::CreateCustomerCoroutine() {
    while (true) {
        CreateCustomer();
        // The figure comes before the wait, so each start sends one without waiting a gap first.
        co_await WaitRealtime(static_cast<double>(std::max(waitingTime, customerZipTime)));
    }
}

GameObject* CustomerManager::CreateCustomer() {
    if (ObjectPooler::instance == nullptr) {
        return nullptr;
    }
    const bool male = Random::Game().Range(0, 2) == 1;
    GameObject* figure = ObjectPooler::instance->Instantiate(male ? "HumanM" : "HumanF");
    if (figure == nullptr) {
        return nullptr;
    }
    const float y = Random::Game().Range(lowY, highY);
    figure->SetPosition(Vec3(kStreetStartX, y, 10.0f * y));
    if (auto* customer = figure->GetComponent<CustomerScript>()) {
        // Needs the animation style that the figure drew when the pool enabled it, so it comes
        // after Instantiate.
        customer->InitSpeed(kLowestSpeed, kHighestSpeed);
        // A gap of 0.1 s with a customerZipTime of 0.3 s makes the figure stand for 3 customers.
        customer->myZippedRate = std::max(1.0f, customerZipTime / waitingTime);
    }
    return figure;
}

Sprite CustomerManager::GetRandomMaleHair() {
    return PickFrom(hairSprites);
}

std::array<Sprite, 3> CustomerManager::GetRandomFemaleHair() {
    Sprite front = PickFrom(hairSprites);
    Sprite back = PickFrom(backHairSprites);
    Sprite tail = PickFrom(tailHairSprites);
    return {front, back, tail};
}

}  // namespace fry
