/*
 * Plays the click, then sets all tabs in one pass: the chosen content on and its cover off, the
 * others the reverse.
 */
#include "ui/Category.h"

#include "audio/EffectSoundManager.h"
#include "engine/GameObject.h"

namespace fry {

void Category::Spotlight(int index) {
    EffectSoundManager::PlayClick();
    // An index that matches no tab, such as -1, hides all the contents and shows all the covers.
    for (std::size_t i = 0; i < ManagementIndex.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        if (ManagementIndex[i] != nullptr) {
            ManagementIndex[i]->SetActive(chosen);
        }
        if (i < Cover.size() && Cover[i] != nullptr) {
            Cover[i]->SetActive(!chosen);
        }
    }
}

}  // namespace fry
