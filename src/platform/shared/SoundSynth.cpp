/*
 * Builds named sound clips from sine partials and filtered noise. A Maker looks the name up in
 * kClips and sets up a Work, whose coroutine adds the clip's layers to a Track of doubles, then
 * scales the sum to the clip's peak and writes 16-bit samples. Each co_yield is only a place to
 * pause, so Step can spread a long loop over many calls; nested coroutines pass their pauses
 * outward. Take hands the clip over once the work is done.
 */
#include "platform/shared/SoundSynth.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>

#include "platform/synth/BandPass.h"
#include "platform/synth/Noise.h"
#include "platform/synth/OnePole.h"
#include "platform/synth/Pieces.h"
#include "platform/synth/Track.h"

namespace fry {
namespace {

using synth::BandPass;
using synth::Noise;
using synth::OnePole;
using synth::Pieces;
using synth::Track;

constexpr double kTwoPi = 6.283185307179586;
// The long loops stop after about this many samples of a stretch of their work.
constexpr long kPieceSamples = 32768;

struct ClipInfo {
    const char* name;
    double seconds;
    bool loop;
    float peak;  // loudness of the finished clip, as a fraction of full scale
};

// The order here is the order ClipNames gives. The generators use fixed start times and lengths
// that fit these seconds, so a change of length needs a change there too.
constexpr std::array<ClipInfo, 9> kClips{{
    {"click", 0.08, false, 0.55f},
    {"purchase", 0.6, false, 0.6f},
    {"research", 1.0, false, 0.6f},
    {"dateChange", 1.3, false, 0.5f},
    {"questReward", 1.5, false, 0.6f},
    {"titleTouch", 0.5, false, 0.6f},
    {"sizzle", 3.0, true, 0.45f},
    {"music", 16.0, true, 0.6f},
    {"ambience", 12.0, true, 0.4f},
}};

// The pointer is into the constant table, so it stays valid for the whole program; an unknown name
// gives null.
const ClipInfo* Find(std::string_view name) {
    for (const ClipInfo& c : kClips) {
        if (name == c.name) {
            return &c;
        }
    }
    return nullptr;
}

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles the frequency, so 81 gives 880
// Hz and 60 about 261.6 Hz.
double Midi(double note) {
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}

// The ratio multiplies the note's frequency. The decay works on top of the note's envelope: at 6
// per second a partial is down to about 0.55 of its own level after 0.1 s.
struct Partial {
    double ratio;
    double amp;
    double decay = 0.0;  // extra fading per second, so upper partials die first
};

// The three parts are multiplied together. Attack and fall both begin at the note's start, while
// the release is counted back from its end.
struct Envelope {
    double attack = 0.005;  // linear rise, seconds
    double tau = 0.3;       // exponential fall's time constant, seconds
    double release = 0.05;  // linear fall to silence over the note's last seconds
};

// A pitched note of summed sine partials. Oscillators are rotating phasors, so a long
// clip costs a few multiplications per partial and sample.
void Note(Track& tr, double start, double dur, double freq, double amp, Envelope env,
          std::initializer_list<Partial> partials) {
    const long first = tr.Index(start);
    const long count = std::lround(dur * tr.rate);
    const double dt = 1.0 / tr.rate;
    // c and s are the cosine and sine of the current phase, wc and ws those of one sample's turn;
    // gain shrinks by fade each sample.
    struct Osc {
        double c, s, wc, ws, gain, fade;
    };
    std::vector<Osc> oscs;
    for (const Partial& p : partials) {
        const double f = freq * p.ratio;
        if (f >= tr.nyquist() * 0.9) {
            continue;  // would alias at a low output rate
        }
        oscs.push_back(
            {1.0, 0.0, std::cos(kTwoPi * f * dt), std::sin(kTwoPi * f * dt), p.amp, std::exp(-p.decay * dt)});
    }
    // Multiplying by this once per sample gives the exponential without calling exp each time;
    // after tau seconds the level is about 0.37 of amp.
    const double fall = std::exp(-dt / env.tau);
    double level = amp;
    for (long k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) * dt;
        double e = level;
        if (t < env.attack) {
            e *= t / env.attack;
        }
        const double left = dur - t;
        // Needed because the fall may hardly have begun: with tau 1.0 a note of 0.14 s would
        // otherwise stop at about 0.87 of its level, with a click.
        if (left < env.release) {
            e *= std::max(0.0, left / env.release);
        }
        double v = 0.0;
        for (Osc& o : oscs) {
            v += o.s * o.gain;
            // Turns the phasor by one sample's angle. The new cosine waits in a local because the
            // sine's formula still needs the old one.
            const double c = o.c * o.wc - o.s * o.ws;
            o.s = o.s * o.wc + o.c * o.ws;
            o.c = c;
            o.gain *= o.fade;
        }
        tr.Add(first + k, v * e);
        level *= fall;
    }
}

// The ratio 4.2 lies off the harmonic series, which gives the metallic ring, and higher partials
// fade faster. At namespace scope the list's values live as long as the program, so coroutines may
// use it across pauses.
const std::initializer_list<Partial> kBell{{1.0, 1.0}, {2.0, 0.35, 6.0}, {3.0, 0.18, 10.0}, {4.2, 0.1, 14.0}};

// A burst of noise with a fast rise and an exponential fall.
void NoiseBurst(Track& tr, Noise& noise, double start, double dur, double amp, double tau) {
    const long first = tr.Index(start);
    const long count = std::lround(dur * tr.rate);
    const double attack = 0.0005;
    for (long k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / tr.rate;
        // Rise over 0.5 ms, exponential fall, and a straight fade over the last 2 ms so that the
        // burst ends without a step.
        const double e = std::min(1.0, t / attack) * std::exp(-t / tau) * std::min(1.0, (dur - t) / 0.002);
        tr.Add(first + k, noise.Next() * amp * std::max(0.0, e));
    }
}

// Noise of the clip's exact length through a filter, as a loop: the filter runs over two
// periods of the same noise and the second is kept, so the filter has forgotten where it
// started and the end flows into the start.
template <class Filter>
Pieces LoopedNoise(std::vector<double>& out, std::size_t n, Noise& noise, Filter filter) {
    // Kept whole because both passes must filter the very same noise; fresh noise in the second
    // would not join up at the loop point.
    std::vector<double> white(n);
    for (std::size_t i = 0; i < n; ++i) {
        white[i] = noise.Next();
        if (i % kPieceSamples == kPieceSamples - 1) {
            co_yield 0;
        }
    }
    out.assign(n, 0.0);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            // The second pass overwrites the first, and the filter is not reset between them: it
            // enters sample 0 with the state left by sample n - 1, just as when the loop plays
            // round.
            out[i] = filter(white[i]);
            if (i % kPieceSamples == kPieceSamples - 1) {
                co_yield 0;
            }
        }
    }
}

