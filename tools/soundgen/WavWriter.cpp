/*
 * Builds the complete WAV image in memory, a 44-byte header followed by interleaved samples, and
 * then writes it in one go. The sizes in the header are computed from the frame count before any
 * sample is added, so the sample loop has to produce exactly that many bytes.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace medal::soundgen {

namespace {

// WAV numbers are little-endian; shifting bytes out by hand gives that order on any host, so
// 0x1234 is stored as 34 12.
void Put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::int16_t ToPcm(float v) {
    // Clamping first keeps loud peaks from wrapping to the opposite sign. The scale is symmetric,
    // so -1 becomes -32767 and -32768 is not used.
    const float clamped = std::clamp(v, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

bool WriteWav(const std::string& path, const Bus& bus, int channels, std::string& error) {
    const auto frames = static_cast<std::uint32_t>(bus.frames());
    const auto rate = static_cast<std::uint32_t>(bus.rate());
    // Two bytes per sample: 44100 stereo frames take 176400 bytes.
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8 leading bytes, hence 36 rather than 44.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, rate);
    Put32(out, rate * static_cast<std::uint32_t>(channels) * 2);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        if (channels == 2) {
            Put16(out, static_cast<std::uint16_t>(ToPcm(bus.left()[i])));
            Put16(out, static_cast<std::uint16_t>(ToPcm(bus.right()[i])));
        } else {
            // Any channel count other than 2 takes this path and gets one sample per frame.
            // Halving the sum keeps two full-scale sides within range.
            Put16(out, static_cast<std::uint16_t>(ToPcm(0.5f * (bus.left()[i] + bus.right()[i]))));
        }
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot create " + path;
        return false;
    }
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace medal::soundgen
