#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace medal {

// What a read found at one path: its value, absent when nothing is stored there, and its
// children in the order the read returned them (a query's order, else by key).
class DataSnapshot {
public:
    DataSnapshot() = default;
    DataSnapshot(std::string key, std::optional<nlohmann::json> value);
    // A query's answer: `children` in the order of the query.
    DataSnapshot(std::string key, std::vector<DataSnapshot> children);

    const std::string& key() const { return key_; }
    bool exists() const { return value_.has_value(); }
    const std::optional<nlohmann::json>& value() const { return value_; }
    const std::vector<DataSnapshot>& children() const { return children_; }
    // The child named `name`, or an absent snapshot of that name.
    DataSnapshot Child(const std::string& name) const;

    // The value converted, or nothing when it is absent or does not convert: numbers convert
    // among themselves (to the nearest integer, ties to even) and from numeric strings; any
    // value converts to a string.
    std::optional<float> AsFloat() const;
    std::optional<std::int32_t> AsInt32() const;
    std::optional<std::int64_t> AsInt64() const;
    std::optional<std::string> AsString() const;

private:
    std::optional<double> AsDouble() const;

    std::string key_;
    std::optional<nlohmann::json> value_;
    std::vector<DataSnapshot> children_;
};

}  // namespace medal