void MakeClick(Track& tr) {
    Noise noise(0xC11C4u);
    // A tone falling with a 12 ms time constant, under an 8 ms tick of noise; both end within the
    // clip's 0.08 s.
    Note(tr, 0.0, 0.075, 1500.0, 1.0, {0.0008, 0.012, 0.02},
         {{1.0, 1.0}, {2.0, 0.4, 30.0}, {2.9, 0.2, 60.0}});
    NoiseBurst(tr, noise, 0.0, 0.008, 0.4, 0.0015);
}

void MakePurchase(Track& tr) {
    Noise noise(0xC014u);
    NoiseBurst(tr, noise, 0.0, 0.02, 0.25, 0.004);
    Note(tr, 0.0, 0.6, Midi(83), 1.0, {0.002, 0.18, 0.05}, kBell);      // B5
    // Starts while the first bell still rings and ends with it: 0.085 + 0.515 = 0.6 s, the clip's
    // length.
    Note(tr, 0.085, 0.515, Midi(88), 0.9, {0.002, 0.22, 0.05}, kBell);  // E6
}

void MakeResearch(Track& tr) {
    const std::array<double, 4> notes{72, 76, 79, 84};  // C5 E5 G5 C6
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double start = 0.08 * static_cast<double>(i);
        // The last note rings longer than the others. All four are given a length of 1.0 - start,
        // so they end together with the clip.
        const double tau = i + 1 == notes.size() ? 0.3 : 0.12;
        Note(tr, start, 1.0 - start, Midi(notes[i]), 0.6, {0.002, tau, 0.08},
             {{1.0, 1.0}, {4.0, 0.25, 20.0}});
    }
    Note(tr, 0.3, 0.7, Midi(91), 0.15, {0.002, 0.15, 0.08}, kBell);  // G6 sparkle
}

