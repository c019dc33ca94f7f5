#pragma once
// Every number of the pusher table in one place: geometry, physical materials, the camera and the
// screen. World units are table units (a medal is 0.09 across and 0.015 thick, gravity 9.81 per
// s^2); +y is up and the front edge, where medals are won, is towards -z. The table top is
// y = 2.0, so the saved snapshot's bands (medals restored for 1.9 < y < 2.2, balls on the entry
// rail at y >= 2.25) hold for this cabinet.
#include <array>

#include "platform/Math.h"

namespace medal {

// The box of a static piece: centre and full size, in world space.
struct LayoutBox {
    Vec3 centre;
    Vec3 size;
};

struct PusherLayout {
    // ---- Playfield -------------------------------------------------------------------------
    float tableTop = 2.0f;
    float halfWidth = 0.45f;       // the playfield spans x in [-0.45, 0.45]
    float frontZ = -0.42f;         // front edge: medals that fall here are won
    float tableBackZ = 1.45f;      // the table runs on under the shelf and the back wall
    // Table, walls and glass colliders are this thick, so a medal never crosses one in a substep.
    float slab = 0.3f;
    float tableFriction = 0.5f;    // lacquered board: with the medal's 0.5, 0.25 combined
    float boardStarSpacing = 0.22f;  // between the stars painted on it

    // ---- Side walls: from the back to sideWallFrontZ; in front of it the sides are open -----
    // The open sides are where the table keeps its share: they run from the front edge over most
    // of the table in front of the shelf, so more than half of what the pile sheds goes over a
    // side unpaid, which holds the two-hour return of a player taking every bonus, all the
    // jackpot chances included, near 0.9.
    float sideWallFrontZ = 0.15f;
    float wallBottom = 1.7f;
    float ceiling = 2.85f;         // glass roof over the whole cabinet

    // ---- Shelf -----------------------------------------------------------------------------
    float shelfHeight = 0.06f;      // above the table top
    // The shelf reaches this far down into the table, so its front face has no edge at table
    // level that a medal tipped against it could be pressed under.
    float shelfSkirt = 0.03f;
    float shelfFrontRestZ = 0.56f;  // front face with the shelf fully back (its rest position)
    float shelfDepth = 0.8f;        // stays under the back wall even fully forward
    float shelfRange = 0.26f;       // stroke: fully forward the front face is at 0.30
    float shelfSideGap = 0.002f;    // to each side wall
    float shelfFriction = 0.6f;     // polished steel plate, a touch grippier than the board

    // ---- Back wall over the shelf: scrapes the medals off the shelf as it goes back --------
    float backWallZ = 0.70f;        // its front face
    float backWallGap = 0.003f;     // above the shelf top: a medal is 0.015 thick
    float backWallThickness = 0.3f;

    // ---- Centre checker: a channel through the back wall at the shelf's top ----------------
    float checkerHalfWidth = 0.065f;  // a medal is 0.045 across its half: 0.02 of play
    float checkerHeight = 0.04f;     // room for a medal and one riding on it
    float checkerTriggerFromWall = 0.05f;  // the trigger starts this far inside the channel
    float checkerTriggerDepth = 0.2f;

    // ---- Corner ramps (the side edges, tilted by the edge-angle option about x) ------------
    float edgeHingeZ = -0.26f;      // the ramps are hinged here and rise towards the front
    float edgeWidth = 0.14f;        // each covers this much of the table from its side inwards
    float edgeLength = 0.17f;       // reaches the front edge at the default 20 degrees
    float edgeDepth = 0.25f;        // solid below its top face, so no medal slips under

    // ---- Glass -----------------------------------------------------------------------------
    float frontGlassZ = -0.62f;     // inner face
    float frontGlassBottom = 2.32f; // medals fall off the front under it
    float sideGlassBottom = 2.16f;  // over the open sides: medals slide off under it
    float sideGlassGap = 0.005f;    // its inner face stands this far outside the table's side
    float glassThickness = 0.012f;  // what is drawn; the colliders are a slab thick

