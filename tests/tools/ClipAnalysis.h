#pragma once
#include <string>
#include <vector>

// Measurements of a clip as a listener would judge it: how loud, how long, where its energy
// sits in the spectrum, how it moves in time and in pitch.
namespace medal::testing {

struct Clip {
    int rate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<std::vector<float>> channel;   // one sample vector per channel
    std::vector<float> mono;                   // average of the channels
    double seconds() const { return rate > 0 ? static_cast<double>(mono.size()) / rate : 0.0; }
};

// Reads a WAV file through SDL's own reader, so the files are checked by a second decoder.
bool LoadClip(const std::string& path, Clip& clip, std::string& error);

// Frames [begin, end) of a clip as a clip of its own.
Clip Slice(const Clip& clip, std::size_t begin, std::size_t end);

double Rms(const std::vector<float>& x, std::size_t begin, std::size_t end);
double Peak(const std::vector<float>& x);

// A fingerprint for telling effects apart: the share of energy in log-spaced bands (in tens of
// dB), the loudness contour over the clip's length, and its length. Near-copies land close.
std::vector<double> Fingerprint(const Clip& clip);
// A fingerprint for telling pieces of music apart: the band shares, the share of each of the
// twelve pitch classes (key and mode), and the groove (how onsets repeat over time).
std::vector<double> MusicFingerprint(const Clip& clip);
// The strongest beat period between 0.3 and 1.2 s, from the autocorrelation of onsets.
double BeatPeriod(const Clip& clip);
double Distance(const std::vector<double>& a, const std::vector<double>& b);

// Spectral centroid of the whole clip, Hz.
double Centroid(const Clip& clip);

// How the strongest pitch moves, as a straight-line fit of octaves against seconds over the
// clip's louder frames: positive rises, negative falls.
double PitchSlope(const Clip& clip);

// The largest sample-to-sample bend (second difference) across the loop point, as a multiple
// of the 99.9th percentile of bends inside the clip, worst channel. Below 1 is seamless.
double SeamBend(const Clip& clip);

}  // namespace medal::testing
