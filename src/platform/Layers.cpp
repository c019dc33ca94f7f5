/*
 * Keeps one program-wide table of layer names, where a layer's number is its index and an empty
 * string marks a free slot.
 */
#include "platform/Layers.h"

namespace medal {

std::array<std::string, Layers::kCount>& Layers::Names() {
    static std::array<std::string, kCount> names{"Default"};
    return names;
}

int Layers::NameToLayer(std::string_view name) {
    // Without this test, an empty name would match the first free slot.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

int Layers::Define(std::string_view name) {
    if (name.empty()) return -1;
    if (const int known = NameToLayer(name); known >= 0) return known;
    auto& names = Names();
    // Starts at 1 because slot 0 is "Default".
    for (int i = 1; i < kCount; ++i) {
        if (names[i].empty()) {
            names[i] = name;
            return i;
        }
    }
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[layer];
}

}  // namespace medal