void MakeDateChange(Track& tr) {
    Noise noise(0xDA7Eu);
    BandPass band(300.0, 1.2, tr.rate);
    const double sweep = 0.7;
    const long count = std::lround(sweep * tr.rate);
    for (long k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / tr.rate;
        // Retuned for every sample so that the sweep glides. It rises by equal ratios, from 300 Hz
        // through about 735 Hz halfway to 1800 Hz at 0.7 s.
        band.Tune(300.0 * std::pow(6.0, t / sweep), 1.2, tr.rate);
        // Half a sine wave over the sweep; squared below, it starts and ends at silence with no
        // slope.
        const double shape = std::sin(kTwoPi * 0.5 * t / sweep);
        tr.Add(k, band.Run(noise.Next()) * 0.9 * shape * shape);
    }
    // Both bells end at 1.3 s, the clip's length; this one enters at the sweep's loudest point.
    Note(tr, 0.35, 0.95, Midi(79), 0.5, {0.003, 0.25, 0.1}, kBell);  // G5
    Note(tr, 0.5, 0.8, Midi(86), 0.45, {0.003, 0.25, 0.1}, kBell);   // D6
}

void MakeQuestReward(Track& tr) {
    const std::initializer_list<Partial> brass{{1, 1.0}, {2, 0.5}, {3, 0.33}, {4, 0.25}, {5, 0.2}, {6, 0.16}};
    const std::array<double, 3> pickup{67, 72, 76};  // G4 C5 E5
    for (std::size_t i = 0; i < pickup.size(); ++i) {
        // Notes start 0.11 s apart and last 0.14 s, so each one's 0.03 s release overlaps the next
        // one's attack. The third overlaps the chord at 0.33 s in the same way.
        Note(tr, 0.11 * static_cast<double>(i), 0.14, Midi(pickup[i]), 0.5, {0.01, 1.0, 0.03}, brass);
    }
    const std::initializer_list<Partial> chord{{1, 1.0}, {2, 0.4}, {3, 0.24}, {4, 0.16}, {5, 0.12}};
    for (double n : {72.0, 76.0, 79.0, 84.0}) {  // C major, held
        Note(tr, 0.33, 1.17, Midi(n), 0.35, {0.015, 0.6, 0.2}, chord);
    }
    Note(tr, 0.33, 1.0, Midi(96), 0.12, {0.002, 0.2, 0.1}, kBell);  // C7 sparkle
}

void MakeTitleTouch(Track& tr) {
    // A pop whose pitch rises from 300 to 900 Hz.
    const double dur = 0.14;
    const long count = std::lround(dur * tr.rate);
    double phase = 0.0;
    for (long k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / tr.rate;
        // With a moving pitch the phase has to be summed sample by sample; the sine of frequency
        // times time would give the wrong pitch. The exponent stops at 1, so the pitch stays at
        // 900 Hz after 0.12 s.
        phase += kTwoPi * 300.0 * std::pow(3.0, std::min(1.0, t / 0.12)) / tr.rate;
        const double e = std::min(1.0, t / 0.003) * std::exp(-t / 0.06) * std::min(1.0, (dur - t) / 0.02);
        tr.Add(k, std::sin(phase) * 0.8 * e);
    }
    Note(tr, 0.1, 0.4, Midi(88), 0.5, {0.002, 0.12, 0.06}, kBell);   // E6
    Note(tr, 0.16, 0.34, Midi(95), 0.3, {0.002, 0.1, 0.06}, kBell);  // B6
}

