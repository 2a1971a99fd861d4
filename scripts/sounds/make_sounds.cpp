// Writes the built-in sounds into resources/ as WAV files (16-bit PCM, mono,
// 22050 Hz). Every sound is a tone the project makes itself from sine waves
// with a short attack and a decaying tail, so nothing clicks. The output is
// the same on every run; run this again after changing a sound:
//
//   g++ -std=c++20 -O2 scripts/sounds/make_sounds.cpp -o /tmp/make_sounds && /tmp/make_sounds resources
//
// The names are the ones the sound settings use: "contract" (an order was
// dealt), "alert" (a price alert), the three extra sounds "zou01",
// "se02-a" and "se03-a", and the sound settings' background track
// "JOY_OF_LIFE" (a short tune of its own that loops cleanly).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <iterator>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Note
{
    double start;     // seconds from the sound's start
    double length;    // seconds
    double frequency; // Hz at the start
    double endFrequency; // Hz at the end (a glide when it differs)
    double level;     // 0 to 1
    double decay;     // tail: e-folding time in seconds
};

// Harmonic weights of the timbre (1st, 2nd, 3rd ... partial).
using Timbre = std::vector<double>;

std::vector<double> render(const std::vector<Note> &notes, const Timbre &timbre, double total)
{
    std::vector<double> out(static_cast<size_t>(total * kRate), 0.0);
    for (const Note &n : notes) {
        const size_t first = static_cast<size_t>(n.start * kRate);
        const size_t count = static_cast<size_t>(n.length * kRate);
        double phase = 0.0;
        for (size_t i = 0; i < count && first + i < out.size(); ++i) {
            const double t = double(i) / kRate;
            const double f = n.frequency + (n.endFrequency - n.frequency) * (t / n.length);
            phase += 2.0 * kPi * f / kRate;
            const double attack = std::min(1.0, t / 0.005);
            const double release = std::min(1.0, (n.length - t) / 0.01);
            const double envelope = attack * release * std::exp(-t / n.decay);
            double v = 0.0;
            for (size_t h = 0; h < timbre.size(); ++h)
                v += timbre[h] * std::sin(phase * double(h + 1));
            out[first + i] += n.level * envelope * v;
        }
    }
    return out;
}

void put16(std::string &s, uint16_t v)
{
    s.push_back(char(v & 0xff));
    s.push_back(char(v >> 8));
}

void put32(std::string &s, uint32_t v)
{
    put16(s, uint16_t(v & 0xffff));
    put16(s, uint16_t(v >> 16));
}

bool writeWav(const std::string &path, const std::vector<double> &samples)
{
    double peak = 0.0;
    for (double v : samples)
        peak = std::max(peak, std::fabs(v));
    const double scale = peak > 0 ? 0.7 / peak : 0.0; // about -3 dB below full scale
    std::string data;
    for (double v : samples)
        put16(data, uint16_t(int16_t(std::lround(v * scale * 32767.0))));
    std::string file = "RIFF";
    put32(file, uint32_t(36 + data.size()));
    file += "WAVEfmt ";
    put32(file, 16);
    put16(file, 1);               // PCM
    put16(file, 1);               // mono
    put32(file, kRate);
    put32(file, kRate * 2);       // bytes per second
    put16(file, 2);               // block align
    put16(file, 16);              // bits per sample
    file += "data";
    put32(file, uint32_t(data.size()));
    file += data;
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const Timbre bell{1.0, 0.35, 0.15, 0.05};
    const Timbre soft{1.0, 0.2};
    const Timbre bright{1.0, 0.5, 0.3, 0.2, 0.1};
    struct Sound
    {
        const char *name;
        std::vector<Note> notes;
        Timbre timbre;
        double total;
    };
    const std::vector<Sound> sounds = {
        // Two rising bell notes: an order was dealt.
        {"contract", {{0.00, 0.30, 880, 880, 1.0, 0.12}, {0.12, 0.45, 1318.5, 1318.5, 1.0, 0.16}}, bell, 0.60},
        // Three short, even beeps: a price alert.
        {"alert",
         {{0.00, 0.12, 1046.5, 1046.5, 1.0, 0.5}, {0.18, 0.12, 1046.5, 1046.5, 1.0, 0.5},
          {0.36, 0.12, 1046.5, 1046.5, 1.0, 0.5}},
         bright, 0.55},
        // A short falling glide.
        {"zou01", {{0.00, 0.30, 1400, 500, 1.0, 0.2}}, soft, 0.32},
        // One bright bell stroke.
        {"se02-a", {{0.00, 0.35, 1568, 1568, 1.0, 0.09}}, bell, 0.38},
        // A rising three-note figure.
        {"se03-a",
         {{0.00, 0.14, 659.3, 659.3, 1.0, 0.2}, {0.10, 0.14, 784, 784, 1.0, 0.2}, {0.20, 0.28, 1046.5, 1046.5, 1.0, 0.14}},
         soft, 0.50},
    };
    // The background track: a melody over a bass line, C, G, A minor and F,
    // at 100 beats a minute, twelve seconds that join end to start.
    std::vector<Note> track;
    {
        const double beat = 0.6;
        const double roots[] = {130.81, 98.00, 110.00, 87.31}; // C3 G2 A2 F2
        // Melody steps in eighths, as semitones above C5 (-100 a rest).
        const int melody[] = {0, 4, 7, 4, 12, 7, 4, 7, -1, 2, 7, 2, 11, 7, 2, 7,  -3, 0, 4, 0,
                              9, 4, 0, 4, -7, 0, 5, 0, 9,  5, 4, 2, 0,  4, 7, 12, 7,  4, 2, -100};
        for (int bar = 0; bar < 5; ++bar) {
            const double root = roots[bar % 4];
            for (int b = 0; b < 4; ++b)
                track.push_back({(bar * 4 + b) * beat, beat * 0.95, root, root, 0.55, 0.5});
        }
        for (int i = 0; i < int(std::size(melody)); ++i) {
            if (melody[i] == -100)
                continue;
            const double f = 523.25 * std::pow(2.0, melody[i] / 12.0);
            track.push_back({i * beat / 2, beat / 2 * 0.9, f, f, 0.45, 0.35});
        }
    }
    int failures = 0;
    if (!writeWav(dir + "/JOY_OF_LIFE.wav", render(track, soft, 12.0))) {
        std::fprintf(stderr, "cannot write the track\n");
        ++failures;
    }
    for (const Sound &s : sounds) {
        const std::string path = dir + "/" + s.name + ".wav";
        if (!writeWav(path, render(s.notes, s.timbre, s.total))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
