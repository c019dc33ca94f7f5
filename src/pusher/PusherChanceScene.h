#pragma once

namespace medal {

class Camera;
class CameraController;
class ClunStep;
class GameObject;
class PusherMain;
class Scene;
class SlotStock;
class Text;
class Transform;
class TreasureChance;

// What the table's chances are wired to in the pusher scene.
struct TableChanceRefs {
    PusherMain& main;
    CameraController& cameraController;
    Camera& camera;
    Transform& cameraMarkers;  // the viewpoints' markers go under it
    GameObject& screenRoot;    // the pusher screen, faded out while the camera is away
    SlotStock& slotStock;
    TreasureChance& treasureChance;
    ClunStep& clunStep;
};

// Builds the centre slot, the clun dish, fever mode, the direct tickets, the treasure chance, the
// chance banners and the lottery views, and wires them into the director.
void BuildTableChances(Scene& scene, const TableChanceRefs& refs);

}  // namespace medal
