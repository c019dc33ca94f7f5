/*
 * Measures sound clips so that tests can compare them as lists of numbers. LoadClip turns a 16-bit
 * WAV file into one list of samples per channel and a mono mix; the spectral measures read the
 * mix, while SeamBend reads the channels. PowerSpectrum windows one frame and runs Fft on it, and
 * the band, chroma, onset, centroid and pitch measures build on its result. Fingerprint and
 * MusicFingerprint scale their values so that Distance can add them up, and two prints compare
 * only when the same function made them.
 */
#include "ClipAnalysis.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>

namespace medal::testing {

namespace {

constexpr double kPi = 3.141592653589793;
// Has to be a power of two for Fft. At 44100 Hz one bin is 44100 / 2048, about 21.5 Hz, wide.
constexpr std::size_t kFrame = 2048;
constexpr double kLowestBandHz = 60.0;
constexpr double kHighestBandHz = 10000.0;   // below the music's Nyquist, so both kinds compare
constexpr int kBands = 24;
constexpr int kContourSegments = 20;
constexpr double kFloorDb = -60.0;

// Transforms in place and works only for a size that is a power of two. The first loop puts the
// input into bit-reversed order, and the second joins transforms of length 1 into 2, 4, 8 and so
// on up to n.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        // Adds one to j with its bits read backwards, so j is the mirror of i. For n = 8, i = 1
        // gives j = 4 and i = 3 gives j = 6.
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Each pair comes up twice, once from either side. Swapping only when i is the smaller
        // keeps the second visit from undoing the first.
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * kPi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> u = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> even = a[i + k];
                const std::complex<double> odd = a[i + k + len / 2] * u;
                a[i + k] = even + odd;
                a[i + k + len / 2] = even - odd;
                u *= w;
            }
        }
    }
}

// Power spectrum of one Hann-windowed frame starting at `begin` (zero past the end).
std::vector<double> PowerSpectrum(const std::vector<float>& x, std::size_t begin) {
    std::vector<std::complex<double>> a(kFrame);
    for (std::size_t i = 0; i < kFrame; ++i) {
        // The window fades the frame out at both ends. Cut off hard, a steady tone would smear
        // over many bins.
        const double w = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i) / kFrame);
        a[i] = begin + i < x.size() ? x[begin + i] * w : 0.0;
    }
    Fft(a);
    // The input is real, so the upper half of the transform mirrors the lower and is dropped.
    std::vector<double> power(kFrame / 2);
    for (std::size_t k = 0; k < power.size(); ++k) power[k] = std::norm(a[k]);
    return power;
}

// Gives about 400 frames for a long clip and never steps less than 256 samples. One second at
// 44100 Hz gets the minimum of 256, while a minute gets 6615, which is longer than a frame, so
// parts of a long clip are skipped.
std::size_t Hop(const Clip& clip) { return std::max<std::size_t>(256, clip.mono.size() / 400); }

// Takes a ratio of powers, not of amplitudes: 0.01 gives -20. Zero is lifted to 1e-12 before the
// logarithm and ends at the floor of -60.
double ToDb(double ratio) { return std::max(kFloorDb, 10.0 * std::log10(std::max(ratio, 1e-12))); }

}  // namespace

// On failure returns false and puts the reason into error. Once SDL has loaded the file the buffer
// belongs to this function, so each way out after that frees it.
bool LoadClip(const std::string& path, Clip& clip, std::string& error) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) {
        error = SDL_GetError();
        return false;
    }
    // Set before the format check, so a clip refused for its format still tells its rate, channels
    // and sample size.
    clip.rate = spec.freq;
    clip.channels = spec.channels;
    clip.bitsPerSample = SDL_AUDIO_BITSIZE(spec.format);
    if (spec.format != AUDIO_S16LSB || spec.channels < 1) {
        SDL_FreeWAV(buffer);
        error = "not 16-bit PCM";
        return false;
    }
    // Two bytes per sample and channel. The division drops an incomplete frame at the end.
    const std::size_t frames = bytes / (2u * spec.channels);
    clip.channel.assign(spec.channels, std::vector<float>(frames));
    clip.mono.assign(frames, 0.0f);
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < spec.channels; ++c) {
            std::int16_t s;
            // Copied byte by byte because the buffer carries no promise of alignment for 16-bit
            // values.
            std::memcpy(&s, buffer + 2 * (i * spec.channels + c), 2);
            const float v = s / 32768.0f;
            clip.channel[c][i] = v;
            // The mix is the mean of the channels, so it stays within the range of a single one.
            clip.mono[i] += v / spec.channels;
        }
    }
    SDL_FreeWAV(buffer);
    return true;
}