Pieces MakeSizzle(Track& tr) {
    Noise noise(0x5122u);
    // Taken from the real number of samples, not from the table, so that the flutter's cycles
    // close exactly at the loop point after rounding.
    const double seconds = static_cast<double>(tr.s.size()) / tr.rate;
    OnePole hp1(2500.0, tr.rate), hp2(2500.0, tr.rate), lp(9000.0, tr.rate);
    std::vector<double> bed;
    // The lambda holds the filters by reference; they live in this coroutine's frame and so
    // outlast p. Each pause inside LoopedNoise is passed on to the caller.
    for (Pieces p =
             LoopedNoise(bed, tr.s.size(), noise, [&](double x) { return lp.Low(hp2.High(hp1.High(x))); });
         p.Resume();) {
        co_yield 0;
    }
    for (std::size_t i = 0; i < bed.size(); ++i) {
        const double t = static_cast<double>(i) / tr.rate;
        // Whole cycles over the loop keep the flutter periodic.
        const double flutter = 1.0 + 0.25 * std::sin(kTwoPi * 7.0 * t / seconds) +
                               0.15 * std::sin(kTwoPi * 13.0 * t / seconds + 1.3);
        // The two sines add up to at most 0.4, so the flutter stays between 0.6 and 1.4 and never
        // turns the bed silent.
        tr.s[i] += bed[i] * 0.5 * flutter;
        if (i % kPieceSamples == kPieceSamples - 1) {
            co_yield 0;
        }
    }
    co_yield 0;
    // Crackles of spitting oil.
    const int crackles = static_cast<int>(35.0 * seconds);
    for (int c = 0; c < crackles; ++c) {
        const double at = noise.Range(0.0f, static_cast<float>(seconds));
        NoiseBurst(tr, noise, at, noise.Range(0.002f, 0.006f), noise.Range(0.3f, 1.0f), 0.0012);
    }
}

