#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "ui/PopupObjectParent.h"

namespace fry {

class Button;
class Image;
class Text;

// The tutorial pages (slot tutorialPopup): pages 0 to tutorialMax, each a picture and the
// text "tutorial<page>"; the next button reads "exit" on the last page and then closes.
class TutorialPopup : public PopupObjectParent {
  public:
    std::vector<Sprite> images;
    Image* targetImage = nullptr;
    Text* targetText = nullptr;
    Text* headText = nullptr;
    int tutorialIndex = 0;
    int tutorialMax = 10;
    Button* nextButton = nullptr;

    void Popup();
    void PopupStart() override;
    void UpdateTutorials();
    void CallNextTutorialImage();
    // Opens the raw-chicken purchase first when none has been bought, so that the game
    // stays paused across the change.
    void HidePopup();

    void Awake() override;

  private:
    void SetNextLabel(const std::string& term);
    // The next button's label as the scene made it, shown again at every opening.
    std::string nextLabelTerm_;
};

}  // namespace fry
