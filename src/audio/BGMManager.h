#pragma once

#include "engine/Component.h"

namespace fry {

class AudioSource;

// Plays the background music and the ambience for the whole run, at the record's music
// volume (the ambience at a quarter of it). A copy brought by a later scene removes itself.
class BGMManager : public Component {
  public:
    static inline BGMManager* instance = nullptr;
    static constexpr float kAmbienceShare = 0.25f;

    AudioSource* bgmSrc = nullptr;
    AudioSource* ambSrc = nullptr;

    // Applies the record's music volume.
    void AdjustBGM();

    void Start() override;
    void OnDestroy() override;

    static void ResetStatics();
};

}  // namespace fry