// Eight bars of 2 s fill the clip's 16 s exactly, so the tempo, the number of chords and the
// length in kClips have to change together. Each bar is laid down in layers with pauses between
// them, and the tune goes on top at the end.
Pieces MakeMusic(Track& tr) {
    Noise noise(0x3051Cu);
    const double beat = 0.5;  // 120 beats a minute, 4 beats a bar, 8 bars
    const double bar = 4 * beat;
    struct Chord {
        double root;                  // bass note
        std::array<double, 3> tones;  // close voicing around middle C
    };
    const std::array<Chord, 8> chords{{
        {48, {60, 64, 67}},  // C
        {43, {59, 62, 67}},  // G
        {45, {57, 60, 64}},  // Am
        {41, {57, 60, 65}},  // F
        {48, {60, 64, 67}},  // C
        {43, {59, 62, 67}},  // G
        {41, {57, 60, 65}},  // F
        {43, {59, 62, 67}},  // G
    }};
    // Static: the lists must outlive the pieces of the work.
    static const std::initializer_list<Partial> bass{{1, 1.0}, {2, 0.5, 3.0}, {3, 0.25, 6.0}};
    static const std::initializer_list<Partial> keys{{1, 1.0}, {2, 0.25, 8.0}, {3, 0.08, 12.0}};
    static const std::initializer_list<Partial> pad{{1, 1.0}, {2, 0.15}, {3, 0.1}};
    static const std::initializer_list<Partial> flute{{1, 1.0}, {2, 0.2, 4.0}, {3, 0.12, 6.0}};
    // Indexes into the chord's three tones; 3 stands for the lowest tone an octave up.
    const std::array<int, 8> arpeggio{0, 1, 2, 3, 2, 1, 2, 1};

    for (std::size_t b = 0; b < chords.size(); ++b) {
        const double t0 = bar * static_cast<double>(b);
        const Chord& ch = chords[b];
        // Bass: root, a pickup, the fifth, the root again.
        Note(tr, t0, 0.45, Midi(ch.root), 0.5, {0.005, 0.35, 0.05}, bass);
        Note(tr, t0 + 1.5 * beat, 0.25, Midi(ch.root), 0.35, {0.005, 0.35, 0.05}, bass);
        Note(tr, t0 + 2 * beat, 0.45, Midi(ch.root + 7), 0.45, {0.005, 0.35, 0.05}, bass);
        Note(tr, t0 + 3 * beat, 0.45, Midi(ch.root), 0.45, {0.005, 0.35, 0.05}, bass);
        // Keys: the chord broken into eighths, an octave up.
        for (std::size_t i = 0; i < arpeggio.size(); ++i) {
            const int idx = arpeggio[i];
            // For the C chord the steps 0, 1, 2, 3 give 60 + 12 = 72, 76, 79 and 60 + 24 = 84.
            const double n = (idx == 3 ? ch.tones[0] + 12 : ch.tones[static_cast<std::size_t>(idx)]) + 12;
            Note(tr, t0 + 0.5 * beat * static_cast<double>(i), 0.45, Midi(n), 0.2, {0.004, 0.28, 0.08}, keys);
        }
        co_yield 0;
        // Pad: the chord held under everything, two voices slightly apart for width.
        static constexpr std::array<double, 2> kDetunes{0.997, 1.003};
        for (double n : ch.tones) {
            for (double detune : kDetunes) {
                // The two voices lie 0.3% below and above the note, so they beat slowly: about 1.6
                // times a second at middle C. The extra 0.15 s lets one bar's release overlap the
                // next bar's attack, and takes the last bar's pad past the 16 s mark.
                Note(tr, t0, bar + 0.15, Midi(n) * detune, 0.06, {0.25, 4.0, 0.3}, pad);
            }
            co_yield 0;
        }
        // Drums: kick on 1 and 3, a clap on 2 and 4, hats on the eighths.
        for (int k = 0; k < 2; ++k) {
            const long first = tr.Index(t0 + 2.0 * beat * k);
            double phase = 0.0;
            for (long i = 0; i < std::lround(0.15 * tr.rate); ++i) {
                const double t = static_cast<double>(i) / tr.rate;
                // The kick's pitch drops from 120 Hz towards 50 Hz and is about 76 Hz after 0.03
                // s; the phase is summed because the pitch moves.
                phase += kTwoPi * (50.0 + 70.0 * std::exp(-t / 0.03)) / tr.rate;
                const double e =
                    std::min(1.0, t / 0.002) * std::exp(-t / 0.05) * std::min(1.0, (0.15 - t) / 0.02);
                tr.Add(first + i, std::sin(phase) * 0.55 * e);
            }
            // A new filter for each clap, so none carries over the ringing of the one before.
            BandPass clap(1500.0, 0.8, tr.rate);
            const long clapAt = tr.Index(t0 + beat + 2.0 * beat * k);
            for (long i = 0; i < std::lround(0.12 * tr.rate); ++i) {
                const double t = static_cast<double>(i) / tr.rate;
                const double e =
                    std::min(1.0, t / 0.001) * std::exp(-t / 0.035) * std::min(1.0, (0.12 - t) / 0.01);
                tr.Add(clapAt + i, clap.Run(noise.Next()) * 0.35 * e);
            }
        }
        for (int i = 0; i < 8; ++i) {
            OnePole hp(6000.0, tr.rate);
            const long at = tr.Index(t0 + 0.5 * beat * i);
            // Odd steps are the offbeats and sound louder.
            const double amp = i % 2 == 1 ? 0.09 : 0.06;
            for (long k = 0; k < std::lround(0.04 * tr.rate); ++k) {
                const double t = static_cast<double>(k) / tr.rate;
                const double e =
                    std::min(1.0, t / 0.0005) * std::exp(-t / 0.012) * std::min(1.0, (0.04 - t) / 0.005);
                tr.Add(at + k, hp.High(noise.Next()) * amp * e);
            }
        }
        co_yield 0;
    }
    // The tune, in beats from the start of its bar: (bar, beat, note, length in beats).
    struct Step {
        // Bars count from 0 and must stay below 8 to fall inside the loop; at and beats may be
        // fractions of a beat.
        int bar;
        double at;
        double note;
        double beats;
    };
    const Step tune[] = {
        {0, 0, 76, 1},   {0, 1, 79, 1},     {0, 2, 84, 1.5}, {0, 3.5, 81, 0.5},  //
        {1, 0, 79, 1.5}, {1, 1.5, 76, 0.5}, {1, 2, 74, 2},                       //
        {2, 0, 76, 1},   {2, 1, 72, 1},     {2, 2, 74, 1},   {2, 3, 76, 1},      //
        {3, 0, 77, 1.5}, {3, 1.5, 76, 0.5}, {3, 2, 72, 2},                       //
        {4, 0, 76, 1},   {4, 1, 79, 1},     {4, 2, 84, 1},   {4, 3, 86, 1},      //
        {5, 0, 83, 1.5}, {5, 1.5, 81, 0.5}, {5, 2, 79, 2},                       //
        {6, 0, 81, 1},   {6, 1, 79, 1},     {6, 2, 77, 1},   {6, 3, 76, 1},      //
        {7, 0, 74, 2},   {7, 2, 79, 1},     {7, 3, 74, 1},                       //
    };
    for (const Step& s : tune) {
        // Here bar is a bar's length in seconds and s.bar its index: {5, 1.5, 81, 0.5} starts at
        // 10 + 0.75 = 10.75 s and lasts 0.25 s.
        Note(tr, bar * s.bar + beat * s.at, beat * s.beats, Midi(s.note), 0.25, {0.01, 0.6, 0.1}, flute);
        co_yield 0;
    }
}