Clip Slice(const Clip& clip, std::size_t begin, std::size_t end) {
    Clip part = clip;
    // The end is clamped first and the begin to that end, so a range past the clip or turned round
    // gives an empty slice and not a bad iterator.
    end = std::min(end, clip.mono.size());
    begin = std::min(begin, end);
    const auto b = static_cast<long>(begin), e = static_cast<long>(end);
    part.mono.assign(clip.mono.begin() + b, clip.mono.begin() + e);
    for (std::size_t c = 0; c < clip.channel.size(); ++c)
        part.channel[c].assign(clip.channel[c].begin() + b, clip.channel[c].begin() + e);
    return part;
}

double Rms(const std::vector<float>& x, std::size_t begin, std::size_t end) {
    end = std::min(end, x.size());
    if (begin >= end) return 0.0;
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(end - begin));
}

double Peak(const std::vector<float>& x) {
    double peak = 0.0;
    for (float v : x) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    return peak;
}

namespace {

std::vector<double> BandShares(const Clip& clip) {
    std::vector<double> bands(kBands, 0.0);
    const double binHz = static_cast<double>(clip.rate) / kFrame;
    const std::size_t hop = Hop(clip);
    for (std::size_t begin = 0; begin < clip.mono.size(); begin += hop) {
        const std::vector<double> power = PowerSpectrum(clip.mono, begin);
        // Bin 0 is the constant offset of the signal, not a sound, so it is left out here and in
        // the other measures.
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double hz = k * binHz;
            if (hz < kLowestBandHz || hz >= kHighestBandHz) continue;
            // Position on a logarithmic scale: 600 Hz gives 24 * ln(10) / ln(166.7) = 10.8 and so
            // band 10. The range check above keeps the result between 0 and 23.
            const int band = static_cast<int>(kBands * std::log(hz / kLowestBandHz) / std::log(kHighestBandHz / kLowestBandHz));
            bands[static_cast<std::size_t>(band)] += power[k];
        }
    }
    double total = 0.0;
    for (double b : bands) total += b;
    std::vector<double> shares;
    // Shares of the total make the result independent of loudness. Half the energy is -3 dB and is
    // stored as -0.3; an empty band or a silent clip gives -6.
    for (double b : bands) shares.push_back(ToDb(total > 0.0 ? b / total : 0.0) / 10.0);
    return shares;
}

}  // namespace

std::vector<double> Fingerprint(const Clip& clip) {
    std::vector<double> print = BandShares(clip);
    std::vector<double> contour(kContourSegments, 0.0);
    const std::size_t n = clip.mono.size();
    // Multiplying before dividing makes the segments meet without gaps when the length is no
    // multiple of 20: 50 samples split at 0, 2, 5, 7, 10 and so on.
    for (int s = 0; s < kContourSegments; ++s)
        contour[static_cast<std::size_t>(s)] = Rms(clip.mono, n * s / kContourSegments, n * (s + 1) / kContourSegments);
    const double loudest = *std::max_element(contour.begin(), contour.end());
    // Squared because ToDb expects powers. The loudest segment gives 0, and one with half its
    // level gives about -0.6.
    for (double c : contour) print.push_back(ToDb(loudest > 0.0 ? (c * c) / (loudest * loudest) : 0.0) / 10.0);

    // Twice as long a clip moves this entry by 2, as much as a change of 20 dB in one band. The
    // lower limit of a millisecond keeps the logarithm finite for an empty clip.
    print.push_back(2.0 * std::log2(std::max(clip.seconds(), 1e-3)));
    return print;
}

