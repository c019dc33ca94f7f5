#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace medal {

// Shows a mesh with a material at its object's transform. Renderers that share both the mesh and
// the material are drawn together in one instanced call, so a table of medals costs one draw.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> m, std::shared_ptr<Material> mat)
        : mesh(std::move(m)), material(std::move(mat)) {}

    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;  // shared: editing it changes every renderer holding it
    bool castShadows = true;
};

}  // namespace medal
