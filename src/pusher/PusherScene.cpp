/*
 * Builds the pusher table's scene object by object, from layout numbers to connected game
 * components. BuildPusherSceneToLayout drives the work: it makes the textures, materials, camera
 * and PusherMain, has the helpers add the cabinet, its moving parts, triggers, lights and screen,
 * then links the components through plain pointers. A helper either returns a component the caller
 * still has to connect or fills in pointers of one passed to it, so a component must exist before
 * the helper that takes it. Visual makes things that are only drawn, Solid things that also
 * collide, and Trigger boxes that only sense. In the layout x runs across the table, y up, and z
 * away from the player, so the front edge has the smaller z.
 */
#include "pusher/PusherScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/CameraAspect.h"
#include "core/MaterialManager.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiFactory.h"
#include "pusher/ArrangeObject.h"
#include "pusher/AutoEntry.h"
#include "pusher/BallColliderChanger.h"
#include "pusher/BallRailRenderer.h"
#include "pusher/CabinetArt.h"
#include "pusher/CabinetLights.h"
#include "pusher/CameraController.h"
#include "pusher/Checker.h"
#include "pusher/ClunStep.h"
#include "pusher/EdgeAngle.h"
#include "pusher/GetField.h"
#include "pusher/Hopper.h"
#include "pusher/PMCGauge.h"
#include "pusher/Pusher.h"
#include "pusher/PusherChanceScene.h"
#include "pusher/PusherLayout.h"
#include "pusher/PusherMain.h"
#include "pusher/ShotMedal.h"
#include "pusher/SlotStock.h"
#include "pusher/StrayCatcher.h"
#include "pusher/TablePool.h"
#include "pusher/TouchArea.h"
#include "pusher/TableControl.h"
#include "pusher/TreasureChance.h"
#include "pusher/Windmill.h"
#include "pusher/WalletText.h"

namespace medal {

namespace {

// The pusher screen, in design units (720 x 1280, origin bottom-left).
struct ScreenLayout {
    // The cabinet's lower front, where a press shoots: the lacquered panel with its trim.
    Vec2 shotAreaSize{720.0f, 300.0f};  // along the bottom edge
    Color shotAreaColor{1.0f, 1.0f, 1.0f, 1.0f};
    const char* shotAreaLabel = "長押しでメダル発射";
    Vec2 shotLabelPosition{0.0f, 34.0f};  // from the panel's centre
    Vec2 shotLabelSize{420.0f, 50.0f};
    float shotAreaLabelSize = 30.0f;
    Color shotLabelColor{0.75f, 0.9f, 1.0f, 0.9f};
    Color labelColor{1.0f, 1.0f, 1.0f, 0.7f};

    Vec2 walletPosition{14.0f, -14.0f};  // from the top-left corner
    Vec2 walletSize{310.0f, 64.0f};
    Color panelColor{1.0f, 1.0f, 1.0f, 1.0f};  // the panels' picture in its own colours
    float walletIcon = 44.0f;
    float walletFontSize = 40.0f;
    Color walletColor{1.0f, 0.85f, 0.3f, 1.0f};

    // From the top edge, on the screen's centre line.
    float gaugeY = -134.0f;
    Vec2 gaugeSize{380.0f, 26.0f};
    float gaugeInset = 6.0f;
    Color gaugeBack{1.0f, 1.0f, 1.0f, 0.95f};
    Color gaugeFill{1.0f, 0.3f, 0.75f, 1.0f};
    Vec2 clunPosition{-14.0f, -14.0f};  // from the top-right corner
    float clunLamp = 34.0f;
    Color lampOff{0.2f, 0.18f, 0.26f, 1.0f};  // until the table's lamps are set

    Vec2 payoutPosition{180.0f, 300.0f};  // from the centre: right of the windmill
    Vec2 payoutSize{260.0f, 80.0f};
    float payoutFontSize = 64.0f;
    Color payoutColor{1.0f, 0.9f, 0.25f, 1.0f};
    Vec2 checkerPosition{0.0f, 180.0f};
    float checkerFontSize = 60.0f;
    const char* checkerText = "CHECKER IN";

