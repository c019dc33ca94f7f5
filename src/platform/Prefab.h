#pragma once
#include <functional>
#include <string>

namespace medal {

class GameObject;
class Scene;

// A stored template: builds a fresh copy of its object tree in the given scene and returns the root.
struct Prefab {
    std::string name;
    std::function<GameObject&(Scene&)> build;
};

}  // namespace medal
