#include "core/records/RecordJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/save/JsonInt.h"

namespace medal {

namespace {

using InJson = nlohmann::json;
using OutJson = nlohmann::ordered_json;  // keeps the record's field order in the file

// ---- writing ----

// The JSON layer holds doubles. The float's shortest decimal keeps files short and readable; for
// the rare float whose shortest decimal, read as a double and then narrowed, lands on a
// neighbouring float (checked over every finite float: only +-7.038531e-26), the exact widened
// value is stored instead.
double JsonNumber(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double decimal = 0.0;
    std::from_chars(text, written.ptr, decimal);
    return static_cast<float>(decimal) == value ? decimal : static_cast<double>(value);
}

float Storable(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

template <class T>
const T& Storable(const T& value, const T&) {
    return value;
}

OutJson Encode(int value) { return value; }
OutJson Encode(float value) { return JsonNumber(value); }
OutJson Encode(bool value) { return value; }
OutJson Encode(JPType value) { return static_cast<int>(value); }
OutJson Encode(const std::string& value) { return value; }

template <std::size_t N>
OutJson Encode(const std::array<bool, N>& values) {
    return OutJson(values);
}

OutJson Encode(const std::vector<int>& values) { return OutJson(values); }

OutJson Encode(const std::vector<Vec3>& vectors) {
    // Built in place: a table of a thousand medals is saved at play-time save points.
    OutJson list = OutJson::array();
    auto& entries = list.get_ref<OutJson::array_t&>();
    entries.reserve(vectors.size());
    for (const Vec3& v : vectors) {
        OutJson& entry = entries.emplace_back(OutJson::value_t::object);
        entry.get_ref<OutJson::object_t&>().reserve(3);
        entry["x"] = JsonNumber(Storable(v.x, 0.0f));
        entry["y"] = JsonNumber(Storable(v.y, 0.0f));
        entry["z"] = JsonNumber(Storable(v.z, 0.0f));
    }
    return list;
}

// ---- reading ----
// Each Decode stores the value and returns "", or returns what the value should have been.

std::string_view Decode(const InJson& json, int& out) {
    const std::optional<int> value = JsonInt(json);
    if (!value) return "a whole number in the int range";
    out = *value;
    return {};
}

std::string_view Decode(const InJson& json, float& out) {
    // Numbers up to the midpoint between the largest float and 2^128 still round to a float.
    constexpr double kBeyondFloat = 0x1.ffffffp127;
    if (!json.is_number()) return "a number";
    const double value = json.get<double>();
    if (!(std::fabs(value) < kBeyondFloat)) return "a number a float can hold";
    constexpr float kLargest = std::numeric_limits<float>::max();
    // Narrowing a double beyond the largest float is undefined, though it rounds to it.
    if (std::fabs(value) > kLargest)
        out = value < 0.0 ? -kLargest : kLargest;
    else
        out = static_cast<float>(value);
    return {};
}

std::string_view Decode(const InJson& json, bool& out) {
    if (!json.is_boolean()) return "true or false";
    out = json.get<bool>();
    return {};
}

std::string_view Decode(const InJson& json, JPType& out) {
    constexpr std::string_view kExpected = "a jackpot kind from 0 to 5";
    int value = 0;
    if (!Decode(json, value).empty() || value < static_cast<int>(JPType::Gold) ||
        value > static_cast<int>(JPType::Orvel))
        return kExpected;
    out = static_cast<JPType>(value);
    return {};
}

std::string_view Decode(const InJson& json, std::string& out) {
    if (!json.is_string()) return "a string";
    out = json.get<std::string>();
    return {};
}

// A fixed-size array of another length is damaged, too short as well as too long: each entry
// stands for one fixed thing (an achievement, a pocket, a bingo square), and a short list cannot
// say which of them it lost.
template <std::size_t N>
std::string_view Decode(const InJson& json, std::array<bool, N>& out) {
    static const std::string expected = "an array of " + std::to_string(N) + " true/false values";
    if (!json.is_array() || json.size() != N) return expected;
    std::array<bool, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!Decode(json[i], values[i]).empty()) return expected;
    }
    out = values;
    return {};
}

std::string_view Decode(const InJson& json, std::vector<int>& out) {
    constexpr std::string_view kExpected = "an array of whole numbers in the int range";
    if (!json.is_array()) return kExpected;
    std::vector<int> values(json.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!Decode(json[i], values[i]).empty()) return kExpected;
    }
    out = std::move(values);
    return {};
}

// A vector lacking a component is damaged rather than completed with 0: a medal silently moved
// to the origin is worse than the corrupt-file question.
std::string_view Decode(const InJson& json, std::vector<Vec3>& out) {
    constexpr std::string_view kExpected = "an array of objects with the numbers x, y and z";
    if (!json.is_array()) return kExpected;
    std::vector<Vec3> values(json.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const InJson& entry = json[i];
        if (!entry.is_object()) return kExpected;
        const std::pair<const char*, float*> components[] = {
            {"x", &values[i].x}, {"y", &values[i].y}, {"z", &values[i].z}};
        for (const auto& [key, component] : components) {
            const auto found = entry.find(key);
            if (found == entry.end() || !Decode(*found, *component).empty()) return kExpected;
        }
    }
    out = std::move(values);
    return {};
}

}  // namespace

template <SaveRecord R>
ReadResult ReadRecord(R& record, std::string_view json) {
    const InJson parsed = InJson::parse(json.begin(), json.end(), nullptr,
                                        /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return ReadResult::Damaged("not valid JSON");
    if (!parsed.is_object()) return ReadResult::Damaged("not a JSON object");

    // A missing key leaves the default, not what the record held before.
    R fresh{};
    std::string problem;
    R::Fields([&](const char* key, auto member) {
        if (!problem.empty()) return;
        const auto found = parsed.find(key);
        if (found == parsed.end()) return;
        if (const std::string_view expected = Decode(*found, fresh.*member); !expected.empty())
            problem = std::string(key) + ": expected " + std::string(expected);
    });
    if (!problem.empty()) return ReadResult::Damaged(std::move(problem));
    // Only a loaded record is ever written, so a stored file without a true loadFlag was not
    // written by the game as it stands.
    if (!fresh.loadFlag) return ReadResult::Damaged("loadFlag: expected true");
    // A value that parses but lies outside what the game can play is brought back into its range
    // rather than refusing the whole file.
    if constexpr (requires { fresh.KeepInRange(); }) fresh.KeepInRange();
    record = std::move(fresh);
    return ReadResult::Ok();
}

template <SaveRecord R>
std::string WriteRecord(const R& record) {
    const R defaults{};
    OutJson out = OutJson::object();
    R::Fields([&](const char* key, auto member) {
        out[key] = Encode(Storable(record.*member, defaults.*member));
    });
    // A typed name may hold broken UTF-8; it is stored with replacement characters rather than
    // failing the whole save.
    return out.dump(-1, ' ', false, OutJson::error_handler_t::replace);
}

#define MEDAL_RECORD_JSON(R)                                 \
    template ReadResult ReadRecord<R>(R&, std::string_view); \
    template std::string WriteRecord<R>(const R&);
MEDAL_RECORD_JSON(MyData)
MEDAL_RECORD_JSON(PusherData)
MEDAL_RECORD_JSON(FieldData)
MEDAL_RECORD_JSON(OptionData)
MEDAL_RECORD_JSON(StrikeData)
MEDAL_RECORD_JSON(OvercomeData)
MEDAL_RECORD_JSON(VideoSlotData)
#undef MEDAL_RECORD_JSON

}  // namespace medal
