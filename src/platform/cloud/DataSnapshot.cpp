/*
 * Turns JSON into a tree of snapshots and converts single values on request. One constructor
 * splits an object into children, the other joins a query's children into an object; both treat
 * nothing stored as an absent value. The integer conversions try the stored integer exactly first
 * and go through AsDouble() and rounding only for fractions and numeric strings.
 */
#include "platform/cloud/DataSnapshot.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace medal {

namespace {

template <class Int>
std::optional<Int> RoundedTo(double value) {
    // Ties go to even in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. For 32 bits,
    // 2147483647.4 still fits, while 2147483647.5 rounds to 2147483648 and is refused.
    const double rounded = std::nearbyint(value);
    // The upper bound is exclusive: the largest 64-bit integer is not exact as a double.
    if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded >= -static_cast<double>(std::numeric_limits<Int>::min())) {
        return std::nullopt;
    }
    return static_cast<Int>(rounded);
}

template <class Int>
std::optional<Int> IntegerOf(const nlohmann::json& value) {
    // Unsigned comes first because is_number_integer() is also true for unsigned values, and
    // reading a huge one as signed would wrap to a negative number.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
        return static_cast<Int>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < std::numeric_limits<Int>::min() || n > std::numeric_limits<Int>::max()) return std::nullopt;
        return static_cast<Int>(n);
    }
    return std::nullopt;
}

}  // namespace

DataSnapshot::DataSnapshot(std::string key, std::optional<nlohmann::json> value)
    : key_(std::move(key)) {
    if (!value || value->is_null()) return;
    if (value->is_object()) {
        // Builds the whole subtree, in key order, since the JSON object keeps its keys sorted.
        // Arrays get no children.
        for (const auto& [childKey, childValue] : value->items()) {
            children_.emplace_back(childKey, childValue);
        }
    }
    value_ = std::move(value);
}

DataSnapshot::DataSnapshot(std::string key, std::vector<DataSnapshot> children)
    : key_(std::move(key)), children_(std::move(children)) {
    // An empty query answer counts as absent, like a null value.
    if (children_.empty()) return;
    value_ = nlohmann::json::object();
    // The joined object sorts by key, so only children_ keeps the query's order. Each child must
    // have a value, as it is dereferenced unchecked.
    for (const auto& child : children_) (*value_)[child.key()] = *child.value();
}

DataSnapshot DataSnapshot::Child(const std::string& name) const {
    for (const auto& child : children_) {
        if (child.key() == name) return child;
    }
    return DataSnapshot(name, std::nullopt);
}

std::optional<double> DataSnapshot::AsDouble() const {
    if (!value_) return std::nullopt;
    if (value_->is_number()) return value_->get<double>();
    if (!value_->is_string()) return std::nullopt;
    const auto& text = value_->get_ref<const std::string&>();
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "12" converts, "12abc" does not. Empty text needs its own
    // test, because there the parse ends where the text ends.
    if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
    return parsed;
}

std::optional<float> DataSnapshot::AsFloat() const {
    const auto value = AsDouble();
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<std::int32_t> DataSnapshot::AsInt32() const {
    if (value_) {
        if (auto exact = IntegerOf<std::int32_t>(*value_)) return exact;
        if (value_->is_number_integer()) return std::nullopt;  // an integer out of range
    }
    const auto value = AsDouble();
    return value ? RoundedTo<std::int32_t>(*value) : std::nullopt;
}

std::optional<std::int64_t> DataSnapshot::AsInt64() const {
    if (value_) {
        // Skipping the double matters above 2^53: 9007199254740993 would come back as
        // 9007199254740992.
        if (auto exact = IntegerOf<std::int64_t>(*value_)) return exact;
        if (value_->is_number_integer()) return std::nullopt;
    }
    const auto value = AsDouble();
    return value ? RoundedTo<std::int64_t>(*value) : std::nullopt;
}

std::optional<std::string> DataSnapshot::AsString() const {
    if (!value_) return std::nullopt;
    if (value_->is_string()) return value_->get<std::string>();
    // Other values become their JSON text: 12 gives "12" and true gives "true".
    return value_->dump();
}

}  // namespace medal
