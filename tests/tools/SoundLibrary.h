#pragma once
#include <string>

#include "ClipAnalysis.h"
#include "core/SoundCode.h"

namespace medal::testing {

// The clips the build wrote, read once per test run.
const Clip& GeneratedClip(BGM_Code code);
const Clip& GeneratedClip(SE_Code code);
std::string SoundsFolder();

}  // namespace medal::testing