Pieces MakeAmbience(Track& tr) {
    Noise noise(0xA3B1u);
    const double seconds = static_cast<double>(tr.s.size()) / tr.rate;
    // Far traffic and the hum of the city: a deep rumble that swells and settles.
    OnePole lp1(350.0, tr.rate), lp2(350.0, tr.rate);
    std::vector<double> bed;
    for (Pieces p = LoopedNoise(bed, tr.s.size(), noise, [&](double x) { return lp2.Low(lp1.Low(x)); });
         p.Resume();) {
        co_yield 0;
    }
    for (std::size_t i = 0; i < bed.size(); ++i) {
        const double t = static_cast<double>(i) / tr.rate;
        // Two and five whole cycles over the clip, so the swell meets itself at the loop point; it
        // stays between 0.7 and 1.3.
        const double swell = 1.0 + 0.2 * std::sin(kTwoPi * 2.0 * t / seconds) +
                             0.1 * std::sin(kTwoPi * 5.0 * t / seconds + 1.0);
        tr.s[i] += bed[i] * 3.0 * swell;
        if (i % kPieceSamples == kPieceSamples - 1) {
            co_yield 0;
        }
    }
    // Passers-by talking: syllables of breathy noise shaped by two vowel formants, in
    // phrases and pauses, from a few voices at once.
    for (int voice = 0; voice < 6; ++voice) {
        // Each voice starts somewhere in the first 2 s and keeps its own pitch and loudness
        // throughout, so the six stay distinct.
        double t = noise.Range(0.0f, 2.0f);
        const double pitchShift = noise.Range(0.85f, 1.2f);
        const double level = noise.Range(0.04f, 0.1f);
        while (t < seconds) {
            const double phraseEnd = t + noise.Range(1.0f, 3.0f);
            // Only a syllable's start is tested, so the last one may run past the phrase's end,
            // and a phrase begun near the clip's end may run past that.
            while (t < phraseEnd) {
                const double len = noise.Range(0.08f, 0.25f);
                // Every syllable draws new formants, which makes a new vowel; the voice's shift
                // moves both formants alike. The filters start afresh while the shape below is
                // still near 0.
                BandPass f1(noise.Range(300.0f, 800.0f) * pitchShift, 6.0, tr.rate);
                BandPass f2(noise.Range(900.0f, 2000.0f) * pitchShift, 6.0, tr.rate);
                const long first = tr.Index(t);
                const long count = std::lround(len * tr.rate);
                for (long k = 0; k < count; ++k) {
                    const double shape =
                        std::sin(kTwoPi * 0.5 * static_cast<double>(k) / static_cast<double>(count));
                    const double x = noise.Next();
                    tr.Add(first + k, (f1.Run(x) + 0.6 * f2.Run(x)) * level * 4.0 * shape * shape);
                }
                t += len + noise.Range(0.02f, 0.1f);
            }
            t += noise.Range(0.5f, 2.0f);
            co_yield 0;
        }
    }
    // Two cars going by, their roar rising and fading away.
    static constexpr std::array<double, 2> kCars{1.5, 7.2};
    // The cars pass from 1.5 to 5.5 s and from 7.2 to 11.2 s, both within the 12 s loop.
    for (double at : kCars) {
        OnePole lp(450.0, tr.rate);
        const double len = 4.0;
        const long first = tr.Index(at);
        for (long k = 0; k < std::lround(len * tr.rate); ++k) {
            const double x = static_cast<double>(k) / (len * tr.rate);
            // The cubed half sine stays low for longer and peaks in the middle, at 3.5 s and 9.2
            // s.
            const double shape = std::pow(std::sin(kTwoPi * 0.5 * x), 3.0);
            tr.Add(first + k, lp.Low(noise.Next()) * 1.6 * shape);
            if (k % kPieceSamples == kPieceSamples - 1) {
                co_yield 0;
            }
        }
    }
    // A bicycle bell down the road.
    Note(tr, 9.3, 0.6, 2200.0, 0.04, {0.002, 0.15, 0.05}, {{1.0, 1.0}, {1.2, 0.6, 2.0}});
    // A second, softer strike 0.15 s after the first, over its tail.
    Note(tr, 9.45, 0.6, 2200.0, 0.035, {0.002, 0.15, 0.05}, {{1.0, 1.0}, {1.2, 0.6, 2.0}});
}

}  // namespace