    // AUTO is a round lit button on the cabinet's ledge just above the front panel: inside the
    // panel it would take presses meant to shoot.
    Vec2 autoButtonPosition{-76.0f, 376.0f};  // its centre, from the bottom-right corner
    // Half of 120 around a centre 376 up puts the lower edge at 316, 16 units above the 300-unit
    // front panel, and the right edge 16 units in from the screen's side. Keep that clearance when
    // changing the size, the position or the panel's height.
    Vec2 autoButtonSize{120.0f, 120.0f};
    Color autoButtonColor{0.3f, 0.85f, 1.0f, 1.0f};
    float autoFontSize = 30.0f;
    Vec2 windowSize{560.0f, 600.0f};
    Color windowColor{0.08f, 0.1f, 0.22f, 0.97f};
    Color filterColor{0.0f, 0.0f, 0.0f, 0.55f};
    Color toggleBox{0.85f, 0.85f, 0.9f, 1.0f};
    Color toggleCheck{0.1f, 0.5f, 1.0f, 1.0f};
    Color arrowColor{0.3f, 0.3f, 0.45f, 1.0f};
    Color closeColor{0.55f, 0.2f, 0.25f, 1.0f};
    // The entry value AutoEntry starts with; BuildAutoEntry hands it over before the window is
    // built.
    int initialEntryValue = 6;
};
// The texts in the struct are const char* so that this instance can be a compile-time constant.
constexpr ScreenLayout kScreen;

// The materials shared by the cabinet's parts. Objects given the same entry hold the same
// Material, so changing its colour or emission at run time changes each of them at once.
struct Looks {
    std::shared_ptr<Material> board, cabinet, backboard, chrome, shelf, edge, glass, glow, shelfFace, dark, blades, hub,
        rail;
};

// The bulbs of the light show: rows along the top of both side walls, under the front lip and
// along the back wall, one every `spacing`.
struct LightLayout {
    float bulbRadius = 0.0095f;
    int bulbRings = 4;      // a few triangles each: the rows hold over a hundred bulbs
    int bulbSegments = 6;
    // The gap aimed at, not the exact one: BuildLights widens it a little so that a row ends
    // precisely at its end point.
    float spacing = 0.05f;
    float sideHeight = 0.035f;   // above the shelf top, along the side walls' inner top edges
    float frontDrop = 0.045f;    // below the table top, along the front lip
    float backHeight = 0.25f;    // above the shelf top, on the back wall
    Color bulbBase{1.0f, 0.95f, 0.85f, 1.0f};
    Vec3 effectsEuler{-115.0f, 0.0f, 0.0f};  // sparks and confetti spray up towards the player
    float confettiSize = 0.016f;  // a piece is a third of a medal across: the table stays in view
};
constexpr LightLayout kLights;

// Makes the cabinet's materials for one scene. The textures are taken by address from `art`, so
// `art` has to live as long as the materials are drawn. Depth and width are needed only to work
// out how often the playfield picture repeats.
Looks MakeLooks(const CabinetArt& art, float tableDepth, float tableWidth) {
    Looks k;
    k.board = Material::Create("Playfield", {1.0f, 1.0f, 1.0f, 1.0f}, 0.2f, 0.88f);
    k.board->texture = &art.playfield;
    // The board's top face runs u along its depth and v across: one star every 0.22.
    k.board->textureScale = {tableDepth / kPusherLayout.boardStarSpacing, tableWidth / kPusherLayout.boardStarSpacing};
    k.cabinet = Material::Create("Cabinet", {0.05f, 0.02f, 0.08f, 1.0f}, 0.1f, 0.7f);
    k.backboard = Material::Create("Backboard", {1.0f, 1.0f, 1.0f, 1.0f}, 0.1f, 0.75f);
    k.backboard->texture = &art.backboard;
    k.chrome = Material::Create("Chrome", {0.75f, 0.76f, 0.82f, 1.0f}, 1.0f, 0.9f);
    // Steel plate, not a mirror: a mirror this size shows nothing but the hall's ceiling.
    k.shelf = Material::Create("ShelfTop", {0.85f, 0.86f, 0.9f, 1.0f}, 0.8f, 0.55f);
    k.shelf->texture = &art.shelfTop;
    k.shelf->textureScale = {3.0f, 3.0f};
    k.edge = Material::Create("EdgePlate", {0.55f, 0.36f, 0.1f, 1.0f}, 1.0f, 0.55f);
    // Glass shows only what it mirrors, added over what lies behind it: the hall's tubes glint
    // across the panes where the view meets them at a slant.
    k.glass = Material::Create("Glass", {0.01f, 0.012f, 0.015f, 0.6f}, 0.0f, 0.98f);
    k.glass->blend = BlendMode::Additive;
    // The one entry that is not created here. BuildLights hands the same material to CabinetLights
    // as its `frame`, so a change made there or in the options shows on each strip drawn with
    // k.glow.
    k.glow = MaterialManager::I()->fieldFrameMaterial;  // the table frame lights of the options
    k.shelfFace = Material::Create("ShelfFace", {0.9f, 0.7f, 0.2f, 1.0f}, 1.0f, 0.85f);
    k.shelfFace->emissionColor = {1.0f, 0.55f, 0.1f, 1.0f};
    k.shelfFace->emissionIntensity = 0.5f;
    k.dark = Material::Create("Chute", {0.01f, 0.01f, 0.015f, 1.0f}, 0.0f, 0.3f);
    k.blades = Material::Create("Blades", {0.9f, 0.15f, 0.3f, 1.0f}, 0.3f, 0.8f);
    k.blades->emissionColor = {1.0f, 0.2f, 0.4f, 1.0f};
    k.blades->emissionIntensity = 0.35f;
    k.hub = Material::Create("Hub", {1.0f, 0.85f, 0.3f, 1.0f}, 1.0f, 0.85f);
    k.rail = Material::Create("Rail", {0.8f, 0.82f, 0.9f, 1.0f}, 1.0f, 0.95f);
    return k;
}

// Makes an object that is drawn but has no collider, so medals pass through it. `at` is relative
// to `parent`, or a scene position without one. The mesh and material are shared pointers, which
// lets a loop pass one mesh to many objects, as the blades and bulbs do.
GameObject& Visual(Scene& scene, const char* name, std::shared_ptr<const Mesh> mesh,
                   std::shared_ptr<Material> material, const Vec3& at, Transform* parent = nullptr) {
    GameObject& o = scene.CreateObject(name, parent);
    o.transform().localPosition = at;
    o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

// A solid box of the cabinet, drawn and colliding.
GameObject& Solid(Scene& scene, const char* name, const LayoutBox& box, std::shared_ptr<Material> material,
                  float friction, Transform* parent = nullptr) {
    GameObject& o = Visual(scene, name, MeshFactory::Box(box.size), std::move(material), box.centre, parent);
    // The collider keeps its default centre and takes the size of the drawn box, so what is seen
    // and what is hit coincide.
    BoxCollider& c = o.AddComponent<BoxCollider>();
    c.size = box.size;
    c.friction = friction;
    return o;
}

// A box from its two corners.
LayoutBox Span(const Vec3& a, const Vec3& b) { return {(a + b) * 0.5f, glm::abs(b - a)}; }

// Adds a sensing box to `o`, with `box` given in scene coordinates. One object may be given
// several, as the drop zones are.
BoxCollider& Trigger(GameObject& o, const LayoutBox& box) {
    BoxCollider& c = o.AddComponent<BoxCollider>();
    c.isTrigger = true;
    // Turns the scene position into one relative to the object. This holds only for an object at
    // the scene's root that is neither turned nor scaled, and whose position is set before this
    // call; moving it later carries the trigger along.
    c.center = box.centre - o.transform().localPosition;
    c.size = box.size;
    return c;
}

// A pane of glass whose face is `face` and whose collider is a slab thick behind it, so no medal
// crosses it in one substep. `outward` points away from the playfield. The roof is not drawn:
// the camera looks through it.
void Glass(Scene& scene, const char* name, const LayoutBox& face, const Vec3& outward, const Looks& k,
           const PusherLayout& L, bool drawn = true) {
    GameObject& pane = scene.CreateObject(name);
    pane.transform().localPosition = face.centre;
    if (drawn) {
        // The pane must not shade the table it stands in front of.
        pane.AddComponent<MeshRenderer>(MeshFactory::Box(face.size), k.glass).castShadows = false;
        // A chrome rod along the pane's lower edge, where the medals pass under it.
        constexpr float kTrim = 0.012f;
        // The trim is a child of the pane, so half the pane's height down is its lower edge. The
        // std::max keeps the rod at least kTrim thick across the pane's thin direction, while it
        // follows the full length the other way.
        Visual(scene, "GlassTrim", MeshFactory::Box({std::max(face.size.x, kTrim), kTrim, std::max(face.size.z, kTrim)}),
               k.chrome, {0.0f, -face.size.y * 0.5f, 0.0f}, &pane.transform());
    }
    BoxCollider& c = pane.AddComponent<BoxCollider>();
    // Only the axis `outward` points along grows, and the centre moves out by half the growth, so
    // the inner face stays put. For instance, a 0.01 pane with a 0.1 slab grows by 0.09 and shifts
    // by 0.045: the inner face stays 0.005 from the pane's middle and the extra depth lies
    // outside. `outward` must be a unit vector along one axis.
    const Vec3 thick = glm::abs(outward) * (L.slab - L.glassThickness);
    c.size = face.size + thick;
    c.center = outward * (L.slab - L.glassThickness) * 0.5f;
}

// Builds the fixed parts of the table: playfield, walls, chutes, glass and glow strips. Parts made
// with Solid or Glass hold the medals in, while those made with Visual are decoration and can be
// moved without changing the play.
void BuildCabinet(Scene& scene, const Looks& k, const PusherLayout& L) {
    const float hw = L.halfWidth;
    const float shelfTop = L.tableTop + L.shelfHeight;
    // The box reaches down from tableTop by a full slab, so its upper face is the table surface
    // and a falling medal meets a thick body rather than a thin sheet.
    Solid(scene, "Playfield", Span({-hw, L.tableTop - L.slab, L.frontZ}, {hw, L.tableTop, L.tableBackZ}), k.board,
          L.tableFriction);
    // The sign s mirrors each part about x = 0: -1 is the left side, 1 the right.
    for (const float s : {-1.0f, 1.0f}) {
        // On the left the corners come in reverse x order, and the absolute value in Span keeps
        // the size positive. With hw 0.4 and slab 0.1, they are -0.4 and -0.5, giving a centre of
        // -0.45 and a width of 0.1.
        Solid(scene, s < 0 ? "SideWallL" : "SideWallR",
              Span({s * hw, L.wallBottom, L.sideWallFrontZ}, {s * (hw + L.slab), L.ceiling, L.tableBackZ}), k.cabinet,
              L.tableFriction);
        // The frame lights along the top of the side walls and down their front ends.
        Visual(scene, "SideGlow", MeshFactory::Box({0.012f, 0.012f, L.tableBackZ - L.sideWallFrontZ}), k.glow,
               {s * (hw + 0.006f), shelfTop + 0.02f, (L.sideWallFrontZ + L.tableBackZ) * 0.5f});
        Visual(scene, "SideEndGlow", MeshFactory::Box({0.02f, L.ceiling - L.tableTop, 0.012f}), k.glow,
               {s * (hw + 0.01f), (L.ceiling + L.tableTop) * 0.5f, L.sideWallFrontZ - 0.006f});
        // Chutes under the open sides, where lost medals disappear.
        Visual(scene, "SideChute", MeshFactory::Tray({L.dropSideReach, 0.3f, L.dropSideBackZ - L.frontZ}, 0.02f),
               k.dark, {s * (hw + L.dropSideReach * 0.5f), L.dropBottom + 0.15f, (L.frontZ + L.dropSideBackZ) * 0.5f});
    }
    // The chrome lip along the front edge and the chute the won medals fall into.
    Visual(scene, "FrontLip", MeshFactory::Box({2.0f * hw, 0.05f, 0.02f}), k.chrome,
           {0.0f, L.tableTop - 0.025f, L.frontZ - 0.01f});
    Visual(scene, "FrontGlow", MeshFactory::Box({2.0f * hw + 0.1f, 0.015f, 0.015f}), k.glow,
           {0.0f, L.tableTop - 0.06f, L.frontZ - 0.02f});
    // As wide and as deep as the front trigger in BuildDropZones, including the reach beyond both
    // sides. Change the two together, or the drawn chute and the zone that senses the medals no
    // longer match.
    Visual(scene, "FrontChute", MeshFactory::Tray({2.0f * (hw + L.dropSideReach), 0.3f, L.dropFrontDepth}, 0.02f),
           k.dark, {0.0f, L.dropBottom + 0.15f, L.frontZ - L.dropFrontDepth * 0.5f});
    Visual(scene, "CabinetBase", MeshFactory::Box({2.0f * (hw + L.slab), 0.5f, 0.4f}), k.cabinet,
           {0.0f, L.dropBottom - 0.2f, L.frontZ - 0.2f});

    // The back wall over the shelf, with the checker's channel through it at the centre.
    const float wallBottom = shelfTop + L.backWallGap;
    // The wall's lower edge stays backWallGap above the shelf top, so the shelf can slide beneath
    // it without touching.
    const float wallBack = L.backWallZ + L.backWallThickness;
    const float cw = L.checkerHalfWidth;
    // Three pieces make the wall: left and right stop at the channel's sides, and the lintel
    // closes the middle above it. What stays open is 2 * cw wide and checkerHeight high, measured
    // from the shelf top.
    Solid(scene, "BackWallL", Span({-hw, wallBottom, L.backWallZ}, {-cw, L.ceiling, wallBack}), k.backboard,
          L.tableFriction);
    Solid(scene, "BackWallR", Span({cw, wallBottom, L.backWallZ}, {hw, L.ceiling, wallBack}), k.backboard,
          L.tableFriction);
    Solid(scene, "CheckerLintel", Span({-cw, shelfTop + L.checkerHeight, L.backWallZ}, {cw, L.ceiling, wallBack}),
          k.backboard, L.tableFriction);
    Visual(scene, "BackWallGlow", MeshFactory::Box({2.0f * hw, 0.012f, 0.012f}), k.glow,
           {0.0f, shelfTop + 0.25f, L.backWallZ - 0.006f});
    // The checker's lit frame round the channel's mouth.
    const float frameY = shelfTop + L.checkerHeight + 0.008f;
    // The bar is 0.016 high and frameY lies 0.008 above the opening, so its lower edge is level
    // with the channel's top and does not cover the mouth.
    Visual(scene, "CheckerFrameTop", MeshFactory::Box({2.0f * cw + 0.03f, 0.016f, 0.01f}), k.glow,
           {0.0f, frameY, L.backWallZ - 0.005f});
    for (const float s : {-1.0f, 1.0f}) {
        // Taller than the channel by the top bar's 0.016, so each upright runs from the shelf top
        // to the upper edge of that bar and closes the corner.
        Visual(scene, "CheckerFrameSide", MeshFactory::Box({0.016f, L.checkerHeight + 0.016f, 0.01f}), k.glow,
               {s * (cw + 0.008f), shelfTop + (L.checkerHeight + 0.016f) * 0.5f, L.backWallZ - 0.005f});
    }

    // The front pane starts at frontGlassBottom, not at the table, which leaves the way out over
    // the front edge open.
    Glass(scene, "FrontGlass",
          Span({-(hw + L.slab), L.frontGlassBottom, L.frontGlassZ - L.glassThickness}, {hw + L.slab, L.ceiling, L.frontGlassZ}),
          {0.0f, 0.0f, -1.0f}, k, L);
    // The side panes stand sideGlassGap outside the playfield and cover only the stretch from the
    // front glass to where the side walls begin. Medals can still drop over the open sides between
    // the table and the pane.
    const float glassX = hw + L.sideGlassGap;
    for (const float s : {-1.0f, 1.0f}) {
        Glass(scene, "SideGlass",
              Span({s * glassX, L.sideGlassBottom, L.frontGlassZ}, {s * (glassX + L.glassThickness), L.ceiling, L.sideWallFrontZ}),
              {s, 0.0f, 0.0f}, k, L);
    }
    // Passing false for `drawn` leaves only the collider, which closes the box between the front
    // glass and the table's back.
    Glass(scene, "Ceiling",
          Span({-(hw + L.slab), L.ceiling, L.frontGlassZ}, {hw + L.slab, L.ceiling + L.glassThickness, L.tableBackZ}),
          {0.0f, 1.0f, 0.0f}, k, L, false);
}

// Builds the sliding shelf and returns its Pusher, which the camera controller and ArrangeObject
// need later. The front face stands at shelfFrontRestZ at first; the range is handed to Pusher.
Pusher& BuildShelf(Scene& scene, const Looks& k, const PusherLayout& L) {
    // The skirt carries the box down below the table top, so no slit opens under the front face
    // for a medal to slip into. With a shelf height of 0.06 and a skirt of 0.04 the box is 0.10
    // high, centred 0.01 above the table, and spans -0.04 to 0.06.
    const float height = L.shelfHeight + L.shelfSkirt;
    const LayoutBox box{{0.0f, L.tableTop + L.shelfHeight - height * 0.5f, L.shelfFrontRestZ + L.shelfDepth * 0.5f},
                        {2.0f * (L.halfWidth - L.shelfSideGap), height, L.shelfDepth}};
    GameObject& shelf = Solid(scene, "Shelf", box, k.shelf, L.shelfFriction);
    Rigidbody& body = shelf.AddComponent<Rigidbody>();
    // A kinematic body goes where it is moved and is not pushed back by contacts, so the weight of
    // the medals cannot stall the shelf.
    body.SetKinematic(true);
    // Centred on the part of the front above the table, leaving out the skirt. It stands 0.002 in
    // front of the box, half its own thickness, so the two surfaces do not flicker through each
    // other. As a child it travels with the shelf.
    Visual(scene, "ShelfFace", MeshFactory::Box({box.size.x, L.shelfHeight * 0.6f, 0.004f}), k.shelfFace,
           {0.0f, height * 0.5f - L.shelfHeight * 0.5f, -L.shelfDepth * 0.5f - 0.002f}, &shelf.transform());
    Pusher& pusher = shelf.AddComponent<Pusher>();
    pusher.myBody = &body;
    pusher.range = L.shelfRange;
    return pusher;
}

// Builds the two side edges as children of one object placed on the hinge line. The plates reach
// from there towards the player, so EdgeAngle tilts both by turning that single parent. Moving the
// parent off the hinge line would make the plates swing about the wrong axis.
void BuildEdges(Scene& scene, const Looks& k, const PusherLayout& L) {
    GameObject& edges = scene.CreateObject("SideEdges");
    edges.transform().localPosition = {0.0f, L.tableTop, L.edgeHingeZ};
    // Only the plate is drawn; the collider is solid down into the table, so no medal slips under
    // a raised edge.
    constexpr float kPlate = 0.012f;
    for (const float s : {-1.0f, 1.0f}) {
        GameObject& edge = Visual(scene, s < 0 ? "EdgeL" : "EdgeR", MeshFactory::Box({L.edgeWidth, kPlate, L.edgeLength}),
                                  k.edge, {s * (L.halfWidth - L.edgeWidth * 0.5f), -kPlate * 0.5f, -L.edgeLength * 0.5f},
                                  &edges.transform());
        BoxCollider& c = edge.AddComponent<BoxCollider>();
        c.size = {L.edgeWidth, L.edgeDepth, L.edgeLength};
        // Lines up the tops of the collider and the plate. With edgeDepth 0.1 the shift is -0.044;
        // added to the plate's own -0.006 it puts the collider's centre 0.05 below the hinge, and
        // its top exactly at table height.
        c.center = {0.0f, -(L.edgeDepth - kPlate) * 0.5f, 0.0f};
        c.friction = L.tableFriction;
        // Lies along the inner border of the plate and hangs on the hinge object, so it tilts with
        // the edge.
        Visual(scene, "EdgeGlow", MeshFactory::Box({0.008f, 0.008f, L.edgeLength}), k.glow,
               {s * (L.halfWidth - L.edgeWidth) + s * 0.004f, 0.002f, -L.edgeLength * 0.5f}, &edges.transform());
    }
    edges.AddComponent<EdgeAngle>().leftRightEdgeTF = &edges.transform();
}

// Sets up the triggers that sense pieces leaving the table. Both components receive PusherMain
// here, so it has to exist already, as does ClunStep.
void BuildDropZones(Scene& scene, PusherMain& main, ClunStep& clunStep, const PusherLayout& L) {
    GameObject& zones = scene.CreateObject("DropZones");
    const float mid = (L.dropTop + L.dropBottom) * 0.5f;
    const float height = L.dropTop - L.dropBottom;
    // The front zone's width takes in both side reaches, so it covers the corners as well. The
    // side zones start at frontZ, where this one ends: the three meet without a gap and without
    // overlapping, so a piece at rest is not in two of them.
    Trigger(zones, {{0.0f, mid, L.frontZ - L.dropFrontDepth * 0.5f},
                    {2.0f * (L.halfWidth + L.dropSideReach), height, L.dropFrontDepth}});
    for (const float s : {-1.0f, 1.0f}) {
        Trigger(zones, {{s * (L.halfWidth + L.dropSideReach * 0.5f), mid, (L.frontZ + L.dropSideBackZ) * 0.5f},
                        {L.dropSideReach, height, L.dropSideBackZ - L.frontZ}});
    }
    GetField& field = zones.AddComponent<GetField>();
    field.pusherMain = &main;
    field.clunStep = &clunStep;

    GameObject& stray = scene.CreateObject("StrayCatcher");
    Trigger(stray, L.strayCatcher);
    StrayCatcher& catcher = stray.AddComponent<StrayCatcher>();
    catcher.pusherMain = &main;
    // The height of the trigger's underside. A box centred at -1 and 0.5 high gives -1.25. It is
    // derived from the layout, so it follows when the box changes.
    catcher.floorY = L.strayCatcher.centre.y - L.strayCatcher.size.y * 0.5f;
}

// Builds the windmill round its hub: the one body sits on the parent and the blades, each with a
// collider, are its children, so Windmill turns them as a whole by that body.
void BuildWindmill(Scene& scene, const Looks& k, const PusherLayout& L) {
    GameObject& mill = scene.CreateObject("Windmill");
    mill.transform().localPosition = L.windmillHub;
    Rigidbody& body = mill.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    auto bladeMesh = MeshFactory::Box(L.windmillBlade);
    for (int b = 0; b < L.windmillBlades; ++b) {
        // Spreads the blades evenly round the z axis. With four blades they stand at 0, 90, 180
        // and 270 degrees; for the second, the turn carries the offset from straight up to the
        // left. The offset is half a blade's length, so each blade begins at the hub's centre. The
        // division is done in floats so that counts which do not divide 360 stay even.
        const float angle = 360.0f * static_cast<float>(b) / static_cast<float>(L.windmillBlades);
        const Quat turn = AngleAxis(angle, {0.0f, 0.0f, 1.0f});
        GameObject& blade = Visual(scene, "Blade", bladeMesh, k.blades, turn * Vec3(0.0f, L.windmillBlade.y * 0.5f, 0.0f),
                                   &mill.transform());
        blade.transform().localRotation = turn;
        BoxCollider& c = blade.AddComponent<BoxCollider>();
        c.size = L.windmillBlade;
        c.friction = L.tableFriction;
    }
    GameObject& hub = Visual(scene, "Hub", MeshFactory::Cylinder(0.025f, L.windmillBlade.z + 0.01f, 16), k.hub,
                             Vec3(0.0f), &mill.transform());
    // The cylinder is made standing upright; a quarter turn about x lays its axis along z, the
    // axis the blades turn about. Being 0.01 longer than the blades are deep, it shows 0.005 in
    // front and behind.
    hub.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    Windmill& windmill = mill.AddComponent<Windmill>();
    windmill.myBody = &body;
    windmill.rotSpeed = L.windmillRotSpeed;
}

// A box along the rail from `a` to `b`, lifted by `lift` and pushed sideways by `side` (z).
LayoutBox RailPiece(const Vec3& a, const Vec3& b, float lift, float side, const Vec3& size, Quat& rotation) {
    // The slope is read from x and y alone, so `a` and `b` must share the same z. The box has no
    // place for a turn, which is why it goes back through `rotation`, and the caller must apply it
    // to the object.
    const Vec3 d = b - a;
    rotation = AngleAxis(std::atan2(d.y, d.x) * kRadToDeg, {0.0f, 0.0f, 1.0f});
    // The lift is turned with the rail and so stands square to the slope, while `side` runs along
    // z, which the turn leaves alone. For a rail falling at 45 degrees, a lift of 1 moves the box
    // about 0.71 in x and 0.71 in y.
    const Vec3 centre = (a + b) * 0.5f + rotation * Vec3(0.0f, lift, 0.0f) + Vec3(0.0f, 0.0f, side);
    return {centre, size};
}

// Builds the ball's entry rail. The bars are only for the eye: the ball rolls on a flat hidden
// floor between two hidden walls. The rail's root stays at the origin, so the pieces under it can
// use scene coordinates directly.
BallRailRenderer& BuildRail(Scene& scene, const Looks& k, const PusherLayout& L, const PieceLayout& piece) {
    GameObject& rail = scene.CreateObject("BallRail");
    Trigger(rail, L.railTrigger);
    const float length = glm::length(L.railEnd - L.railStart);
    // The bars sit where a ball resting on both touches the floor line at its lowest point.
    const float barRise = piece.ballRadius -
                          std::sqrt(std::pow(piece.ballRadius + L.railBarRadius, 2.0f) - std::pow(L.railGauge * 0.5f, 2.0f));
    // barRise is the ball's radius less the height of its centre above the bars' centres, found by
    // Pythagoras from the two radii and half the gauge. With ball 4, bar 1 and gauge 8 it is 4 -
    // sqrt(25 - 16) = 1. Half the gauge must not exceed the sum of the radii: such a ball would
    // fall through, and the root would have no real value.
    const Vec3 lift{0.0f, barRise, 0.0f};
    Visual(scene, "Bars", MeshFactory::Rail({L.railStart + lift, L.railEnd + lift}, L.railBarRadius, L.railGauge, 10),
           k.rail, Vec3(0.0f), &rail.transform());
    constexpr float kFloor = 0.02f;
    constexpr float kWall = 0.01f;
    Quat rotation;
    // Lowered by half its thickness, so the floor's upper face runs exactly along the line from
    // railStart to railEnd.
    LayoutBox floor = RailPiece(L.railStart, L.railEnd, -kFloor * 0.5f, 0.0f, {length, kFloor, L.railGauge + 0.04f}, rotation);
    GameObject& floorObject = scene.CreateObject("RailFloor", &rail.transform());
    floorObject.transform().localPosition = floor.centre;
    floorObject.transform().localRotation = rotation;
    floorObject.AddComponent<BoxCollider>().size = floor.size;
    // The inner faces stand 0.003 beyond the ball's radius on either side. That play lets it roll
    // without jamming while still keeping it in line.
    for (const float s : {-1.0f, 1.0f}) {
        LayoutBox wall = RailPiece(L.railStart, L.railEnd, L.railWallHeight * 0.5f,
                                   s * (piece.ballRadius + kWall * 0.5f + 0.003f), {length, L.railWallHeight, kWall}, rotation);
        GameObject& wallObject = scene.CreateObject("RailWall", &rail.transform());
        wallObject.transform().localPosition = wall.centre;
        wallObject.transform().localRotation = rotation;
        wallObject.AddComponent<BoxCollider>().size = wall.size;
    }
    BallRailRenderer& renderer = rail.AddComponent<BallRailRenderer>();
    // The rail starts switched off, and its floor, walls and bars go with it as children. The
    // hopper is given the returned renderer.
    rail.SetActive(false);

    // A separate object rather than a child of the rail, so its trigger keeps working while the
    // rail is off.
    GameObject& changer = scene.CreateObject("BallColliderChanger");
    Trigger(changer, L.colliderChanger);
    changer.AddComponent<BallColliderChanger>();
    return renderer;
}

// Builds the sensor in the back wall's channel. Only the component is made here; its links to the
// stock, the gauge and the screen text are set at the end of BuildPusherSceneToLayout, once those
// exist.
Checker& BuildChecker(Scene& scene, const Looks& k, const PusherLayout& L) {
    const float shelfTop = L.tableTop + L.shelfHeight;
    GameObject& checker = scene.CreateObject("Checker");
    // Slightly smaller than the channel, 0.002 clear on each side, and set back by
    // checkerTriggerFromWall from the wall's front, so a medal has to be inside the opening and
    // not merely lean on the wall.
    Trigger(checker, {{0.0f, shelfTop + L.checkerHeight * 0.5f, L.backWallZ + L.checkerTriggerFromWall + L.checkerTriggerDepth * 0.5f},
                      {2.0f * L.checkerHalfWidth - 0.004f, L.checkerHeight - 0.002f, L.checkerTriggerDepth}});
    // The lit pocket seen through the channel.
    Visual(scene, "CheckerPocket", MeshFactory::Box({2.0f * L.checkerHalfWidth, 0.004f, L.backWallThickness}), k.glow,
           {0.0f, shelfTop + L.checkerHeight - 0.003f, L.backWallZ + L.backWallThickness * 0.5f});
    return checker.AddComponent<Checker>();
}

// Draws the mouths the medals seem to come from. None of them collides, and each is set off
// towards the player from its spawn point, so a new medal does not appear inside it.
void BuildOutlets(Scene& scene, const Looks& k, const PusherLayout& L) {
    Visual(scene, "LauncherNozzle", MeshFactory::Box({0.07f, 0.03f, 0.05f}), k.edge,
           L.launcher + Vec3(0.0f, 0.0f, -0.075f));
    for (const Vec3& outlet : L.hopperOutlets) {
        GameObject& chute = Visual(scene, "HopperOutlet", MeshFactory::Box({0.12f, 0.035f, 0.09f}), k.chrome,
                                   outlet + Vec3(0.0f, 0.004f, -0.09f));
        // Uses the hopper's own constant for the tilt, so the drawn chute keeps agreeing with it
        // when the constant changes.
        chute.transform().SetLocalEulerAngles({Hopper::OUTLET_TILT, 0.0f, 0.0f});
        Visual(scene, "HopperGlow", MeshFactory::Box({0.12f, 0.008f, 0.008f}), k.glow, outlet + Vec3(0.0f, 0.024f, -0.045f));
    }
}

// Builds the light show and its win effects. The caller still has to set the ledger, camera
// controller, auto entry and button on the returned component.
CabinetLights& BuildLights(Scene& scene, const PusherLayout& L) {
    const LightLayout& G = kLights;
    GameObject& show = scene.CreateObject("CabinetLights");
    CabinetLights& lights = show.AddComponent<CabinetLights>();
    // There is one material per phase, not per bulb. Bulbs of the same phase share it, so the show
    // can drive well over a hundred bulbs by changing just PHASES materials.
    for (int p = 0; p < CabinetLights::PHASES; ++p) {
        auto bulb = Material::Create("Bulb" + std::to_string(p), G.bulbBase, 0.0f, 0.6f);
        bulb->emissionColor = G.bulbBase;
        lights.bulbs[static_cast<std::size_t>(p)] = std::move(bulb);
    }
    lights.frame = MaterialManager::I()->fieldFrameMaterial;
    auto mesh = MeshFactory::Sphere(G.bulbRadius, G.bulbRings, G.bulbSegments);
    // Counts on across the rows, so the phase does not restart at a corner: the first bulb of a
    // row takes the phase after the last bulb of the row before. The order of the row calls and
    // the direction of each therefore matter.
    int next = 0;
    auto row = [&](const Vec3& from, const Vec3& to) {
        // One bulb more than the whole gaps that fit, and at least two, since the step below
        // divides by count - 1. A row of 0.92 at a spacing of 0.05 has 18 gaps and 19 bulbs, each
        // gap stretched to about 0.051.
        const int count = std::max(2, static_cast<int>(glm::length(to - from) / G.spacing) + 1);
        for (int i = 0; i < count; ++i) {
            const Vec3 at = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(count - 1));
            Visual(scene, "Bulb", mesh, lights.bulbs[static_cast<std::size_t>(next++ % CabinetLights::PHASES)], at,
                   &show.transform())
                .GetComponent<MeshRenderer>()
                ->castShadows = false;
        }
    };
    const float hw = L.halfWidth;
    const float shelfTop = L.tableTop + L.shelfHeight;
    // One chase runs round the cabinet: up the left wall, along the back, down the right wall
    // and back along the front.
    row({-hw - 0.004f, shelfTop + G.sideHeight, L.sideWallFrontZ}, {-hw - 0.004f, shelfTop + G.sideHeight, L.backWallZ});
    row({-hw + 0.02f, shelfTop + G.backHeight, L.backWallZ - 0.008f}, {hw - 0.02f, shelfTop + G.backHeight, L.backWallZ - 0.008f});
    row({hw + 0.004f, shelfTop + G.sideHeight, L.backWallZ}, {hw + 0.004f, shelfTop + G.sideHeight, L.sideWallFrontZ});
    row({hw, L.tableTop - G.frontDrop, L.frontZ - 0.022f}, {-hw, L.tableTop - G.frontDrop, L.frontZ - 0.022f});

    GameObject& effects = scene.CreateObject("WinEffects", &show.transform());
    effects.transform().localPosition = {0.0f, L.tableTop + 0.01f, L.frontZ + 0.02f};
    effects.transform().SetLocalEulerAngles(G.effectsEuler);
    ParticleEmitter& sparks = effects.AddComponent<ParticleEmitter>();
    sparks.settings = ParticleEmitter::Sparks();
    GameObject& confettiObject = scene.CreateObject("Confetti", &show.transform());
    confettiObject.transform().localPosition = {0.0f, L.tableTop + 0.05f, L.frontZ - 0.05f};
    confettiObject.transform().SetLocalEulerAngles(G.effectsEuler);
    ParticleEmitter& confetti = confettiObject.AddComponent<ParticleEmitter>();
    confetti.settings = ParticleEmitter::Confetti();
    // Has to follow the preset, which replaces the settings as a whole. Equal start and end sizes
    // keep a piece from growing or shrinking in flight.
    confetti.settings.startSize = confetti.settings.endSize = G.confettiSize;
    lights.sparks = &sparks;
    lights.confetti = &confetti;
    return lights;
}

// ---- The pusher screen ----------------------------------------------------------------------

Text& Label(GameObject& parent, const char* name, const UiRectSpec& rect, std::string_view text, float size,
            const Color& color, TextAnchor align = TextAnchor::MiddleCenter) {
    Text& t = UiFactory::CreateText(parent, name, rect, text, size, nullptr, align);
    t.color = color;
    return t;
}

// The widgets that BuildPusherSceneToLayout connects to the game once the screen stands. The
// pointers do not own anything; the objects belong to the scene.
struct Screen {
    CanvasGroup* group = nullptr;
    Image* shotArea = nullptr;
    TouchArea* touch = nullptr;
    Text* payout = nullptr;
    TextEffect* checker = nullptr;
    Button* autoButton = nullptr;
};

// An image that shows one of the cabinet's pictures, tinted with `color`. It keeps only the
// picture's address, so the bitmap must outlive the image.
Image& Picture(GameObject& parent, std::string name, const UiRectSpec& rect, const Bitmap& picture, const Color& color) {
    Image& image = UiFactory::CreateImage(parent, std::move(name), rect, color);
    image.sprite.texture = &picture;
    return image;
}

// Builds the main screen under one root, whose CanvasGroup lets the camera controller handle it as
// a whole. It also writes the gauge's fill image and the lamps straight into `gauge` and `clun`,
// which is why those components are made first.
Screen BuildScreen(Scene& scene, const CabinetArt& art, PMCGauge& gauge, ClunStep& clun) {
    const ScreenLayout& S = kScreen;
    GameObject& canvas = UiFactory::CreateCanvas(scene, "PusherCanvas").gameObject();
    GameObject& root = UiFactory::CreateRect(canvas, "MainScreen", UiRectSpec::Fill()).gameObject();
    Screen screen;
    screen.group = &root.AddComponent<CanvasGroup>();

    // This image is both the drawn front panel and the surface that takes the presses: TouchArea
    // sits on the same object, so resizing the panel resizes the area that shoots.
    screen.shotArea = &Picture(root, "ShotMedalArea", UiRectSpec::Pinned({0.5f, 0.0f}, {0.0f, 0.0f}, S.shotAreaSize),
                               art.frontPanel, S.shotAreaColor);
    screen.touch = &screen.shotArea->gameObject().AddComponent<TouchArea>();
    Label(screen.shotArea->gameObject(), "Label", UiRectSpec::At(S.shotLabelPosition, S.shotLabelSize), S.shotAreaLabel,
          S.shotAreaLabelSize, S.shotLabelColor);

    GameObject& wallet = Picture(root, "Wallet", UiRectSpec::Pinned({0.0f, 1.0f}, S.walletPosition, S.walletSize),
                                 art.hudPanel, S.panelColor).gameObject();
    Picture(wallet, "Icon", UiRectSpec::Pinned({0.0f, 0.5f}, {12.0f, 0.0f}, Vec2(S.walletIcon)),
            art.medalIcon, {1.0f, 1.0f, 1.0f, 1.0f}).raycastTarget = false;
    Text& walletDigits = Label(wallet, "Count", UiRectSpec::Fill(16.0f), "", S.walletFontSize, S.walletColor,
                               TextAnchor::MiddleRight);
    wallet.AddComponent<WalletText>().text = &walletDigits;

    GameObject& gaugeBack = Picture(root, "PMCGauge", UiRectSpec::Pinned({0.5f, 1.0f}, {0.0f, S.gaugeY}, S.gaugeSize),
                                    art.hudPanel, S.gaugeBack).gameObject();
    Image& fill = UiFactory::CreateImage(gaugeBack, "Fill", UiRectSpec::Fill(S.gaugeInset), S.gaugeFill);
    // Filling horizontally lets the gauge show its level by uncovering part of the bar instead of
    // resizing it.
    fill.fillMethod = FillMethod::Horizontal;
    gauge.gaugeImage = &fill;
    // The label's centre is 60 left of the gauge's left edge: -190 - 60 = -250. At 110 wide it
    // ends at -195, 5 units short of the bar.
    Label(gaugeBack, "Label", UiRectSpec::At({-S.gaugeSize.x * 0.5f - 60.0f, 0.0f}, {110.0f, 24.0f}), "PREMIUM", 18.0f,
          S.labelColor);

    GameObject& clunRow = UiFactory::CreateRect(root, "ClunStep", UiRectSpec::Pinned({1.0f, 1.0f}, S.clunPosition,
                                                {ClunStep::LAMPS * (S.clunLamp + 8.0f), S.clunLamp + 26.0f})).gameObject();
    Label(clunRow, "Label", UiRectSpec::Pinned({0.5f, 1.0f}, {0.0f, 0.0f}, {140.0f, 24.0f}), "CLUN", 20.0f, S.labelColor);
    for (int i = 0; i < ClunStep::LAMPS; ++i) {
        // Places the lamps 42 units apart about the middle of the row: -42, 0 and 42. Subtracting
        // 1 centres a row of three; another LAMPS value needs another offset.
        const float x = (static_cast<float>(i) - 1.0f) * (S.clunLamp + 8.0f);
        clun.stepImages[static_cast<std::size_t>(i)] =
            &Picture(clunRow, "Lamp" + std::to_string(i), UiRectSpec::At({x, -13.0f}, Vec2(S.clunLamp)), art.lamp, S.lampOff);
    }

    // Left empty here, for the hopper to write into. The caption is a child of the text, so it
    // moves and hides along with it.
    screen.payout = &Label(root, "PayoutText", UiRectSpec::At(S.payoutPosition, S.payoutSize), "", S.payoutFontSize, S.payoutColor);
    Label(screen.payout->gameObject(), "Caption", UiRectSpec::At({0.0f, 56.0f}, {260.0f, 30.0f}), "PAYOUT", 24.0f, S.labelColor);

    Text& checkerText = Label(root, "CheckerText", UiRectSpec::At(S.checkerPosition, {640.0f, 100.0f}), S.checkerText,
                              S.checkerFontSize, S.payoutColor);
    TextEffect& effect = checkerText.gameObject().AddComponent<TextEffect>();
    // The listener keeps this pointer by value. The effect sits on the very object it points to,
    // so the listener cannot outlast its target.
    GameObject* checkerObject = &checkerText.gameObject();
    effect.onFinished.AddListener([checkerObject] { checkerObject->SetActive(false); });
    // Hidden from the start, and hidden again by the listener each time the effect finishes, so
    // the words do not stay on the table.
    checkerObject->SetActive(false);
    screen.checker = &effect;

    screen.autoButton = &UiFactory::CreateButton(root, "AutoEntryButton",
                                                 UiRectSpec{S.autoButtonPosition, S.autoButtonSize, {1.0f, 0.0f}, {1.0f, 0.0f}, Vec2(0.5f)},
                                                 S.autoButtonColor, "AUTO", S.autoFontSize);
    // The cast is unchecked: it relies on CreateButton having made an Image the button's target
    // graphic. The same cast is used when the button is handed to the lights.
    static_cast<Image*>(screen.autoButton->targetGraphic)->sprite.texture = &art.button;
    return screen;
}

// Builds the auto-entry window and its component. The component sits on a separate holder that
// stays active, so closing the window does not switch it off. `screenRoot` must be the finished
// main screen, since the filter is meant to cover it.
AutoEntry& BuildAutoEntry(Scene& scene, GameObject& screenRoot) {
    const ScreenLayout& S = kScreen;
    GameObject& holder = scene.CreateObject("AutoEntry");
    AutoEntry& autoEntry = holder.AddComponent<AutoEntry>();
    autoEntry.entryValue = S.initialEntryValue;

    // Created before the window so that it lies beneath it: the screen behind is dimmed while the
    // window stays bright.
    Image& filter = UiFactory::CreateImage(screenRoot, "AutoEntryFilter", UiRectSpec::Fill(), S.filterColor);
    autoEntry.filterImage = &filter;
    GameObject& window = UiFactory::CreateImage(screenRoot, "AutoEntryWindow", UiRectSpec::At({0.0f, 60.0f}, S.windowSize),
                                                S.windowColor).gameObject();
    autoEntry.windowRectTF = &window.transform();
    Label(window, "Title", UiRectSpec::Pinned({0.5f, 1.0f}, {0.0f, -24.0f}, {500.0f, 60.0f}), "オートエントリー", 40.0f,
          {1.0f, 1.0f, 1.0f, 1.0f});

    ToggleGroup& group = window.AddComponent<ToggleGroup>();
    // The index ties things together: 0 is the equal split and 1 the random one, here and in
    // entryTypeToggles. Reordering one without the other would swap the meaning of the choices.
    const char* names[2] = {"均等", "ランダム"};
    for (int t = 0; t < 2; ++t) {
        // A middle position for each pair; the box goes 70 left of it and the label 30 right. That
        // gives boxes at -200 and 40 and labels at -100 and 140, all inside the 560-wide window.
        const float x = t == 0 ? -130.0f : 110.0f;
        Toggle& toggle = UiFactory::CreateToggle(window, t == 0 ? "EquallyToggle" : "RandomToggle",
                                                 UiRectSpec::At({x - 70.0f, 120.0f}, {48.0f, 48.0f}), S.toggleBox, S.toggleCheck);
        // Each toggle gets its state before it joins the group, so the equal split is the one
        // choice that is on when the group is complete.
        toggle.SetIsOn(t == 0, false);
        toggle.SetGroup(&group);
        Label(window, "ToggleLabel", UiRectSpec::At({x + 30.0f, 120.0f}, {160.0f, 50.0f}), names[t], 34.0f,
              {1.0f, 1.0f, 1.0f, 1.0f});
        autoEntry.entryTypeToggles[static_cast<std::size_t>(t)] = &toggle;
    }

    Button& down = UiFactory::CreateButton(window, "ValueDownButton", UiRectSpec::At({-170.0f, 20.0f}, {80.0f, 70.0f}),
                                           S.arrowColor, "<", 40.0f);
    Button& up = UiFactory::CreateButton(window, "ValueUpButton", UiRectSpec::At({170.0f, 20.0f}, {80.0f, 70.0f}),
                                         S.arrowColor, ">", 40.0f);
    autoEntry.entryValueText = &Label(window, "EntryValue", UiRectSpec::At({0.0f, 20.0f}, {220.0f, 70.0f}), "", 44.0f,
                                      {1.0f, 0.9f, 0.4f, 1.0f});

    Button& toggleSwitch = UiFactory::CreateButton(window, "SwitchButton", UiRectSpec::At({0.0f, -90.0f}, {200.0f, 64.0f}),
                                                   {0.5f, 0.5f, 0.5f, 1.0f}, "", 30.0f);
    autoEntry.switchButton = &toggleSwitch;
    Image& knob = UiFactory::CreateImage(toggleSwitch.gameObject(), "Knob", UiRectSpec::At({AutoEntry::OFF_KNOB_X, 0.0f}, {90.0f, 56.0f}),
                                         {0.95f, 0.95f, 0.95f, 1.0f});
    // The knob lies on top of the switch, so it must let presses through for the button below to
    // get them.
    knob.raycastTarget = false;
    autoEntry.switchImage = &knob;
    Label(window, "SwitchLabel", UiRectSpec::At({0.0f, -140.0f}, {300.0f, 36.0f}), "OFF / ON", 24.0f, {1.0f, 1.0f, 1.0f, 0.7f});

    Button& close = UiFactory::CreateButton(window, "CloseButton", UiRectSpec::Pinned({0.5f, 0.0f}, {0.0f, 30.0f}, {240.0f, 70.0f}),
                                            S.closeColor, "閉じる", 34.0f);
    autoEntry.closeButton = &close;

    // The captures refer to the component itself, not to a local of this function, so they stay
    // valid after the return for as long as the component lives in the scene.
    down.onClick.AddListener([&autoEntry] { autoEntry.ValueDownButtonPush(); });
    up.onClick.AddListener([&autoEntry] { autoEntry.ValueUpButtonPush(); });
    toggleSwitch.onClick.AddListener([&autoEntry] { autoEntry.SwitchButtonPush(); });
    close.onClick.AddListener([&autoEntry] { autoEntry.CloseButtonPush(); });
    // Switched off last, after the parts are built and connected: the window is closed when the
    // scene starts.
    filter.gameObject().SetActive(false);
    window.SetActive(false);
    return autoEntry;
}

}  // namespace

// Builds the scene to the standard layout; the function below does the work.
void BuildPusherScene(Scene& scene) { BuildPusherSceneToLayout(scene, kPusherLayout); }

// Builds the table to the measures in `L`, so that another layout can be tried without touching
// the standard one. The ball's and medals' own sizes are not part of `L`: the rail is built from
// kPieceLayout.
void BuildPusherSceneToLayout(Scene& scene, const PusherLayout& L) {
    // Comes first because materials and images take the addresses of its pictures. As a component
    // of the scene it lives on after this function returns.
    const CabinetArt& art = scene.CreateObject("CabinetArt").AddComponent<CabinetArt>();
    const Looks k = MakeLooks(art, L.tableBackZ - L.frontZ, 2.0f * L.halfWidth);

    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform().localPosition = L.cameraPosition;
    cameraObject.transform().SetLocalEulerAngles(L.cameraEuler);
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = L.cameraFov;
    camera.backgroundColor = {0.02f, 0.01f, 0.05f, 1.0f};
    cameraObject.AddComponent<CameraAspect>().targetCamera = &camera;
    // A marker with the camera's starting pose, registered below as its Pusher position. The
    // controller thus has a fixed pose to return to while the camera itself moves, and the first
    // view matches it exactly.
    GameObject& markers = scene.CreateObject("CameraPositions");
    GameObject& tableView = scene.CreateObject("Pusher", &markers.transform());
    tableView.transform().localPosition = L.cameraPosition;
    tableView.transform().SetLocalEulerAngles(L.cameraEuler);

    GameObject& lightObject = scene.CreateObject("Key Light");
    lightObject.transform().SetLocalEulerAngles(L.lightEuler);
    Light& light = lightObject.AddComponent<Light>();
    // Shadows are centred on the table top and limited to its surroundings, so their detail is
    // spent where the medals lie.
    light.shadowCentre = {0.0f, L.tableTop, 0.15f};
    light.shadowExtent = 0.9f;

    PusherMain& main = scene.CreateObject("PusherMain").AddComponent<PusherMain>();
    GameObject& poolObject = scene.CreateObject("TablePool");
    // The pool takes the address of a ledger held by value inside PusherMain, so PusherMain is
    // created first and must outlive the pool's use of it. The light show is given the same ledger
    // below.
    poolObject.AddComponent<TablePool>().ledger = &main.ledger;

    BuildCabinet(scene, k, L);
    Pusher& pusher = BuildShelf(scene, k, L);
    BuildEdges(scene, k, L);
    BuildWindmill(scene, k, L);
    BuildOutlets(scene, k, L);
    BallRailRenderer& rail = BuildRail(scene, k, L, kPieceLayout);

    // Four components share this object. They are made here, ahead of the drop zones and the
    // screen, because BuildDropZones takes ClunStep and BuildScreen writes into both ClunStep and
    // the gauge.
    GameObject& chances = scene.CreateObject("TableChances");
    SlotStock& slotStock = chances.AddComponent<SlotStock>();
    PMCGauge& pmcGauge = chances.AddComponent<PMCGauge>();
    TreasureChance& treasure = chances.AddComponent<TreasureChance>();
    ClunStep& clunStep = chances.AddComponent<ClunStep>();
    BuildDropZones(scene, main, clunStep, L);

    Checker& checker = BuildChecker(scene, k, L);
    Screen screen = BuildScreen(scene, art, pmcGauge, clunStep);
    // The window goes under the main screen's root, so it belongs to the same CanvasGroup as the
    // other widgets.
    AutoEntry& autoEntry = BuildAutoEntry(scene, screen.group->gameObject());
    screen.autoButton->onClick.AddListener([&autoEntry] { autoEntry.AutoEntryButtonPush(); });
    autoEntry.gameObject().AddComponent<TableControl>().autoEntry = &autoEntry;

    CameraController& cameraController = cameraObject.AddComponent<CameraController>();
    CabinetLights& lights = BuildLights(scene, L);
    lights.ledger = &main.ledger;
    lights.cameraController = &cameraController;
    lights.autoEntry = &autoEntry;
    // The lights get the button's image along with the colour it was created with, so they need
    // not read that colour back from an image they may have changed.
    lights.autoButton = static_cast<Image*>(screen.autoButton->targetGraphic);
    lights.autoButtonColor = kScreen.autoButtonColor;
    // The enum value is the index into the array, so the marker must be stored in this slot for
    // the controller to find the table view.
    cameraController.cameraPositions[static_cast<std::size_t>(CameraController::CameraPositionType::Pusher)] =
        &tableView.transform();
    cameraController.pusher = &pusher;
    cameraController.myTransform = &cameraObject.transform();
    cameraController.mainScreenGroup = screen.group;

    // These four links are set before BuildTableChances, which is handed `main` and can count on
    // finding them there.
    main.clunStep = &clunStep;
    main.pmcGauge = &pmcGauge;
    main.cameraController = &cameraController;
    main.treasureChance = &treasure;
    BuildTableChances(scene, {main, cameraController, camera, markers.transform(), screen.group->gameObject(), slotStock,
                              treasure, clunStep});

    // The checker was built before the screen, so its links can only be made now. Its stockText is
    // the CHECKER IN effect, not the plain text it sits on.
    checker.slotStock = &slotStock;
    checker.pmcGauge = &pmcGauge;
    checker.treasureChance = &treasure;
    checker.stockText = screen.checker;
    checker.pusherMain = &main;

    // Placed at the same L.launcher point the drawn nozzle is offset from, so the two move
    // together when the layout changes.
    GameObject& launcher = scene.CreateObject("Launcher");
    launcher.transform().localPosition = L.launcher;
    ShotMedal& shot = launcher.AddComponent<ShotMedal>();
    shot.pusherMain = &main;
    shot.shotMedalArea = screen.shotArea;
    shot.mainCamera = &camera;
    // TouchArea only reports presses; these two listeners turn them into the start and end of a
    // shot. Both are needed, because shooting goes by holding the panel down.
    screen.touch->onPointerDown.AddListener([&shot] { shot.PointerDown(); });
    screen.touch->onPointerUp.AddListener([&shot] { shot.PointerUp(); });

    Hopper& hopper = scene.CreateObject("Hopper").AddComponent<Hopper>();
    // Copies the outlet positions from the layout, so the hopper does not depend on `L` staying
    // alive. BuildOutlets draws its chutes from the same list.
    hopper.createPos.assign(L.hopperOutlets.begin(), L.hopperOutlets.end());
    hopper.pusherMain = &main;
    hopper.ballRailRenderer = &rail;
    hopper.ballCreatePos = L.ballCreatePos;
    hopper.payoutText = screen.payout;

    ArrangeObject& arrange = scene.CreateObject("ArrangeObject").AddComponent<ArrangeObject>();
    // Needs the shelf's Pusher as well as PusherMain, so it can be set up only after BuildShelf
    // has run.
    arrange.pusherMain = &main;
    arrange.pusher = &pusher;
}

}  // namespace medal
