#pragma once

#include "engine/Component.h"
#include "engine/IPlatform.h"
#include "scenes/ElementIds.h"

namespace fry {

class GameObject;
class Runtime;
class SettingPopupScript;

// The settings' "Save file" rows, where the game keeps its save out of the player's reach (a
// browser page): how safe the browser keeps it, and buttons that offer it as a file (for
// another browser or the desktop game) and that take a file in its place. Taking one asks
// first, since the game here is then replaced (it stays as the backup).
class SaveFileRow : public Component {
  public:
#define FRYSHOP_SAVE_FILE_ELEMENTS(X) \
    X(SaveLabel)                      \
    X(KeepingText)                    \
    X(ExportSaveButton)               \
    X(ImportSaveButton)
    FRYSHOP_ELEMENT_IDS(Element, FRYSHOP_SAVE_FILE_ELEMENTS)

    // A settings row builder (SettingRow): the row is hidden, and has no height, where the
    // save is a file of the device's own.
    static float Build(Runtime& rt, GameObject* row, SettingPopupScript& popup);

    void Update() override;
    void OnExport();
    void OnImport();
    // The player said yes: the platform asks for the file.
    void PickFile();

  private:
    GameObject* keeping_ = nullptr;
    SaveKeeping shown_ = SaveKeeping::OnDisk;
};

}  // namespace fry
