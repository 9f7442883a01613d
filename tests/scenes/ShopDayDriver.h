#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Vec2.h"
#include "engine/headless/HeadlessRuntime.h"
#include "state/MainSave.h"
#include "support/ReadyShop.h"
#include "ui/objectIndex.h"

namespace fry {

class PopupManager;

namespace testing {

// Plays the game from the title screen as a player does, through pointer and key events
// only: the real title and shop scenes, a seeded runtime, saves in a data folder that
// can outlive one run (a run ends like a closed app; the next one starts from the save).
class ShopDayDriver {
  public:
    explicit ShopDayDriver(const std::string& dataDir, std::uint64_t seed = 2024);
    // The runtime as the options say (a renderer for pictures, a real text measurer).
    explicit ShopDayDriver(const HeadlessRuntime::Options& options);

    HeadlessRuntime& h() { return *h_; }
    Runtime& rt() { return h_->runtime(); }
    static MainSave& save();
    PopupManager* popups() const;
    bool IsOpen(objectIndex slot) const;
    bool InShop() const;

    // The title, touched, and the shop scene until its game start has run.
    void OpenShop();
    // Steps frames until `done` or the frame budget runs out; false when it ran out.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    void Click(const std::string& objectName);
    // Waits until a popup that just opened has grown in, then clicks.
    void ClickShown(const std::string& objectName);
    // Focuses the field, clears it and types.
    void TypeInto(const std::string& fieldName, const std::string& text);
    void NameShop(const std::string& name);
    void FinishTutorial();
    // Clears the count field, types `count` and buys: the test fails unless exactly that many
    // were bought.
    void BuyChicken(int count);
    void HoldBasket();
    void ReleaseBasket();
    // Runs the day until its receipt opens; false when it did not within a day and a bit.
    bool PlayUntilReceipt();
    // Confirms the receipt and waits for the next day's shop and its game start.
    void ConfirmReceipt();
    // Asks to quit with the back key and confirms.
    void QuitWithBackKey();
    // How a question (a popup asking yes or no) is answered.
    enum class Answer { Yes, No, Escape };
    // Waits until the question that just opened has grown in, then presses Yes or No, or the
    // Escape key.
    void AnswerQuestion(Answer answer);

    // The record as its JSON text, for exact comparisons.
    static std::string RecordText();

  private:
    std::unique_ptr<HeadlessRuntime> h_;
    Vec2 basketPoint_{};
};

// A record saved in `dataDir` as a later run will find it.
void WriteSave(const std::string& dataDir, const MainSave& record);

// The game over `dataDir` with `record` saved there, opened from the title to the shop.
std::unique_ptr<ShopDayDriver> OpenShopWith(const std::string& dataDir, const MainSave& record);

}  // namespace testing
}  // namespace fry
