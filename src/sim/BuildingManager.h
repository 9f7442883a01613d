#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"

namespace fry {

// Shows the shop building of the record's building level and puts the frying progress
// bars on its marker "ProgressHere". Rebuilt after every building upgrade.
class BuildingManager : public Component {
  public:
    static inline BuildingManager* instance = nullptr;
    static constexpr const char* kMarkerName = "ProgressHere";

    // One template per building level.
    std::vector<Template> buildingPrefabs;
    GameObject* myBuilding = nullptr;
    // The object of the progress bars (it carries the ProgressBarScript).
    GameObject* progressBar = nullptr;

    void UpdateBuildingImage();

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    void ShowBuilding();
};

}  // namespace fry
