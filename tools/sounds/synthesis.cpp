#include "synthesis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/seeded.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

size_t Frames(double seconds) { return static_cast<size_t>(seconds * SampleRate); }
double TimeOf(size_t frame) { return static_cast<double>(frame) / SampleRate; }

Samples Noise(double seconds, Seeded &rng) {
    Samples out(Frames(seconds));
    for (double &s : out) s = rng.Between(-1.0, 1.0);
    return out;
}

// Constant-peak band-pass biquad: the colour of crowds, breath and vowels.
void BandPass(Samples &signal, double centreHz, double q) {
    const double w0 = 2 * Pi * centreHz / SampleRate;
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha, a1 = -2 * std::cos(w0), a2 = 1 - alpha;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double &s : signal) {
        const double y = (alpha * s - alpha * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1, x1 = s, y2 = y1, y1 = y;
        s = y;
    }
}

void LowPass(Samples &signal, double cutoffHz) {
    const double a = 1 - std::exp(-2 * Pi * cutoffHz / SampleRate);
    double y = 0;
    for (double &s : signal) s = (y += a * (s - y));
}

// Raised-cosine fade in over `attack` seconds and out over the last `release` seconds.
void Fade(Samples &signal, double attack, double release) {
    const double length = TimeOf(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        const double t = TimeOf(i);
        double gain = 1;
        if (t < attack) gain *= 0.5 - 0.5 * std::cos(Pi * t / attack);
        if (t > length - release) gain *= 0.5 - 0.5 * std::cos(Pi * (length - t) / release);
        signal[i] *= gain;
    }
}

void MixInto(Samples &target, const Samples &source, double atSeconds, double gain) {
    const size_t start = Frames(atSeconds);
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0);
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += gain * source[i];
}

void Normalise(Samples &signal, double peak) {
    double highest = 0;
    for (double s : signal) highest = std::max(highest, std::abs(s));
    if (highest > 0)
        for (double &s : signal) s *= peak / highest;
}

// A slow random wobble around 1, so that a crowd breathes instead of hissing evenly.
Samples Wobble(double seconds, double depth, Seeded &rng) {
    const double f1 = rng.Between(0.4, 1.5), f2 = rng.Between(1.5, 3.5);
    const double p1 = rng.Between(0, 2 * Pi), p2 = rng.Between(0, 2 * Pi);
    Samples out(Frames(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        out[i] = 1 + depth * (0.6 * std::sin(2 * Pi * f1 * t + p1) + 0.4 * std::sin(2 * Pi * f2 * t + p2));
    }
    return out;
}

// Many voices on one vowel: buzzing tones between lowHz and highHz, gliding by `glide` (end pitch over
// start pitch) and shaped by two formants.
struct Vowel {
    double firstHz, secondHz;
};

Samples Voices(double seconds, int count, double lowHz, double highHz, double glide, Vowel vowel,
               Seeded &rng) {
    Samples buzz(Frames(seconds), 0.0);
    for (int v = 0; v < count; ++v) {
        const double base = rng.Between(lowHz, highHz);
        const double vibrato = rng.Between(4.0, 7.0);
        double phase = rng.Unit();
        const Samples level = Wobble(seconds, 0.35, rng);
        for (size_t i = 0; i < buzz.size(); ++i) {
            const double t = TimeOf(i);
            const double f = base * std::pow(glide, t / seconds) * (1 + 0.01 * std::sin(2 * Pi * vibrato * t));
            phase += f / SampleRate;
            phase -= std::floor(phase);
            buzz[i] += level[i] * (2 * phase - 1);
        }
    }
    Samples first = buzz, second = buzz;
    BandPass(first, vowel.firstHz, 3);
    BandPass(second, vowel.secondHz, 4);
    for (size_t i = 0; i < buzz.size(); ++i) buzz[i] = (first[i] + 0.6 * second[i]) / count;
    return buzz;
}

// The roar of a stand: noise in five bands, each breathing on its own, plus shouting voices.
Samples CrowdRoar(double seconds, double brightness, Seeded &rng) {
    const double centres[] = {350, 650, 1100, 1800, 2900};
    const double gains[] = {1.0, 0.9, 0.7, 0.45, 0.3 * brightness};
    Samples roar(Frames(seconds), 0.0);
    for (int band = 0; band < 5; ++band) {
        Samples layer = Noise(seconds, rng);
        BandPass(layer, centres[band], 1.2);
        const Samples level = Wobble(seconds, 0.25, rng);
        for (size_t i = 0; i < roar.size(); ++i) roar[i] += gains[band] * level[i] * layer[i];
    }
    MixInto(roar, Voices(seconds, 24, 180, 420, 1.15, {700, 1200}, rng), 0, 2.5 * brightness);
    LowPass(roar, 2500 + 2500 * brightness);
    return roar;
}

// A referee's pea whistle: a tone near `pitchHz` trilled by the pea, with breath noise.
Samples Whistle(double seconds, double pitchHz, bool sharp, Seeded &rng) {
    Samples out(Frames(seconds));
    Samples breath = Noise(seconds, rng);
    BandPass(breath, pitchHz, 6);
    const double trill = rng.Between(28, 34);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        const double pea = std::sin(2 * Pi * trill * t);
        phase += pitchHz * (1 + 0.02 * pea + 0.008 * std::sin(2 * Pi * 5 * t)) / SampleRate;
        const double angle = 2 * Pi * phase;
        const double tone = std::sin(angle) + 0.25 * std::sin(2 * angle) + 0.08 * std::sin(3 * angle);
        out[i] = (1 - 0.4 * (0.5 + 0.5 * pea)) * tone + 0.5 * breath[i];
    }
    Fade(out, sharp ? 0.006 : 0.03, 0.05);
    return out;
}