namespace {

// Onset strength per frame of kOnsetHop samples: how much louder each band got since the last.
constexpr std::size_t kOnsetHop = 1024;

std::vector<double> Onsets(const Clip& clip) {
    std::vector<double> onsets;
    std::vector<double> previous;
    // Only full frames are used, so a clip no longer than one frame has no onsets at all.
    for (std::size_t begin = 0; begin + kFrame < clip.mono.size(); begin += kOnsetHop) {
        const std::vector<double> power = PowerSpectrum(clip.mono, begin);
        // The small start value keeps the logarithm of a silent band finite.
        std::vector<double> bands(kBands, 1e-9);
        // Equal widths in hertz here, about 43 bins each, not the pitch-spaced bands of
        // BandShares.
        for (std::size_t k = 1; k < power.size(); ++k) bands[std::min<std::size_t>(kBands - 1, k * kBands / power.size())] += power[k];
        double rise = 0.0;
        // Only bands that got louder count, so a note dying away does not hide one that begins.
        // The first frame has nothing before it and gives 0.
        for (std::size_t b = 0; b < bands.size() && !previous.empty(); ++b)
            rise += std::max(0.0, std::log10(bands[b]) - std::log10(previous[b]));
        onsets.push_back(rise);
        previous = bands;
    }
    return onsets;
}

double Autocorrelation(const std::vector<double>& x, std::size_t lag) {
    if (lag >= x.size()) return 0.0;
    double score = 0.0;
    for (std::size_t i = lag; i < x.size(); ++i) score += x[i] * x[i - lag];
    // Divides by the number of products, so longer delays are not marked down for having fewer of
    // them.
    return score / static_cast<double>(x.size() - lag);
}

}  // namespace

double BeatPeriod(const Clip& clip) {
    const std::vector<double> onsets = Onsets(clip);
    const double framesPerSecond = static_cast<double>(clip.rate) / kOnsetHop;
    double bestScore = -1.0, bestLag = 0.0;
    // Tries periods from 0.3 to 1.2 s, which is 200 down to 50 beats a minute. At 44100 Hz there
    // are about 43 onset frames a second, so the lags run from 12 to 51 and the answer is exact to
    // about 23 ms.
    for (auto lag = static_cast<std::size_t>(0.3 * framesPerSecond); lag <= static_cast<std::size_t>(1.2 * framesPerSecond); ++lag) {
        const double score = Autocorrelation(onsets, lag);
        // The strict comparison keeps the shortest of equal lags. In a silent clip every score is
        // 0, so the result is the shortest period and not zero.
        if (score > bestScore) {
            bestScore = score;
            bestLag = static_cast<double>(lag);
        }
    }
    return bestLag / framesPerSecond;
}

std::vector<double> MusicFingerprint(const Clip& clip) {
    std::vector<double> print = BandShares(clip);
    std::vector<double> chroma(12, 0.0);
    const double binHz = static_cast<double>(clip.rate) / kFrame;
    for (std::size_t begin = 0; begin < clip.mono.size(); begin += Hop(clip)) {
        const std::vector<double> power = PowerSpectrum(clip.mono, begin);
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double hz = k * binHz;
            if (hz < 100.0 || hz > 4000.0) continue;
            const long semitone = std::lround(12.0 * std::log2(hz / 440.0));
            // Folds all octaves onto twelve notes, with A at 0. The second modulo brings negative
            // values into range: 220 Hz is -12 and lands on 0, and a semitone below 440 Hz is -1
            // and lands on 11.
            chroma[static_cast<std::size_t>(((semitone % 12) + 12) % 12)] += power[k];
        }
    }
    const double strongest = *std::max_element(chroma.begin(), chroma.end());
    // Counted double against the band shares, so 10 dB in one note moves the distance by 2 and not
    // by 1.
    for (double c : chroma) print.push_back(2.0 * ToDb(strongest > 0.0 ? c / strongest : 0.0) / 10.0);
    // The groove: how strongly onsets repeat after each of a range of delays (0.1 to 2 s).
    const std::vector<double> onsets = Onsets(clip);
    const double framesPerSecond = static_cast<double>(clip.rate) / kOnsetHop;
    // Dividing by the value at delay 0 removes the overall strength of the onsets. The lower limit
    // avoids a division by zero in a clip without any.
    const double energy = std::max(Autocorrelation(onsets, 0), 1e-12);
    constexpr int kLags = 24;
    for (int l = 0; l < kLags; ++l) {
        // The delays grow by a constant factor, from 0.1 s at l = 0 to 0.1 * 20 = 2 s at l = 23,
        // so short ones are sampled more densely.
        const double seconds = 0.1 * std::pow(20.0, static_cast<double>(l) / (kLags - 1));
        print.push_back(4.0 * Autocorrelation(onsets, static_cast<std::size_t>(seconds * framesPerSecond)) / energy);
    }
    return print;
}

double Distance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0.0;
    // Entries past the end of the shorter list are left out of the sum.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum);
}

