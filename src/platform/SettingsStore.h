#pragma once

#include <string>

#include "engine/JsonGuard.h"
#include "platform/WindowSettings.h"

namespace fry {

// The player's settings that are not part of the save: the language and the window. They
// live in one small JSON file, settings.json, in the per-user config folder
// ($XDG_CONFIG_HOME/fryshop, else ~/.config/fryshop). Whatever is absent or unreadable
// keeps its default (damage is logged, never fatal), and the file is replaced atomically.
class SettingsStore {
  public:
    static constexpr const char* kFileName = "settings.json";
    // The file holds a language and a window's place: some hundred bytes.
    static constexpr JsonGuard::Limits kJsonLimits{"the settings", std::size_t{64} << 10, 1024};

    // $XDG_CONFIG_HOME/fryshop when that is an absolute path, else $HOME/.config/fryshop.
    static std::string DefaultFolder();

    // Reads folder/settings.json now; an empty folder means DefaultFolder().
    explicit SettingsStore(std::string folder = {});

    const std::string& folder() const { return folder_; }
    std::string file() const;

    // "" when none was chosen.
    const std::string& language() const { return language_; }
    void SetLanguage(std::string language);
    // The game-services server for cloud saves ("services": "https://..."); "" for none.
    const std::string& services() const { return services_; }
    void SetServices(std::string url);
    const WindowSettings& window() const { return window_; }
    void SetWindow(const WindowSettings& window);

    // Writes every setting (making the folder) when any changed since they were read or last
    // written. False, with the reason logged, when it cannot; the old file is then left whole.
    bool Save();

  private:
    void Read();

    std::string folder_;
    std::string language_;
    std::string services_;
    WindowSettings window_;
    std::string savedLanguage_;
    std::string savedServices_;
    WindowSettings savedWindow_;
};

}  // namespace fry
