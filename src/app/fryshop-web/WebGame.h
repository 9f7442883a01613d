#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fry {

class Runtime;
class WebAudio;
class WebInput;
class WebPlatform;
class WebRenderer;
class WebScriptPlayer;
class WebStorage;
class WebTextMeasurer;

// The game in a browser page: the canvas, input, sound and storage backends, and the frame
// loop, one frame per animation frame of the page (never a blocking wait) at the frame rate
// the game asks for, fixed steps as everywhere. A hidden page pauses the game, mutes it and
// saves. The page's address may ask for a language (lang=ko|en), a seed (seed=N), exact
// 1/60 s frames (exact=1) and an input script to play (script=...), as the desktop game's
// command line does; log-remote=1 sends the log to the build's log server.
class WebGame {
  public:
    static constexpr const char* kDataDir = "/fryshop";
    static constexpr const char* kContentDir = "/content";

    WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;
    ~WebGame();

    // The page's one game, made by Start.
    static WebGame* instance() { return instance_.get(); }
    static void Start();
    // The game plays in another page of this browser: says so, in the player's language,
    // while this page waits for that one to close (the page then calls Start).
    static void SayOpenElsewhere();

    // One animation frame at the page's clock (milliseconds).
    void Frame(double nowMs);
    void SetHidden(bool hidden);

    WebInput& input() { return *input_; }
    // Saves, then offers the save file as a download.
    void ExportSave();
    // Replaces the save with the content and reloads the page; an error text when the
    // content is not a save this game can open (the save is then kept as it was).
    std::string ImportSave(const std::string& content);
    // What the page shows, for people and tests reading the page: scene, frame, day, time,
    // money, stock, the shop's name, paused or not, language, customers, sound on or not.
    std::string StateJson() const;
    // Where an active object is, in CSS pixels of the canvas, and what it says when it is a
    // text ({"x":..,"y":..,"text":..}), or "null"; {"error":..} for a name that no layout
    // declares.
    std::string WhereJson(const std::string& objectName) const;

  private:
    static std::string ChooseLanguage();
    void Begin();
    // The cloud saves: on the build's game-services server, or on a developer's (the
    // developer setting services=URL); else none.
    static void ChooseGameServices();
    // A setting of the page's address: the player's own (the language).
    static std::optional<std::string> Option(const char* name);
    // A developer's setting, from the page's storage only (Page.h).
    static std::optional<std::string> DeveloperOption(const char* name);

    // The game's pictures known ahead of need, a folder at a time in a frame's spare
    // milliseconds: a scene that is built (the shop, behind the title) then finds each of
    // its pictures known instead of reading it.
    void KnowPicturesAhead(double frameStartMs);
    // Once the player has played a day here, the browser is asked to keep the game's storage
    // for good (the settings then say whether it does).
    void AskToKeepTheStorage();

    static inline std::unique_ptr<WebGame> instance_;

    std::unique_ptr<WebRenderer> renderer_;
    std::unique_ptr<WebTextMeasurer> measurer_;
    std::unique_ptr<WebAudio> audio_;
    std::unique_ptr<WebPlatform> platform_;
    std::unique_ptr<WebStorage> storage_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<WebScriptPlayer> script_;
    std::string language_;
    std::vector<std::string> pictureFolders_;  // still to know, under the content's art/
    double lastMs_ = -1.0;
    long long firstDate_ = -1;  // the game's day when this page started
    bool askedToKeep_ = false;
    bool exactFrames_ = false;
    bool hidden_ = false;
    bool storageWarned_ = false;
    bool stopped_ = false;  // a save is being imported: the page reloads
};

}  // namespace fry
