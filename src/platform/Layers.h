#pragma once
#include <array>
#include <string>
#include <string_view>

namespace medal {

// Named layers of scene objects (GameObject::layer holds the number). Layer 0 is "Default"; a
// scene names the others it uses and sets which pairs collide on its physics world.
class Layers {
public:
    static constexpr int kCount = 32;

    // The number of a named layer, naming a free one on first use; -1 once all are taken.
    static int Define(std::string_view name);
    // The number of a named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of a layer number, or "" for an unnamed or out-of-range one.
    static std::string_view LayerToName(int layer);

private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace medal
