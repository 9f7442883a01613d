#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fry {

// The game's sounds, made by code at the output's sample rate, so no recording is shipped:
//   "click"       a short tick for buttons and tabs
//   "purchase"    a bright two-note coin chime (purchases, upgrades, the receipt)
//   "research"    a rising bell arpeggio (a recipe level-up)
//   "dateChange"  a soft whoosh with a chime (the next day)
//   "questReward" a short fanfare ending on a held chord
//   "titleTouch"  a rising pop with a sparkle (the title screen)
//   "sizzle"      frying oil, looping
//   "music"       16 s of bright chords, bass and a light beat at 120 bpm, looping
//   "ambience"    the murmur of a street, looping
// Every clip is mono, peaks well below full scale, and is the same for every run (its
// noise comes from a fixed seed). A one-shot clip starts and ends in silence; a looping
// clip is periodic, so its last sample runs on into its first without a click.
class SoundSynth {
  public:
    static constexpr int kMinSampleRate = 8000;
    static constexpr int kMaxSampleRate = 192000;

    struct Clip {
        std::vector<std::int16_t> samples;
        bool loop = false;
    };

    static const std::vector<std::string>& ClipNames();
    // Length in seconds, 0 for a name that is not a clip.
    static double Length(std::string_view name);
    static bool Loops(std::string_view name);
    // nullopt for an unknown name or a rate outside kMinSampleRate..kMaxSampleRate.
    static std::optional<Clip> Make(std::string_view name, int sampleRate);

    // A clip made a piece at a time, for a caller that cannot wait for a long loop at once
    // (the browser's one thread, within a frame); the clip is the one Make gives.
    class Maker {
      public:
        // Nothing to make for what Make refuses: done at once, and no clip.
        Maker(std::string_view name, int sampleRate);
        Maker(Maker&&) noexcept;
        Maker& operator=(Maker&&) = delete;
        ~Maker();

        // Makes pieces until the clip is done or about that many milliseconds have passed
        // (at least one piece); true once it is done.
        bool Step(double milliseconds);
        // The clip once done (nullopt before that, or for what Make refuses).
        std::optional<Clip> Take();

      private:
        struct Work;
        std::unique_ptr<Work> work_;
    };
};

}  // namespace fry