// The list is built at the first call and kept, so the reference stays valid for later ones.
const std::vector<std::string>& SoundSynth::ClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const ClipInfo& c : kClips) {
            v.emplace_back(c.name);
        }
        return v;
    }();
    return names;
}

// An unknown name gives 0.
double SoundSynth::Length(std::string_view name) {
    const ClipInfo* c = Find(name);
    return c != nullptr ? c->seconds : 0.0;
}

// An unknown name counts as not looping.
bool SoundSynth::Loops(std::string_view name) {
    const ClipInfo* c = Find(name);
    return c != nullptr && c->loop;
}

namespace {
// The whole work of a clip: the short ones in one piece, the long loops in many.
Pieces MakeAny(Track& tr, std::string_view n) {
    if (n == "click") {
        MakeClick(tr);
    } else if (n == "purchase") {
        MakePurchase(tr);
    } else if (n == "research") {
        MakeResearch(tr);
    } else if (n == "dateChange") {
        MakeDateChange(tr);
    } else if (n == "questReward") {
        MakeQuestReward(tr);
    } else if (n == "titleTouch") {
        MakeTitleTouch(tr);
    } else {
        // Only the chosen generator is created. Any name not matched above ends up as the
        // ambience, so a new clip in kClips needs its own branch here.
        Pieces loop = n == "sizzle" ? MakeSizzle(tr) : n == "music" ? MakeMusic(tr) : MakeAmbience(tr);
        while (loop.Resume()) {
            co_yield 0;
        }
    }
}

// The clip made and scaled to its own loudness, which also keeps every sample inside the
// 16-bit range.
Pieces MakeClip(Track& tr, const ClipInfo& info, SoundSynth::Clip& out) {
    for (Pieces p = MakeAny(tr, info.name); p.Resume();) {
        co_yield 0;
    }
    double peak = 0.0;
    // The peak can be known only when every layer is in, so scaling has to wait for the whole
    // track.
    for (double v : tr.s) {
        peak = std::max(peak, std::fabs(v));
    }
    co_yield 0;
    // A silent track gets gain 0 instead of a division by zero. With a peak of 2.2 the click's
    // gain is 0.55 / 2.2 = 0.25, and its loudest sample becomes 0.55 * 32767, rounded to 18022.
    const double gain = peak > 0.0 ? info.peak / peak : 0.0;
    out.loop = info.loop;
    out.samples.reserve(tr.s.size());
    for (std::size_t i = 0; i < tr.s.size(); ++i) {
        out.samples.push_back(static_cast<std::int16_t>(std::lround(tr.s[i] * gain * 32767.0)));
        // Scaling is light work, so it pauses only every 131072 samples.
        if (i % (4 * kPieceSamples) == 4 * kPieceSamples - 1) {
            co_yield 0;
        }
    }
}

}  // namespace