    // ---- Drop zones (triggers under the edges) ---------------------------------------------
    float dropTop = 1.96f;          // a medal is out of play once it is below the table top
    float dropBottom = 1.4f;
    float dropFrontDepth = 0.55f;   // in front of the front edge
    float dropSideReach = 0.5f;     // beyond each side
    float dropSideBackZ = 0.4f;     // side zones run from the front edge back to here
    LayoutBox strayCatcher{{0.0f, 0.6f, 0.4f}, {6.0f, 1.2f, 6.0f}};  // everything below the cabinet

    // ---- Launcher and hopper ----------------------------------------------------------------
    Vec3 launcher{0.0f, 2.22f, -0.5f};
    std::array<Vec3, 2> hopperOutlets{Vec3{-0.3f, 2.34f, -0.4f}, Vec3{0.3f, 2.34f, -0.4f}};
    Vec3 ballCreatePos{-0.42f, 2.6f, 0.63f};

    // ---- Ball rail: balls roll down it from the back-left corner onto the shelf --------------
    Vec3 railStart{-0.44f, 2.55f, 0.63f};  // the line the ball's lowest point runs along
    Vec3 railEnd{-0.15f, 2.44f, 0.63f};
    float railGauge = 0.05f;        // distance between the two bars
    float railBarRadius = 0.006f;
    float railWallHeight = 0.03f;   // invisible walls either side keep the ball on the bars
    LayoutBox railTrigger{{-0.27f, 2.53f, 0.63f}, {0.44f, 0.36f, 0.14f}};
    LayoutBox colliderChanger{{-0.11f, 2.38f, 0.63f}, {0.14f, 0.1f, 0.14f}};

    // ---- Windmill on the back wall above the checker ----------------------------------------
    Vec3 windmillHub{0.0f, 2.28f, 0.689f};
    int windmillBlades = 4;
    Vec3 windmillBlade{0.028f, 0.1f, 0.02f};  // width, length from the hub, thickness
    float windmillRotSpeed = 4.0f;  // times the 20..30 degrees per second of its motor

    // ---- Camera: the table view -------------------------------------------------------------
    Vec3 cameraPosition{0.0f, 4.06f, -1.26f};
    Vec3 cameraEuler{57.0f, 0.0f, 0.0f};
    float cameraFov = 46.0f;
    Vec3 lightEuler{58.0f, 20.0f, 0.0f};
};

// Medals and field balls as bodies. The medal's mass is only felt by the hopper's push (a force of
// 2 for one 0.03 s step): 0.05 gives the 1.2 per s that throws a paid medal from the front outlets
// into the middle of the table. Every other medal motion is the same for any mass.
struct PieceLayout {
    float medalRadius = 0.045f;
    float medalThickness = 0.015f;
    float medalMass = 0.05f;
    float medalFriction = 0.5f;     // brass on brass 0.25 combined: they slide, yet stacks hold
    float medalRestitution = 0.0f;  // medals land dead, as real ones do
    float ballRadius = 0.04f;
    float ballMass = 0.15f;         // a resin ball, three medals' weight
    float ballFriction = 0.5f;
    float ballRestitution = 0.2f;
    // The ball's table shape: six spheres at the corners of a small octahedron, a bumpy ball
    // that must lift 4 mm to tip onto its next face, so on the table it is shoved along with the
    // medals instead of rolling off at the first touch. It rests 1 mm lower than the drawn ball
    // and reaches 3 mm beyond it at six points. Spheres, not a hull: medal-on-hull contacts go
    // through the physics' general path and never come to rest.
    float ballBumpRadius = 0.0335f;
    float ballBumpOffset = 0.0095f;
};

inline constexpr PusherLayout kPusherLayout{};
inline constexpr PieceLayout kPieceLayout{};

}  // namespace medal
