#pragma once
#include <string>

#include "Bus.h"

namespace medal::soundgen {

// Writes a bus as a 16-bit PCM WAV file: stereo as it is, or mono as the average of both sides.
// Returns false with a reason when the file cannot be written.
bool WriteWav(const std::string& path, const Bus& bus, int channels, std::string& error);

}  // namespace medal::soundgen