// Holds everything one clip needs while it is being made. The coroutine keeps references to track
// and clip, so a Work must stay at one address; it is made on the heap, and moving a Maker leaves
// it where it is.
struct SoundSynth::Maker::Work {
    Work(const ClipInfo& info, int sampleRate)
        : track(info.seconds, sampleRate, info.loop), pieces(MakeClip(track, info, clip)) {}

    Track track;
    Clip clip;
    // Members are built in this order and destroyed in reverse, so the coroutine begins after the
    // track and clip exist and goes before them.
    Pieces pieces;  // after what it writes
    bool done = false;
};

// An unknown name or a sample rate out of range leaves no work: Step then reports done at once and
// Take gives nothing.
SoundSynth::Maker::Maker(std::string_view name, int sampleRate) {
    if (const ClipInfo* info = Find(name);
        info != nullptr && sampleRate >= kMinSampleRate && sampleRate <= kMaxSampleRate) {
        work_ = std::make_unique<Work>(*info, sampleRate);
    }
}

SoundSynth::Maker::Maker(Maker&&) noexcept = default;
// Defaulted here, not in the header, because destroying the pointer needs the full definition of
// Work.
SoundSynth::Maker::~Maker() = default;

// Returns true when there is nothing left to do. The clock is read only after a piece, so even a
// budget of 0 makes progress, and a call may overrun its budget by one piece.
bool SoundSynth::Maker::Step(double milliseconds) {
    if (work_ == nullptr) {
        return true;
    }
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(milliseconds);
    while (!work_->done) {
        work_->done = !work_->pieces.Resume();
        if (std::chrono::steady_clock::now() >= end) {
            break;
        }
    }
    return work_->done;
}

std::optional<SoundSynth::Clip> SoundSynth::Maker::Take() {
    if (work_ == nullptr || !work_->done) {
        return std::nullopt;
    }
    Clip clip = std::move(work_->clip);
    // Frees the track and the coroutine, so a second Take gives nothing; the clip has to be moved
    // out first.
    work_.reset();
    return clip;
}

std::optional<SoundSynth::Clip> SoundSynth::Make(std::string_view name, int sampleRate) {
    Maker maker(name, sampleRate);
    // An end time at infinity is never reached, so this one call runs the work to its end.
    maker.Step(std::numeric_limits<double>::infinity());
    return maker.Take();
}

}  // namespace fry
