// Synthesises the two navigation-bar sounds of Quillmark at build time:
//   ALBSlide.wav  a short, soft slide (filtered noise sweeping upward), played on a group switch;
//   3dbink.wav    a short click/blink (a falling sine chirp), played when an item is chosen.
// Both are 16-bit PCM mono WAV files at 22050 Hz with a modest level and short fades at both
// ends, so they start and stop without an audible click. Standard C++ only; the output is the
// same on every run (the noise comes from a fixed-seed generator).
//
// Usage: make_sounds OUTPUT_DIRECTORY

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;

// Writes `value` as `bytes` little-endian bytes.
void PutLE(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

bool WriteWav(const std::string& path, const std::vector<double>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    PutLE(out, 36 + data_bytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    PutLE(out, 16, 4);               // size of the fmt chunk
    PutLE(out, 1, 2);                // PCM
    PutLE(out, 1, 2);                // mono
    PutLE(out, kSampleRate, 4);      // sample rate
    PutLE(out, kSampleRate * 2, 4);  // byte rate
    PutLE(out, 2, 2);                // block align
    PutLE(out, 16, 2);               // bits per sample
    out.write("data", 4);
    PutLE(out, data_bytes, 4);
    for (double s : samples) {
        const double clamped = std::clamp(s, -1.0, 1.0);
        const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
        PutLE(out, static_cast<std::uint16_t>(v), 2);
    }
    return static_cast<bool>(out);
}

// Raised-cosine fade in over `in_s` seconds and fade out over `out_s` seconds.
void ApplyFades(std::vector<double>& samples, double in_s, double out_s) {
    const auto n = samples.size();
    const auto fade_in = static_cast<std::size_t>(in_s * kSampleRate);
    const auto fade_out = static_cast<std::size_t>(out_s * kSampleRate);
    for (std::size_t i = 0; i < n; ++i) {
        double g = 1.0;
        if (i < fade_in) {
            g *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                      static_cast<double>(fade_in));
        }
        if (i + fade_out >= n) {
            const double k = static_cast<double>(n - 1 - i) / static_cast<double>(fade_out);
            g *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::min(k, 1.0));
        }
        samples[i] *= g;
    }
}

// Scales the samples so that the largest magnitude is `peak`.
void Normalise(std::vector<double>& samples, double peak) {
    double max_abs = 0.0;
    for (double s : samples)
        max_abs = std::max(max_abs, std::abs(s));
    if (max_abs <= 0.0) return;
    for (double& s : samples)
        s *= peak / max_abs;
}

// A soft whoosh: white noise through two one-pole low-pass stages whose cutoff sweeps
// from 300 Hz up to 3 kHz and back a little, under a smooth bell-shaped envelope.
std::vector<double> MakeSlide() {
    const double duration = 0.20;
    const auto n = static_cast<std::size_t>(duration * kSampleRate);
    std::vector<double> samples(n);
    std::uint32_t seed = 0x51A7E5u;
    double lp1 = 0.0;
    double lp2 = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
        const double t = static_cast<double>(i) / static_cast<double>(n);
        const double cutoff = 300.0 + 2700.0 * std::sin(std::numbers::pi * 0.8 * t);
        const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kSampleRate);
        lp1 += a * (noise - lp1);
        lp2 += a * (lp1 - lp2);
        const double envelope = std::pow(std::sin(std::numbers::pi * t), 1.5);
        samples[i] = lp2 * envelope;
    }
    Normalise(samples, 0.30);
    ApplyFades(samples, 0.010, 0.020);
    return samples;
}

// A short blink: a sine chirp falling from 1900 Hz to 1300 Hz with a fast exponential
// decay and a touch of its octave for brightness.
std::vector<double> MakeBlink() {
    const double duration = 0.08;
    const auto n = static_cast<std::size_t>(duration * kSampleRate);
    std::vector<double> samples(n);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double frequency = 1300.0 + 600.0 * std::exp(-t / 0.015);
        phase += 2.0 * std::numbers::pi * frequency / kSampleRate;
        const double envelope = std::exp(-t / 0.018);
        samples[i] = envelope * (std::sin(phase) + 0.25 * std::sin(2.0 * phase));
    }
    Normalise(samples, 0.35);
    ApplyFades(samples, 0.002, 0.010);
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    if (!WriteWav(dir + "/ALBSlide.wav", MakeSlide())) {
        std::fprintf(stderr, "make_sounds: cannot write %s/ALBSlide.wav\n", dir.c_str());
        ok = false;
    }
    if (!WriteWav(dir + "/3dbink.wav", MakeBlink())) {
        std::fprintf(stderr, "make_sounds: cannot write %s/3dbink.wav\n", dir.c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}