// The mean frequency weighted by power over all frames, so loud passages count for more than quiet
// ones. Silence gives 0.
double Centroid(const Clip& clip) {
    const double binHz = static_cast<double>(clip.rate) / kFrame;
    double weighted = 0.0, total = 0.0;
    for (std::size_t begin = 0; begin < clip.mono.size(); begin += Hop(clip)) {
        const std::vector<double> power = PowerSpectrum(clip.mono, begin);
        for (std::size_t k = 1; k < power.size(); ++k) {
            weighted += k * binHz * power[k];
            total += power[k];
        }
    }
    return total > 0.0 ? weighted / total : 0.0;
}

// Follows the strongest frequency from frame to frame and fits a straight line through it. The
// result is in octaves per second and negative for a falling pitch: 440 to 880 Hz in half a second
// gives 2.
double PitchSlope(const Clip& clip) {
    constexpr double kLowHz = 80.0, kHighHz = 8000.0;
    const double binHz = static_cast<double>(clip.rate) / kFrame;
    const std::size_t hop = kFrame / 8;
    std::vector<std::pair<double, double>> points;   // (seconds, octaves)
    std::vector<double> energy;
    std::vector<double> pitch;
    std::vector<double> times;
    for (std::size_t begin = 0; begin + kFrame / 2 < clip.mono.size(); begin += hop) {
        const std::vector<double> power = PowerSpectrum(clip.mono, begin);
        std::size_t best = 0;
        for (std::size_t k = 1; k < power.size(); ++k) {
            // Zero stands for no bin found yet, so the first one in range is taken whatever its
            // power.
            const double hz = k * binHz;
            if (hz >= kLowHz && hz <= kHighHz && (best == 0 || power[k] > power[best])) best = k;
        }
        energy.push_back(Rms(clip.mono, begin, begin + kFrame));
        pitch.push_back(std::log2(std::max(best, std::size_t{1}) * binHz));
        // The time of the middle of the frame, where the window weighs most.
        times.push_back((begin + kFrame / 2.0) / clip.rate);
    }
    const double loudest = energy.empty() ? 0.0 : *std::max_element(energy.begin(), energy.end());
    // Frames below a quarter of the loudest level are dropped, because their strongest bin may be
    // no more than noise and would tilt the line.
    for (std::size_t i = 0; i < energy.size(); ++i)
        if (energy[i] >= 0.25 * loudest) points.emplace_back(times[i], pitch[i]);
    if (points.size() < 2) return 0.0;
    double mt = 0.0, mp = 0.0;
    for (const auto& [t, p] : points) {
        mt += t;
        mp += p;
    }
    mt /= points.size();
    mp /= points.size();
    double cov = 0.0, var = 0.0;
    for (const auto& [t, p] : points) {
        cov += (t - mt) * (p - mp);
        var += (t - mt) * (t - mt);
    }
    // The slope of the least-squares line through the points.
    return var > 0.0 ? cov / var : 0.0;
}

// Compares the sharpness of the jump from the clip's end to its start with the sharpest bends
// inside the clip. A result around 1 or below means that the loop point stands out no more than
// the clip's own waveform.
double SeamBend(const Clip& clip) {
    double worst = 0.0;
    for (const std::vector<float>& x : clip.channel) {
        const std::size_t n = x.size();
        // Too short to judge, so the value is large enough to fail a sensible limit.
        if (n < 4) return 1e9;
        std::vector<double> bends;
        bends.reserve(n);
        // The second difference: zero on a straight line and large at a click or a corner.
        for (std::size_t i = 1; i + 1 < n; ++i) bends.push_back(std::fabs(x[i + 1] - 2.0 * x[i] + x[i - 1]));
        // Index of the 99.9th percentile: 9990 of 10000 bends. Using it and not the maximum keeps
        // a few clicks inside the clip from excusing a bad seam.
        const std::size_t q = bends.size() * 999 / 1000;
        std::nth_element(bends.begin(), bends.begin() + static_cast<long>(q), bends.end());
        // Keeps the division below finite for a silent or perfectly straight channel.
        const double typical = std::max(bends[q], 1e-6);
        // The two bends that straddle the loop point: ... x[n-2], x[n-1] | x[0], x[1] ...
        const double across = std::max(std::fabs(x[0] - 2.0 * x[n - 1] + x[n - 2]), std::fabs(x[1] - 2.0 * x[0] + x[n - 1]));
        worst = std::max(worst, across / typical);
    }
    return worst;
}

}  // namespace medal::testing
