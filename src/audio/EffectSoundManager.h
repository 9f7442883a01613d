#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace fry {

class AudioSource;

// Plays the short cues that the game asks for by name and fades the frying sizzle in and
// out. Sources by position on the object: 0 and 1 follow the music volume (1 at a quarter),
// 2 is the looping sizzle (only the fades change it), 3 the quest-reward cue, 4 every other
// cue (a new cue cuts off the one playing), 5 and on follow the effect volume.
// Lives for the whole run; a copy brought by a later scene removes itself.
class EffectSoundManager : public Component {
  public:
    static inline EffectSoundManager* instance = nullptr;
    static constexpr int kFadeFrames = 30;
    static constexpr float kFryingShare = 0.2f;

    static constexpr int kQuestRewardClip = 0;
    static constexpr int kPurchaseClip = 1;
    static constexpr int kChangingOilClip = 2;
    static constexpr int kResearchClip = 3;
    static constexpr int kClickClip = 4;
    static constexpr int kDateChangeClip = 5;

    static constexpr int kSizzleSource = 2;
    static constexpr int kQuestRewardSource = 3;
    static constexpr int kCueSource = 4;

    // The cue clips, by the indices above.
    std::vector<std::string> sources{"questReward", "purchase", "changingOil",
                                     "research",    "click",    "dateChange"};
    // The sound sources of the object, in the order it holds them; collected at creation.
    std::vector<AudioSource*> myAudios;
    RoutineHandle fryingFadeCoroutine;

    // Applies the record's music and effect volumes (the sizzle is left alone).
    void AdjustAudios();
    void StartFryingSound();
    void StopFryingSound();

    void PurchaseChickenSound();
    void EndOfMonthSound();
    void ChangingOilSound();
    void ResearchSound();
    void ClickSound();
    void DateChangeSound();

    // Per-frame volume ramps over `frame` frames, ending exactly on the target.
    Routine FadeIn(AudioSource* targetSource, int frame, float maxVolume);
    Routine FadeOut(AudioSource* targetSource, int frame, float maxVolume);

    // Plays a cue when the manager exists; the game's parts call these.
    static void PlayClick();
    static void PlayEndOfMonth();

    void Awake() override;
    void OnDestroy() override;

    static void ResetStatics();

  private:
    AudioSource* SourceAt(int position) const;
    // Sets a cue clip on the shared cue source and plays it from its start.
    void PlayCue(int clipIndex);
    void StopFade();
};

}  // namespace fry
