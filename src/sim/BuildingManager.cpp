/*
 * Keeps one building object that matches the saved level: it is created on waking, and an update
 * destroys the old one and creates it anew from the level's template. Each rebuild also moves the
 * progress bars, since the marker belongs to the building.
 */
#include "sim/BuildingManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "sim/ProgressBarScript.h"
#include "state/SaveManager.h"

namespace fry {

void BuildingManager::Awake() {
    Runtime::RegisterStaticReset(&BuildingManager::ResetStatics);
    instance = this;
    // The children are gathered first, so that destroying them can't disturb the list being
    // walked.
    std::vector<GameObject*> old;
    for (const auto& child : gameObject()->children()) {
        old.push_back(child.get());
    }
    for (GameObject* child : old) {
        gameObject()->runtime().Destroy(child);
    }
    ShowBuilding();
}

void BuildingManager::OnDestroy() {
    // Another manager may have taken over instance in its own Awake, and that pointer must survive
    // this one's end.
    if (instance == this) {
        instance = nullptr;
    }
}

void BuildingManager::ResetStatics() {
    instance = nullptr;
}

void BuildingManager::UpdateBuildingImage() {
    if (myBuilding != nullptr) {
        gameObject()->runtime().Destroy(myBuilding);
        myBuilding = nullptr;
    }
    ShowBuilding();
}

void BuildingManager::ShowBuilding() {
    if (buildingPrefabs.empty()) {
        Log::Error("BuildingManager: no building templates");
        return;
    }
    // A level beyond the templates (a damaged record) shows the nearest building.
    const int last = static_cast<int>(buildingPrefabs.size()) - 1;
    // With 5 templates, a level of 7 shows template 4.
    const int level = std::clamp<int>(SaveManager::PlayerData().building.Get(), 0, last);
    myBuilding =
        gameObject()->runtime().Instantiate(buildingPrefabs[static_cast<std::size_t>(level)], gameObject());
    if (myBuilding == nullptr) {
        return;
    }
    myBuilding->localPosition = Vec3(0.0f, 68.0f, 0.0f);
    myBuilding->localScale = Vec3(1.0f, 1.0f, 0.0f);
    const GameObject* marker = myBuilding->FindChild(kMarkerName);
    // Without a marker or bars the building still shows, and the bars aren't moved.
    if (marker == nullptr || progressBar == nullptr) {
        return;
    }
    if (auto* bars = progressBar->GetComponent<ProgressBarScript>()) {
        bars->SetPosition(marker->position());
    }
}

}  // namespace fry
