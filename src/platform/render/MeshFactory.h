#pragma once
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

namespace medal {

// Proportions of a medal lying flat, its axis along +y, centred on the origin.
struct MedalShape {
    float radius = 0.045f;     // the physics medal is 0.09 across
    float thickness = 0.015f;
    float rimWidth = 0.006f;   // from the edge inwards
    float rimHeight = 0.002f;  // how far the rim stands above the face
    // Sides around the near and the far mesh. A software rasteriser pays per triangle (the near
    // medal has 12 per side, the far one 4), so these are as few as still look round at their
    // distance.
    int segments = 20;
    int farSegments = 12;
    // Sides of the coarsest medal, which casts the shadows while the shadow map is halved: in a
    // map of half the texels a medal's shadow is a soft patch a few texels across, whose corners
    // nobody sees, while the triangles still cost their setup.
    int shadowSegments = 6;
    // Metres from the camera beyond which the far mesh is drawn: the front of the table as the
    // table camera sees it, where the rim is big enough on screen to be seen.
    float lowDetailDistance = 1.5f;
};

// A flat ring of pockets: lands and recessed pockets alternate around it, with a low wall on
// both edges so balls stay on the ring. Centred on the origin, the ring's floor at y = 0.
struct PocketRingShape {
    float innerRadius = 0.3f;
    float outerRadius = 0.5f;
    int pockets = 8;
    float pocketShare = 0.6f;    // part of each pocket's sector that is hollow, 0..1
    float pocketDepth = 0.04f;
    float wallHeight = 0.03f;
    float wallThickness = 0.015f;
    int segmentsPerPocket = 4;
    // Height of a ridge along the middle of each land between two pockets, so that no ball can
    // come to rest between them; 0 leaves the lands flat.
    float landRidge = 0.0f;
};

// Builds the table's and the lotteries' geometry in code. Every mesh is closed or open exactly as
// named, with outward unit normals and counter-clockwise front faces. UVs put v = 0 at the bottom
// of an image, as the UI's do; a face seen from above has the image's top towards +z.
class MeshFactory {
public:
    // Cylinder with a raised rim on both faces; the faces carry planar UVs over the unit square so
    // a face design maps once onto each side (the rim reads the design's outer band). Comes with
    // a flat, coarser `lowDetail` mesh for distant medals, which in turn has a coarsest one for
    // cheap shadows.
    static std::shared_ptr<Mesh> Medal(const MedalShape& shape);
    // Plain closed cylinder along +y.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments);
    static std::shared_ptr<Mesh> Sphere(float radius, int rings, int segments);
    static std::shared_ptr<Mesh> Box(const Vec3& size);
    // Upward-facing rectangle in the xz plane.
    static std::shared_ptr<Mesh> Plane(float width, float depth);
    static std::shared_ptr<Mesh> PocketRing(const PocketRingShape& shape);
    // A bowl that slopes down from its lip at `shape.outerRadius + wallThickness` to a ring of
    // pockets around a centre that is flat, or a cone `hubHeight` high that sends a ball back out.
    static std::shared_ptr<Mesh> Dish(const PocketRingShape& pocketsAtBottom, float bowlRadius,
                                      float bowlDepth, float hubHeight = 0.0f);
    // Open-topped box: a floor and four walls, the floor's top at y = 0.
    static std::shared_ptr<Mesh> Tray(const Vec3& outerSize, float wallThickness);
    // Two round bars following `path` side by side, `gauge` apart, for balls to roll on.
    static std::shared_ptr<Mesh> Rail(const std::vector<Vec3>& path, float barRadius, float gauge,
                                      int sides);
};

}  // namespace medal