// A body hitting the ground: a falling low tone and a short scuff.
Samples Thud(Seeded &rng) {
    const double seconds = 0.35;
    Samples out(Frames(seconds));
    Samples scuff = Noise(seconds, rng);
    LowPass(scuff, 900);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(i);
        phase += (45 + 45 * std::exp(-t / 0.05)) / SampleRate;
        out[i] = std::exp(-t / 0.09) * std::sin(2 * Pi * phase) + 2.5 * std::exp(-t / 0.012) * scuff[i];
    }
    return out;
}

// The crowd's "ooh": voices on an o vowel, falling in pitch, over a soft murmur.
Samples Groan(double seconds, double glide, Seeded &rng) {
    Samples out = Voices(seconds, 20, 150, 320, glide, {450, 850}, rng);
    Samples murmur = Noise(seconds, rng);
    BandPass(murmur, 500, 1.5);
    MixInto(out, murmur, 0, 0.08);
    return out;
}

Samples HomeGoal() {
    Seeded rng(HashName("gol1"));
    Samples out = CrowdRoar(2.8, 1.0, rng);
    Fade(out, 0.35, 0.9);
    Normalise(out, 0.85);
    return out;
}

// A goal against the coach's side: the away fans cheer far off while the home stands groan.
Samples AwayGoal() {
    Seeded rng(HashName("goladv"));
    Samples out = CrowdRoar(2.2, 0.3, rng);
    Fade(out, 0.25, 0.8);
    Samples groan = Groan(1.8, 0.8, rng);
    Fade(groan, 0.1, 0.6);
    MixInto(out, groan, 0.1, 3.0);
    Normalise(out, 0.5);
    return out;
}

// Full time: two short blasts and a long one.
Samples FullTime() {
    Seeded rng(HashName("fimjogo"));
    Samples out;
    MixInto(out, Whistle(0.28, 2900, false, rng), 0.0, 1.0);
    MixInto(out, Whistle(0.28, 2900, false, rng), 0.45, 1.0);
    MixInto(out, Whistle(1.0, 2850, false, rng), 0.9, 1.0);
    MixInto(out, Samples(Frames(0.15), 0.0), 1.9, 0.0);
    Normalise(out, 0.8);
    return out;
}

Samples HalfTime() {
    Seeded rng(HashName("intervalo"));
    Samples out;
    MixInto(out, Whistle(1.3, 2850, false, rng), 0.0, 1.0);
    MixInto(out, Samples(Frames(0.2), 0.0), 1.3, 0.0);
    Normalise(out, 0.8);
    return out;
}

// A penalty: one sharp blast, then the crowd's murmur rises.
Samples Penalty() {
    Seeded rng(HashName("penalty"));
    Samples out;
    Samples murmur = CrowdRoar(1.0, 0.4, rng);
    Fade(murmur, 0.5, 0.3);
    MixInto(out, Whistle(0.45, 3100, true, rng), 0.0, 1.0);
    MixInto(out, murmur, 0.35, 0.8);
    Normalise(out, 0.85);
    return out;
}

// A sending-off: two sharp blasts and boos.
Samples SendingOff() {
    Seeded rng(HashName("expulsao"));
    Samples out;
    Samples boos = Voices(1.3, 24, 110, 170, 0.9, {350, 700}, rng);
    Fade(boos, 0.3, 0.4);
    MixInto(out, Whistle(0.3, 3100, true, rng), 0.0, 1.0);
    MixInto(out, Whistle(0.3, 3100, true, rng), 0.4, 1.0);
    MixInto(out, boos, 0.5, 6.0);
    Normalise(out, 0.85);
    return out;
}

// An injury: a knock on the ground and the crowd's sympathetic groan.
Samples Injury() {
    Seeded rng(HashName("contusao"));
    Samples out;
    Samples groan = Groan(1.1, 0.75, rng);
    Fade(groan, 0.15, 0.5);
    MixInto(out, Thud(rng), 0.05, 1.0);
    MixInto(out, groan, 0.15, 4.0);
    Normalise(out, 0.8);
    return out;
}

}  // namespace

const std::vector<SoundRecipe> &MatchSounds() {
    static const std::vector<SoundRecipe> sounds = {
        {"gol1.wav", HomeGoal},      {"goladv.wav", AwayGoal},     {"fimjogo.wav", FullTime},
        {"penalty.wav", Penalty},    {"contusao.wav", Injury},     {"intervalo.wav", HalfTime},
        {"expulsao.wav", SendingOff},
    };
    return sounds;
}
