#pragma once
#include <string>
#include <utility>

namespace medal {

// Whether the text of a save file gave a record, or is damaged, and why.
struct [[nodiscard]] ReadResult {
    std::string problem;  // empty when the record was read

    static ReadResult Ok() { return {}; }
    static ReadResult Damaged(std::string why) { return {std::move(why)}; }

    bool ok() const { return problem.empty(); }
    bool damaged() const { return !ok(); }
    explicit operator bool() const { return ok(); }
};

}  // namespace medal
