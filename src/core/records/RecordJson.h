#pragma once
#include <concepts>
#include <string>
#include <string_view>

#include "core/records/FieldData.h"
#include "core/records/MyData.h"
#include "core/records/OptionData.h"
#include "core/records/OvercomeData.h"
#include "core/records/PusherData.h"
#include "core/records/ReadResult.h"
#include "core/records/StrikeData.h"
#include "core/records/VideoSlotData.h"

namespace medal {

template <class R>
concept SaveRecord = std::same_as<R, MyData> || std::same_as<R, PusherData> ||
                     std::same_as<R, FieldData> || std::same_as<R, OptionData> ||
                     std::same_as<R, StrikeData> || std::same_as<R, OvercomeData> ||
                     std::same_as<R, VideoSlotData>;

// Reads a record from the text of its save file. The text must be a JSON object holding a true
// loadFlag; a missing key leaves that field at its default and an unknown key is ignored. A value
// of the wrong kind (a string for a number, a fraction or out-of-range number for an int, a
// number a float cannot hold, an unknown jackpot kind, a fixed-size array of another length, a
// vector lacking x, y or z) makes the whole text damaged. A damaged text leaves the record as it
// was; a good one replaces it whole.
template <SaveRecord R>
ReadResult ReadRecord(R& record, std::string_view json);

// The text of a record's save file: one compact JSON object with every field in the record's
// order. Floats are written so that they read back to the same bits, and writing what was read
// gives the same text again. A float that is not finite cannot be stored in JSON and is written
// as the field's default (0 for a vector component) rather than making the file unreadable.
template <SaveRecord R>
std::string WriteRecord(const R& record);

}  // namespace medal
