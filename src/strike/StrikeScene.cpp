/*
 * Builds the strike game's scene in code from a StrikeLayout: layers, camera, light, a tilted
 * board with its pieces, two cluns and the screen. BuildStrikeScene makes the director object with
 * StrikeMain, StrikeUI and StrikeGameRewardAd before the pieces, because the Add helpers and
 * BuildScreen store pointers to them. The helpers share one Build record and fill StrikeMain's
 * slots as they go. Board pieces are placed in the board's own space, dishes and chutes in the
 * scene's, so the board must be tilted before AddClun converts between the two.
 */
#include "strike/StrikeScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/CameraAspect.h"
#include "core/ChanceMessage.h"
#include "core/FontManager.h"
#include "core/MaterialManager.h"
#include "online/RankingUploader.h"
#include "frontend/SubGameHelp.h"
#include "online/RankingBoard.h"
#include "online/RankingWindows.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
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
#include "platform/ui/UiFactory.h"
#include "platform/ui/WindowAnimation.h"
#include "strike/Bumper.h"
#include "strike/OutBlock.h"
#include "strike/OutField.h"
#include "strike/StrikeClun.h"
#include "strike/StrikeClunTrigger.h"
#include "strike/StrikeGameRewardAd.h"
#include "strike/StrikeLayout.h"
#include "strike/StrikeMain.h"
#include "strike/StrikeNailSE.h"
#include "strike/StrikeUI.h"

namespace medal {

namespace {

constexpr float kTwoPi = 6.2831855f;
// Sides of the turntable, anchor and bumper meshes. It changes looks only: the bumpers' physics
// uses a CylinderCollider, and the other two cylinders have no collider.
constexpr int kRoundSegments = 20;
constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kDimmer{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kPanel{0.08f, 0.06f, 0.16f, 0.92f};

// Where the screen's pieces stand, in design units from the screen's centre.
struct ScreenLayout {
    Vec2 totalWinAt{150.0f, 470.0f};
    Vec2 totalBetAt{-190.0f, 500.0f};
    Vec2 bumperWinAt{-190.0f, 440.0f};
    Vec2 blockCountAt{0.0f, 500.0f};
    Vec2 bonusAt{-200.0f, 360.0f};
    Vec2 bonusValueAt{-40.0f, 360.0f};
    Vec2 betControlAt{0.0f, -420.0f};
    Vec2 messageAt{0.0f, 120.0f};
    Vec2 adButtonAt{250.0f, -500.0f};
    Vec2 rewardCountAt{120.0f, -500.0f};
    Vec2 rankingButtonAt{-290.0f, -500.0f};
    Vec2 helpButtonAt{-180.0f, -500.0f};
    // A fixed height handed to SubGameHelp. It is not worked out from helpText, so a longer text
    // needs a larger number here.
    float helpContentHeight = 900.0f;
    const char* helpTitle = "ストライクの遊び方";
    // The figures in this text (50 medals, 3 and 30 hits, 25000) are typed in, not taken from
    // StrikeMain's constants, so a change of the rules has to be made here too.
    const char* helpText =
        "1ゲームはBET(ベットレベル×50枚)。STARTでボールが1球発射されます。\n"
        "バンパーに3回当たるごとにBUMPER WINの配当。\n"
        "バンパーに30回当たるとボーナスルートが開き、左右のカップに入るとクルーンの抽選。\n"
        "赤のクルーンはRED BONUS、青のクルーンはBLUE BONUSのチャンス。\n"
        "ボーナスルートが開いた後はバンパーに当たるたびにBLUE BONUSが増え、\n"
        "ボーナス以外のポケットに入るたびにRED BONUSが増えます。\n"
        "BALL PLUSはボール1球追加、BUMPER WIN UPはバンパーの配当が3倍、\n"
        "BLOCK RECOVERはブロックが元に戻り、しばらく壊れなくなります。\n"
        "下のブロックを3つ並べて壊すとアウトレーンが開きます(4つ全部壊すと全ブロック復活)。\n"
        "ボールがすべてアウトになるとゲーム終了。\n"
        "配当はゲームの最後にまとめて払い出されます(最大25000×BET)。";
};
constexpr ScreenLayout kScreen{};

// One set of materials for the scene. Pieces given the same pointer share one Material, so
// altering it would alter them together; the bumpers are the exception, as AddBumpers creates one
// for each.
struct Looks {
    std::shared_ptr<Material> board = Material::Create("StrikeBoard", {0.10f, 0.16f, 0.32f, 1.0f}, 0.1f, 0.5f);
    std::shared_ptr<Material> wall = Material::Create("StrikeWall", {0.55f, 0.55f, 0.62f, 1.0f}, 0.6f, 0.6f);
    std::shared_ptr<Material> nail = Material::Create("StrikeNail", {0.85f, 0.78f, 0.45f, 1.0f}, 1.0f, 0.8f);
    std::shared_ptr<Material> turntable = Material::Create("StrikeTurntable", {0.9f, 0.45f, 0.1f, 1.0f}, 0.4f, 0.7f);
    std::shared_ptr<Material> ball = Material::Create("StrikeBall", {0.9f, 0.9f, 0.95f, 1.0f}, 1.0f, 0.9f);
    std::shared_ptr<Material> bonusBlock = Material::Create("StrikeBonusBlock", {1.0f, 0.8f, 0.1f, 1.0f}, 0.3f, 0.7f);
    std::shared_ptr<Material> redBlock = Material::Create("StrikeRedBlock", {0.9f, 0.15f, 0.15f, 1.0f}, 0.2f, 0.6f);
    std::shared_ptr<Material> blueBlock = Material::Create("StrikeBlueBlock", {0.2f, 0.45f, 1.0f, 1.0f}, 0.2f, 0.6f);
    std::shared_ptr<Material> whiteBlock = Material::Create("StrikeWhiteBlock", {0.92f, 0.92f, 0.95f, 1.0f}, 0.2f, 0.6f);
    std::array<std::shared_ptr<Material>, 2> dish{Material::Create("StrikeRedDish", {0.8f, 0.2f, 0.2f, 1.0f}, 0.3f, 0.6f),
                                                  Material::Create("StrikeBlueDish", {0.2f, 0.35f, 0.85f, 1.0f}, 0.3f, 0.6f)};
    std::shared_ptr<Material> chute = Material::Create("StrikeChute", {0.4f, 0.4f, 0.45f, 1.0f}, 0.5f, 0.5f);
    // Emission is set after creation, since the Create calls above do not pass it. The white block
    // material is left without a setting of its own.
    Looks() {
        redBlock->emissionColor = {0.4f, 0.05f, 0.05f, 1.0f};
        blueBlock->emissionColor = {0.05f, 0.15f, 0.5f, 1.0f};
        bonusBlock->emissionColor = {0.6f, 0.45f, 0.05f, 1.0f};
    }
};

// What the Add helpers need, passed as one argument. It holds references and lives only while
// BuildStrikeScene runs, so nothing that is called later, such as the ball prefab, may keep it or
// anything reached by reference through it.
struct Build {
    Scene& scene;
    const StrikeLayout& L;
    const Looks& looks;
    StrikeMain& main;
    Transform& board;
    // Also the layer of the board's pieces: they are left on the default layer, and so a ball on
    // this layer meets them.
    int ballLayer;
    int clunLayer;
    int dishLayer;
    int ringLayer;  // the chutes and the rings round the dishes: met only by a ball on its way to a clun
};

// Makes a box that is seen and hit at the same size. It has no Rigidbody, so it stands still, and
// it stays on the default layer; callers change friction, bounce, contact events or layer on the
// returned object. The position is local to the parent, or in scene space when the parent is null.
GameObject& Solid(Scene& scene, Transform* parent, const std::string& name, const Vec3& at, const Vec3& size,
                  const std::shared_ptr<Material>& material) {
    GameObject& object = scene.CreateObject(name, parent);
    object.transform().localPosition = at;
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.size = size;
    object.AddComponent<MeshRenderer>(MeshFactory::Box(size), material);
    return object;
}

// The preset comes by value, so the three changes below touch this emitter only. Size, speed and
// gravity are the same for each burst in the scene; whatever else the preset holds is kept.
ParticleEmitter& Burst(Scene& scene, Transform* parent, const std::string& name, const Vec3& at, ParticleSettings settings) {
    GameObject& object = scene.CreateObject(name, parent);
    object.transform().localPosition = at;
    object.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // sprays off the face
    ParticleEmitter& emitter = object.AddComponent<ParticleEmitter>();
    settings.startSize = 0.012f;
    settings.speed = 0.6f;
    settings.gravity = Vec3{0.0f, -2.0f, 0.0f};
    emitter.settings = settings;
    return emitter;
}

// The face in two halves that lean down towards the middle line, so that balls gather at the
// turntable; then the frame round it.
void AddBoardFace(Build& b) {
    const StrikeLayout& L = b.L;
    const float length = L.headZ - L.footZ;
    const float midZ = (L.headZ + L.footZ) * 0.5f;
    const float lean = L.valleyDegrees * kDegToRad;
    for (const float side : {-1.0f, 1.0f}) {
        // Half of halfWidth is the x of each slab's middle. The slabs are 0.01 wider than
        // halfWidth, so each reaches about 0.005 over the middle line and no seam is left there.
        const float halfX = L.halfWidth * 0.5f;
        GameObject& half = Solid(b.scene, &b.board, side < 0.0f ? "FaceLeft" : "FaceRight", Vec3{0.0f},
                                 {L.halfWidth + 0.01f, L.floorThickness, length}, b.looks.board);
        half.transform().localRotation = AngleAxis(side * L.valleyDegrees, {0.0f, 0.0f, 1.0f});
        const Vec3 topMiddle{side * halfX, -halfX * std::sin(lean), midZ};
        // localPosition is the box's centre, so it goes half a thickness under the top, measured
        // along the slab's own tilted axis. The rotation therefore has to be set first.
        half.transform().localPosition = topMiddle - half.transform().localRotation * Vec3{0.0f, L.floorThickness * 0.5f, 0.0f};
        BoxCollider* box = half.GetComponent<BoxCollider>();
        box->friction = L.floorFriction;
    }
    // The frame takes the shared field material when a MaterialManager exists, and the local wall
    // material otherwise.
    std::shared_ptr<Material> frame = MaterialManager::I() ? MaterialManager::I()->fieldFrameMaterial : b.looks.wall;
    const float h = L.wallHeight, t = L.wallThickness;
    // Together with fullHeight this takes the walls from 1.5 floor thicknesses below y = 0, past
    // the underside of the face, to half a thickness short of wallHeight. With a height of 0.06
    // and a floor of 0.02 they reach from -0.03 to 0.05.
    const float wallY = h * 0.5f - L.floorThickness;
    const float fullHeight = h + L.floorThickness;
    auto wall = [&](const char* name, const Vec3& at, const Vec3& size) {
        GameObject& w = Solid(b.scene, &b.board, name, at, size, frame);
        w.GetComponent<BoxCollider>()->restitution = L.wallRestitution;
        return &w;
    };
    // The side walls run one thickness past the face at both ends and so close the corners; the
    // head and foot walls fit between them.
    wall("WallLeft", {-L.halfWidth - t * 0.5f, wallY, midZ}, {t, fullHeight, length + 2.0f * t});
    wall("WallRight", {L.halfWidth + t * 0.5f, wallY, midZ}, {t, fullHeight, length + 2.0f * t});
    wall("WallHead", {0.0f, wallY, L.headZ + t * 0.5f}, {2.0f * L.halfWidth, fullHeight, t});
    wall("WallFoot", {0.0f, wallY, L.footZ - t * 0.5f}, {2.0f * L.halfWidth, fullHeight, t});
    // The head's corners are cut, so that no ball lies in them.
    for (const float side : {-1.0f, 1.0f}) {
        // Turned by 45 degrees, a length of 0.12 reaches 0.06 * 0.707 = 0.042 each way along x and
        // z. That is just over the 0.04 between its centre and the walls, so both ends touch and
        // no gap is left.
        GameObject* corner = wall("HeadCorner", {side * (L.halfWidth - 0.04f), wallY, L.headZ - 0.04f}, {0.12f, fullHeight, t});
        corner->transform().localRotation = AngleAxis(side * 45.0f, kUp);
    }
}

void AddTurntable(Build& b) {
    const StrikeLayout& L = b.L;
    // The paddles carry the colliders and the parent carries the one Rigidbody, so they move as a
    // single piece. The round hub is only drawn and has no collider.
    GameObject& turntable = b.scene.CreateObject("Turntable", &b.board);
    turntable.transform().localPosition = L.turntableAt;
    turntable.AddComponent<MeshRenderer>(MeshFactory::Cylinder(0.02f, L.paddleHeight, kRoundSegments), b.looks.turntable);
    for (int i = 0; i < L.paddles; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(L.paddles);
        GameObject& paddle = b.scene.CreateObject("Paddle", &turntable.transform());
        paddle.transform().localRotation = AngleAxis(angle, kUp);
        // The offset is turned with the paddle, so its inner end lies on the axis and it points
        // outwards. Four paddles would stand at 0, 90, 180 and 270 degrees.
        paddle.transform().localPosition = paddle.transform().localRotation * Vec3{L.paddleLength * 0.5f, L.paddleHeight * 0.5f, 0.0f};
        const Vec3 size{L.paddleLength, L.paddleHeight, L.paddleThickness};
        paddle.AddComponent<BoxCollider>().size = size;
        paddle.AddComponent<MeshRenderer>(MeshFactory::Box(size), b.looks.turntable);
    }
    Rigidbody& body = turntable.AddComponent<Rigidbody>();
    // Kinematic, so balls are pushed by it but cannot push it. Nothing here turns it; StrikeMain
    // is given the body.
    body.SetKinematic(true);
    b.main.turntableBody = &body;
}

// Makes one nail standing on the point given, in the parent's space. It adds no StrikeNailSE: the
// ring's nails share the one on their anchor, while the nails in rows each get their own from
// AddNails.
GameObject& AddNail(Build& b, Transform* parent, const Vec3& at) {
    const StrikeLayout& L = b.L;
    GameObject& nail = b.scene.CreateObject("Nail", parent);
    // The cylinder's position is its centre, so half the height is added to stand its foot on the
    // point.
    nail.transform().localPosition = at + Vec3{0.0f, L.nailHeight * 0.5f, 0.0f};
    CylinderCollider& shape = nail.AddComponent<CylinderCollider>();
    shape.radius = L.nailRadius;
    shape.height = L.nailHeight;
    shape.restitution = 0.5f;
    // Asks for collision callbacks, which StrikeNailSE lives on. The frame walls have no handler
    // and leave this off.
    shape.contactEvents = true;
    nail.AddComponent<MeshRenderer>(MeshFactory::Cylinder(L.nailRadius, L.nailHeight, 8), b.looks.nail);
    return nail;
}

// Tells whether a row nail may stand here, by distance on the face alone, with height ignored. The
// turntable, the funnel and the blocks are not looked at, so the layout's nail rows have to keep
// clear of those by themselves.
bool ClearOfPieces(const StrikeLayout& L, const Vec3& at) {
    auto near = [&](const Vec3& p, float r) { return glm::length(Vec2{at.x - p.x, at.z - p.z}) < r; };
    // The whole disc of the nail ring is kept free, not just its rim, so that no fixed nail is in
    // the way at any angle of the ring. The launch point gets a smaller clearing.
    if (near(L.nailAnchorAt, L.anchorRadius + 0.05f) || near(L.launchAt, 0.04f)) return false;
    for (const Vec3& p : L.bumpersAt) {
        if (near(p, L.bumperRadius + 0.05f)) return false;
    }
    for (const Vec3& p : L.cupsAt) {
        if (near(p, L.cupWidth + 0.03f)) return false;
    }
    // Nails closer than 0.02 to a side wall are left out, which also drops the one that an
    // unshifted row starts with on the wall itself.
    return std::abs(at.x) < L.halfWidth - 0.02f;
}

void AddNails(Build& b) {
    const StrikeLayout& L = b.L;
    GameObject& anchor = b.scene.CreateObject("NailAnchor", &b.board);
    anchor.transform().localPosition = L.nailAnchorAt;
    anchor.AddComponent<MeshRenderer>(MeshFactory::Cylinder(0.015f, L.nailHeight, kRoundSegments), b.looks.nail);
    for (int i = 0; i < L.anchorNails; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(L.anchorNails);
        // Ring nails are children of the anchor, so their places count from its centre and they
        // move along with it.
        AddNail(b, &anchor.transform(), Vec3{std::cos(angle), 0.0f, std::sin(angle)} * L.anchorRadius);
    }
    Rigidbody& body = anchor.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    // One handler serves the ring: it sits beside the body that the ring's colliders belong to.
    anchor.AddComponent<StrikeNailSE>().strikeMain = &b.main;
    b.main.nailAnchorBody = &body;

    for (std::size_t row = 0; row < L.nailRowsZ.size(); ++row) {
        // Odd rows are moved by half a pitch, so their nails stand below the gaps of the row
        // before. With a half width of 0.3 and a pitch of 0.1, even rows start at -0.3 and odd
        // ones at -0.25.
        const float shift = row % 2 == 0 ? 0.0f : L.nailPitch * 0.5f;
        for (float x = -L.halfWidth + shift; x <= L.halfWidth; x += L.nailPitch) {
            const Vec3 at{x, 0.0f, L.nailRowsZ[row]};
            if (!ClearOfPieces(L, at)) continue;
            AddNail(b, &b.board, at).AddComponent<StrikeNailSE>().strikeMain = &b.main;
        }
    }
}

void AddBumpers(Build& b) {
    const StrikeLayout& L = b.L;
    for (const Vec3& at : L.bumpersAt) {
        GameObject& bumperObject = b.scene.CreateObject("Bumper", &b.board);
        bumperObject.transform().localPosition = at + Vec3{0.0f, L.bumperHeight * 0.5f, 0.0f};
        CylinderCollider& shape = bumperObject.AddComponent<CylinderCollider>();
        shape.radius = L.bumperRadius;
        shape.height = L.bumperHeight;
        shape.restitution = 0.6f;
        shape.contactEvents = true;
        // The mesh is a child with its own transform, so whatever is done to meshAnim leaves the
        // collider on the parent as it is.
        GameObject& mesh = b.scene.CreateObject("Mesh", &bumperObject.transform());
        // Created inside the loop so that each bumper has its own material; a change of colour on
        // one does not show on the others.
        std::shared_ptr<Material> look = Material::Create("StrikeBumper", {1.0f, 1.0f, 1.0f, 1.0f}, 0.3f, 0.8f);
        look->emissionColor = {0.3f, 0.3f, 0.3f, 1.0f};
        MeshRenderer& renderer = mesh.AddComponent<MeshRenderer>(MeshFactory::Cylinder(L.bumperRadius, L.bumperHeight, kRoundSegments), look);
        Bumper& bumper = bumperObject.AddComponent<Bumper>();
        bumper.strikeMain = &b.main;
        bumper.meshAnim = &mesh.transform();
        bumper.meshRenderer = &renderer;
    }
}

// The slanted walls over the foot that lead balls to the turntable; between their outer ends and
// the side walls are the out lanes down to the side blocks, and below their inner ends balls roll
// along the block row into the turntable's reach, so no ball lies still at the foot.
void AddFunnel(Build& b) {
    const StrikeLayout& L = b.L;
    const float h = L.wallHeight;
    for (const float side : {-1.0f, 1.0f}) {
        // The y of these Vec2 values is the board's z. The wall runs from the inner edge of the
        // out lane down to funnelInnerX.
        const Vec2 from{side * (L.halfWidth - L.outLaneWidth), L.funnelTopZ};
        const Vec2 to{side * L.funnelInnerX, L.funnelBottomZ};
        const Vec2 d = to - from;
        GameObject& wall = Solid(b.scene, &b.board, "Funnel", {(from.x + to.x) * 0.5f, h * 0.5f - 0.01f, (from.y + to.y) * 0.5f},
                                 {glm::length(d), h, L.wallThickness * 0.6f}, b.looks.wall);
        // A positive turn about the up axis takes +x towards -z, hence the minus sign. For a wall
        // going 0.1 in x and -0.1 in z, atan2 gives -45 degrees and the wall is turned by +45.
        wall.transform().localRotation = AngleAxis(-std::atan2(d.y, d.x) * kRadToDeg, kUp);
        wall.GetComponent<BoxCollider>()->restitution = L.wallRestitution;
    }
}

// The glass over the board: a ball thrown up off the face stays on the board.
void AddGlass(Build& b) {
    const StrikeLayout& L = b.L;
    GameObject& glass = b.scene.CreateObject("Glass", &b.board);
    // The extra 0.005 is half the pane's thickness, so its underside is exactly at glassHeight. It
    // has a collider but no renderer, and so it is not seen.
    glass.transform().localPosition = {0.0f, L.glassHeight + 0.005f, (L.headZ + L.footZ) * 0.5f};
    glass.AddComponent<BoxCollider>().size = {2.0f * L.halfWidth, 0.01f, L.headZ - L.footZ};
}

void AddOutBlocks(Build& b) {
    const StrikeLayout& L = b.L;
    // The blocks of a group share the lane's gap evenly. A gap of 0.12 with three blocks gives
    // 0.04 each, with centres 0.02, 0.06 and 0.10 from the lane's left edge.
    const float width = L.outLaneGap / static_cast<float>(kStrikeBlocksPerGroup);
    const float y = L.blockHeight * 0.5f - 0.01f;
    // The right edge of what has been built so far. Each turn fills from here to the next lane
    // with a post and moves it to that lane's far edge, so outLanesX has to run from left to right
    // without overlaps. With a half width of 0.3, a first lane at -0.2 and a gap of 0.1, the first
    // post covers -0.3 to -0.25 and the next one starts at -0.15.
    float postFrom = -L.halfWidth;
    for (int g = 0; g < kStrikeBlockGroups; ++g) {
        const float laneX = L.outLanesX[static_cast<std::size_t>(g)];
        const float laneFrom = laneX - L.outLaneGap * 0.5f;
        Solid(b.scene, &b.board, "FootPost", {(postFrom + laneFrom) * 0.5f, y, L.blockRowZ}, {laneFrom - postFrom, L.blockHeight, L.blockDepth},
              b.looks.wall);
        postFrom = laneFrom + L.outLaneGap;
        for (int k = 0; k < kStrikeBlocksPerGroup; ++k) {
            const Vec3 at{laneFrom + width * (static_cast<float>(k) + 0.5f), y, L.blockRowZ};
            // OutBlock sits on an object of its own beside the solid, not above it, so it stays
            // active even if blockObj is switched off.
            GameObject& holder = b.scene.CreateObject("OutBlock", &b.board);
            OutBlock& block = holder.AddComponent<OutBlock>();
            // Each block fills 96% of its share, which leaves a thin slit between neighbours.
            GameObject& solid = Solid(b.scene, &b.board, "Block", at, {width * 0.96f, L.blockHeight, L.blockDepth}, b.looks.blueBlock);
            block.strikeMain = &b.main;
            block.blockObj = &solid;
            block.boxCollider = solid.GetComponent<BoxCollider>();
            block.boxCollider->contactEvents = true;
            block.boxCollider->restitution = 0.3f;
            block.meshRenderer = solid.GetComponent<MeshRenderer>();
            block.groupNo = g;
            block.effect = &Burst(b.scene, &b.board, "BreakEffect", at, ParticleEmitter::Sparks());
            // The collision is met on the solid, which has the collider, so a small contact
            // component there points back to the OutBlock on the holder.
            solid.AddComponent<OutBlockContact>().outBlock = &block;
            // The place in StrikeMain's table has to agree with groupNo: g is the lane and k the
            // block counted from the left.
            b.main.outBlockGroups[static_cast<std::size_t>(g)].outBlocks[static_cast<std::size_t>(k)] = &block;
        }
        b.main.blockRecoverEffects[static_cast<std::size_t>(g)] =
            &Burst(b.scene, &b.board, "RecoverEffect", {laneX, 0.02f, L.blockRowZ}, ParticleEmitter::Confetti());
    }
    // Closes the row from the last lane to the right wall, using the edge that the loop left in
    // postFrom.
    Solid(b.scene, &b.board, "FootPost", {(postFrom + L.halfWidth) * 0.5f, y, L.blockRowZ}, {L.halfWidth - postFrom, L.blockHeight, L.blockDepth},
          b.looks.wall);
    GameObject& field = b.scene.CreateObject("OutField", &b.board);
    // The out trigger starts 0.005 behind the rear face of the blocks and runs to the foot wall,
    // so it does not reach into the block row. With the row at -0.5 and a depth of 0.02 it starts
    // at -0.515.
    const float back = L.blockRowZ - L.blockDepth * 0.5f - 0.005f;
    field.transform().localPosition = {0.0f, 0.02f, (back + L.footZ) * 0.5f};
    BoxCollider& trigger = field.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {2.0f * L.halfWidth, 0.06f, back - L.footZ};
    field.AddComponent<OutField>().strikeMain = &b.main;
}

// The chute from under a cup down to above its dish, on the clun's layer, so only a ball on its
// way to the clun meets it.
void AddChute(Build& b, const Vec3& from, const Vec3& to) {
    const StrikeLayout& L = b.L;
    const Vec3 d = to - from;
    const float length = glm::length(d);
    // Tips the chute's +z axis, which runs from the cup to the dish, down along the slope. A drop
    // of 0.3 over a level run of 0.4 has length 0.5, and asin(0.6) gives about 37 degrees. The two
    // ends must not be the same point, or this divides by zero.
    const float pitch = std::asin(-d.y / length) * kRadToDeg;
    const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
    GameObject& chute = b.scene.CreateObject("Chute");
    chute.transform().localPosition = (from + to) * 0.5f;
    chute.transform().SetLocalEulerAngles({pitch, yaw, 0.0f});
    const float extra = 0.08f;  // reaches back behind the point the ball falls onto
    // The parts are longer by extra but moved back by half of it, so their lower end stays level
    // with the target point and the addition is all at the top. The floor's upper face lies on the
    // line between the two points. There is no front wall: the ball leaves there.
    for (const auto& [name, at, size] : {std::tuple{"ChuteFloor", Vec3{0.0f, -0.005f, -extra * 0.5f}, Vec3{L.chuteWidth, 0.01f, length + extra}},
                                         std::tuple{"ChuteSide", Vec3{-L.chuteWidth * 0.5f, 0.02f, -extra * 0.5f}, Vec3{0.008f, 0.05f, length + extra}},
                                         std::tuple{"ChuteSide", Vec3{L.chuteWidth * 0.5f, 0.02f, -extra * 0.5f}, Vec3{0.008f, 0.05f, length + extra}},
                                         std::tuple{"ChuteBack", Vec3{0.0f, 0.02f, -length * 0.5f - extra}, Vec3{L.chuteWidth, 0.05f, 0.008f}}}) {
        GameObject& part = Solid(b.scene, &chute.transform(), name, at, size, b.looks.chute);
        // Solid leaves its objects on the default layer, and the colliders are on these parts, so
        // each part needs the layer; setting it on the parent alone would not do.
        part.layer = b.ringLayer;
        part.GetComponent<BoxCollider>()->friction = 0.1f;
    }
    chute.layer = b.ringLayer;
}

void AddDish(Build& b, StrikeClun& clun, int which, GameObject& labels, Camera& camera) {
    const StrikeLayout& L = b.L;
    const Vec3 centre = L.dishesAt[static_cast<std::size_t>(which)];
    GameObject& dish = b.scene.CreateObject(which == 0 ? "RedDish" : "BlueDish");
    dish.layer = b.dishLayer;
    dish.transform().localPosition = centre;
    // The drawn mesh is also the source of the collider's triangles, copied below, so the ball
    // rolls on the same shape that is seen.
    std::shared_ptr<Mesh> mesh = MeshFactory::Dish(L.pockets, L.bowlRadius, L.bowlDepth, L.hubHeight);
    dish.AddComponent<MeshRenderer>(mesh, b.looks.dish[static_cast<std::size_t>(which)]);
    MeshCollider& shape = dish.AddComponent<MeshCollider>();
    for (const MeshVertex& v : mesh->vertices) shape.vertices.push_back(v.position);
    for (std::uint32_t i : mesh->indices) shape.indices.push_back(static_cast<int>(i));
    shape.friction = L.dishFriction;
    shape.restitution = 0.2f;
    const PocketRingShape& P = L.pockets;
    const float midRadius = (P.innerRadius + P.outerRadius) * 0.5f;
    // Width of a hollow at the inner edge, where it is narrowest. With 8 pockets, a share of 0.8
    // and an inner radius of 0.1 this is 0.785 * 0.8 * 0.1 = 0.063, and the sensor then gets 0.050
    // of it.
    const float hollow = kTwoPi / static_cast<float>(P.pockets) * P.pocketShare * P.innerRadius;
    // Read at each pocket number below, so the layout needs an entry for each of P.pockets.
    const auto& kinds = L.pocketOdds[static_cast<std::size_t>(which)];
    for (int i = 0; i < P.pockets; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(P.pockets);
        GameObject& pocket = b.scene.CreateObject("Pocket" + std::to_string(i), &dish.transform());
        pocket.layer = b.dishLayer;
        // The sensor's middle is halfway between the two radii and halfway down the hollow, which
        // begins bowlDepth under the dish's origin.
        pocket.transform().localPosition = Vec3{std::cos(angle), 0.0f, std::sin(angle)} * midRadius +
                                           Vec3{0.0f, -L.bowlDepth - P.pocketDepth * 0.5f, 0.0f};
        // Turns the pocket's x axis to point away from the dish's centre, so in the sensor's size
        // x is the radial length and z the width across.
        pocket.transform().localRotation = AngleAxis(-angle * kRadToDeg, kUp);
        BoxCollider& sensor = pocket.AddComponent<BoxCollider>();
        sensor.isTrigger = true;
        // Four fifths of the hollow each way, which keeps the sensor off the ridges between
        // pockets.
        sensor.size = {(P.outerRadius - P.innerRadius) * 0.8f, P.pocketDepth * 0.8f, hollow * 0.8f};
        StrikeClunTrigger& trigger = pocket.AddComponent<StrikeClunTrigger>();
        trigger.strikeClun = &clun;
        trigger.odds = kinds[static_cast<std::size_t>(i)];
        trigger.pocketNo = i;
        trigger.mainCamera = &camera;
        // Indexed by the value of ClunOdds, so the order here must follow the enum. The last two
        // show what is paid, 10 for WIN25 and 25 for WIN50, as in kClunWin25Paid and
        // kClunWin50Paid.
        static constexpr std::array<const char*, 7> kLabels{"RED\nBONUS", "BLUE\nBONUS", "BLOCK\nRECOVER", "BALL\nPLUS",
                                                            "BUMPER\nWIN UP", "10\n<size=75%>WIN</size>",
                                                            "25\n<size=75%>WIN</size>"};
        Text& label = UiFactory::CreateText(labels, "OddsText", UiRectSpec::Pinned({0.0f, 0.0f}, {0.0f, 0.0f}, {140.0f, 60.0f}),
                                            kLabels[static_cast<std::size_t>(trigger.odds)], 20.0f);
        label.color = IsBonus(trigger.odds) ? kGold : kWhite;
        // Labels start switched off and are not placed over their pockets here; the trigger is
        // given both the label and the camera.
        label.SetEnabled(false);
        trigger.oddsText = &label;
        // Added in pocket order, so an index in clunTriggers equals the trigger's pocketNo.
        clun.clunTriggers.push_back(&trigger);
    }
    Rigidbody& body = dish.AddComponent<Rigidbody>();
    // The pockets are children of the dish, so sensors and bowl move together as this one body,
    // and a ball's weight does not move it.
    body.SetKinematic(true);
    clun.clunBody = &body;
    // The ring round the dish keeps a bouncing ball on it.
    const float ringRadius = L.bowlRadius + 0.012f;
    const int segments = 20;
    for (int i = 0; i < segments; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        // Measured on a circle 0.02 wider than the ring, so neighbouring pieces overlap and leave
        // no gap. At a radius of 0.2 each piece is 0.069 long, against an arc of 0.063.
        const float length = kTwoPi * (ringRadius + 0.02f) / static_cast<float>(segments);
        // The ring has no parent, so it stands still while the dish moves. It reaches from 1.5
        // bowl depths below the dish's origin to ringHeight less half a bowl depth above it.
        GameObject& wall = Solid(b.scene, nullptr, "RingWall",
                                 centre + Vec3{std::cos(angle) * ringRadius, L.ringHeight * 0.5f - L.bowlDepth, std::sin(angle) * ringRadius},
                                 {0.012f, L.ringHeight + L.bowlDepth, length}, b.looks.chute);
        wall.transform().localRotation = AngleAxis(-angle * kRadToDeg, kUp);
        wall.layer = b.ringLayer;
    }
    clun.bonusEffect = &Burst(b.scene, nullptr, "BonusEffect", centre + Vec3{0.0f, 0.05f, 0.0f}, ParticleEmitter::Confetti());
}

// Builds a cup on the board together with its chute and dish. The number which is 0 for red and 1
// for blue and picks the cup, dish, camera, pocket table and gate alike, so those lists must keep
// that order. The new StrikeClun is written to slot.
void AddClun(Build& b, int which, StrikeClun*& slot, GameObject& labels, Camera& camera) {
    const StrikeLayout& L = b.L;
    const Vec3 cup = L.cupsAt[static_cast<std::size_t>(which)];
    const float w = L.cupWidth, depth = L.cupDepth, t = 0.01f, h = L.wallHeight - 0.01f;
    // The switch is the rear wall of the cup, at -z, and the gate closes the mouth at +z. A ball
    // coming down from the head can reach the switch only when the gate is gone.
    GameObject& switchObject = Solid(b.scene, &b.board, which == 0 ? "RedSwitch" : "BlueSwitch",
                                     cup + Vec3{0.0f, h * 0.5f - 0.01f, -depth * 0.5f}, {w, h, t}, b.looks.dish[static_cast<std::size_t>(which)]);
    BoxCollider& switchCollider = *switchObject.GetComponent<BoxCollider>();
    switchCollider.contactEvents = true;
    // The switch is reached only from inside the cup: a wall behind it takes the balls that come
    // up the board from below.
    Solid(b.scene, &b.board, "CupBack", cup + Vec3{0.0f, h * 0.5f - 0.01f, -depth * 0.5f - t}, {w + 4.0f * t, h, t}, b.looks.wall);
    for (const float side : {-1.0f, 1.0f}) {
        // The inner faces stand exactly cupWidth apart. The sides run from the mouth back past the
        // switch and the wall behind it, which closes the cup's corners.
        Solid(b.scene, &b.board, "CupSide", cup + Vec3{side * (w + t) * 0.5f, h * 0.5f - 0.01f, -t}, {t, h, depth + 2.0f * t}, b.looks.wall);
    }
    // Sits just in front of the cup's mouth, against the ends of the sides. StrikeMain gets the
    // object and its burst in the same slot number, so the two can be used together.
    GameObject& gate = Solid(b.scene, &b.board, "BonusBlock", cup + Vec3{0.0f, h * 0.5f - 0.01f, depth * 0.5f + t * 0.5f}, {w, h, t},
                             b.looks.bonusBlock);
    b.main.bonusBlockObjects[static_cast<std::size_t>(which)] = &gate;
    b.main.bonusBlockEffects[static_cast<std::size_t>(which)] =
        &Burst(b.scene, &b.board, "BonusBlockEffect", cup + Vec3{0.0f, 0.02f, depth * 0.5f}, ParticleEmitter::Sparks());

    // The clun's logic is on the switch object itself, where the collider with contact events is.
    StrikeClun& clun = switchObject.AddComponent<StrikeClun>();
    clun.strikeMain = &b.main;
    clun.switchCollider = &switchCollider;
    clun.bonusType = which == 0 ? BonusType::Red : BonusType::Blue;
    clun.mainCamera = &camera;
    clun.cameraAt = L.clunCamerasAt[static_cast<std::size_t>(which)];
    clun.cameraEuler = L.clunCameraEuler;
    // Both poses are handed over because there is only one camera: the clun has its own view and
    // the one to go back to.
    clun.boardCameraAt = L.boardCameraAt;
    clun.boardCameraEuler = L.boardCameraEuler;
    // The layer a ball is on decides whether it meets the board or the clun's parts, so the clun
    // is given both numbers.
    clun.ballLayer = b.ballLayer;
    clun.clunLayer = b.clunLayer;
    // The cup is given in the tilted board's space and the dish in the scene's; the cup is
    // converted so that the two can be joined by a chute.
    const Vec3 cupWorld = b.board.TransformPoint(cup);
    const Vec3 dish = L.dishesAt[static_cast<std::size_t>(which)];
    // A ball put back from the dish falls from the switch effect, 0.05 below it, onto the chute.
    clun.switchEffect = &Burst(b.scene, nullptr, "SwitchEffect", cupWorld + Vec3{0.0f, 0.02f, 0.0f}, ParticleEmitter::Sparks());
    // Level direction from the dish to its cup. The two must differ in x or z, since a zero vector
    // cannot be normalized.
    const Vec3 towardsCup = glm::normalize(Vec3{cupWorld.x - dish.x, 0.0f, cupWorld.z - dish.z});
    // The top end has to lie below the point where a returned ball starts, 0.02 - 0.05 = -0.03
    // from the cup, by at least the ball's radius. The lower end is 45% of the bowl's radius from
    // the centre, on the cup's side, and 0.02 above ringHeight, so it clears the ring.
    AddChute(b, cupWorld - Vec3{0.0f, L.chuteDrop, 0.0f},
             dish + towardsCup * (L.bowlRadius * 0.45f) + Vec3{0.0f, L.ringHeight + 0.02f, 0.0f});
    AddDish(b, clun, which, labels, camera);
    slot = &clun;
}

void AddBall(Build& b) {
    const StrikeLayout& L = b.L;
    // A marker at the launch point that has a Rigidbody but no mesh or collider. It is switched
    // off and only lends its body to StrikeMain; the balls themselves come from the prefab below.
    GameObject& launch = b.scene.CreateObject("BallTemplate", &b.board);
    launch.transform().localPosition = L.launchAt;
    Rigidbody& templateBody = launch.AddComponent<Rigidbody>();
    launch.SetActive(false);
    b.main.ballBody = &templateBody;
    const std::shared_ptr<Material> look = b.looks.ball;
    const int layer = b.ballLayer;
    // Copied into locals because the prefab's function runs after this one has returned, when the
    // layout may be gone: the one-argument BuildStrikeScene passes a temporary.
    const float radius = L.ballRadius, mass = L.ballMass, friction = L.ballFriction, restitution = L.ballRestitution;
    b.main.ballPrefab = {"LotteryBall", [=](Scene& scene) -> GameObject& {
                             GameObject& ball = scene.CreateObject("LotteryBall");
                             // This tag is what StrikeNailSE compares. The layer of the same name
                             // is something else: a new ball starts on the default layer and so
                             // meets the board.
                             ball.tag = "LotteryBall";
                             ball.layer = layer;
                             // The ball is handed over switched off and at no set place, with no
                             // parent, so the caller has to position it in scene space and then
                             // activate it.
                             ball.SetActive(false);
                             ball.AddComponent<MeshRenderer>(MeshFactory::Sphere(radius, 12, 20), look);
                             SphereCollider& sphere = ball.AddComponent<SphereCollider>();
                             sphere.radius = radius;
                             sphere.friction = friction;
                             sphere.restitution = restitution;
                             ball.AddComponent<Rigidbody>().SetMass(mass);
                             return ball;
                         }};
}

Text& Label(GameObject& parent, const char* name, Vec2 at, Vec2 size, std::string_view text, float fontSize,
            const Color& color = kWhite) {
    Text& t = UiFactory::CreateText(parent, name, UiRectSpec::At(at, size), text, fontSize);
    t.color = color;
    return t;
}

// Adds the effect to the text's own object. With startsShown false the whole object is switched
// off, so it has to be activated before its effect can be seen.
TextEffect& Effect(Text& text, bool startsShown = true) {
    TextEffect& effect = text.gameObject().AddComponent<TextEffect>();
    text.gameObject().SetActive(startsShown);
    return effect;
}

// Makes the widgets and stores pointers to them in ui and offer, which must both be on the
// director already. The texts set here are starting values that stand until something writes to
// the widgets.
void BuildScreen(Scene& scene, StrikeMain& main, StrikeUI& ui, StrikeGameRewardAd& offer) {
    const ScreenLayout& S = kScreen;
    GameObject& root = UiFactory::CreateCanvas(scene, "StrikeCanvas").gameObject();
    ui.strikeMain = &main;
    // Null when there is no FontManager. The two texts that use it are then given null, so a scene
    // built without the manager still gets through.
    const Font* display = FontManager::I() ? FontManager::I()->GetFontAsset(FontManager::AssetType::Samarin) : nullptr;

    UiFactory::CreateImage(root, "HudBack", UiRectSpec::At({0.0f, 450.0f}, {720.0f, 210.0f}), {0.02f, 0.01f, 0.06f, 0.75f});
    Text& win = Label(root, "TotalWinValueText", S.totalWinAt, {380.0f, 90.0f}, "0", 72.0f, kGold);
    win.font = display;
    ui.totalWinValueTextEffect = &Effect(win);
    Label(root, "TotalWinCaption", S.totalWinAt + Vec2{0.0f, 55.0f}, {300.0f, 30.0f}, "TOTAL WIN", 22.0f, {0.7f, 0.7f, 0.8f, 1.0f});
    ui.totalBetText = &Label(root, "TotalBetText", S.totalBetAt, {300.0f, 44.0f}, "BET 0", 30.0f);
    ui.bumperWinValueTextEffect = &Effect(Label(root, "BumperWinValueText", S.bumperWinAt, {300.0f, 50.0f},
                                                "1<size=50%>WIN</size>", 36.0f, {0.5f, 1.0f, 0.6f, 1.0f}));
    Label(root, "BumperWinCaption", S.bumperWinAt + Vec2{0.0f, -34.0f}, {300.0f, 24.0f}, "BUMPER x3 HIT", 18.0f, {0.7f, 0.7f, 0.8f, 1.0f});
    ui.blockCountTextEffect = &Effect(Label(root, "BlockCountText", S.blockCountAt, {160.0f, 50.0f}, "30回", 34.0f, {1.0f, 0.6f, 0.9f, 1.0f}));
    Label(root, "BlockCountCaption", S.blockCountAt + Vec2{0.0f, 36.0f}, {200.0f, 24.0f}, "BONUS OPEN", 18.0f, {0.7f, 0.7f, 0.8f, 1.0f});
    ui.bonusText = &Label(root, "BonusText", S.bonusAt, {200.0f, 80.0f}, "RED\nBONUS", 28.0f);
    if (FontManager::I()) ui.bonusText->look = FontManager::I()->GetSamarinMaterial(FontManager::SamarinType::Next);
    ui.bonusValueTextEffect = &Effect(Label(root, "BonusValueText", S.bonusValueAt, {200.0f, 70.0f}, "250", 52.0f, kGold));

    GameObject& bets = UiFactory::CreateImage(root, "BetControll", UiRectSpec::At(S.betControlAt, {700.0f, 120.0f}), kPanel).gameObject();
    ui.betControllObj = &bets;
    ui.selectBetText = &Label(bets, "SelectBetText", {-150.0f, 0.0f}, {150.0f, 100.0f}, "BET\n50", 32.0f, kGold);
    // The button callbacks here capture the component that the reference names, not this
    // function's parameter, so they stay valid after the return for as long as the component
    // lives.
    UiFactory::CreateButton(bets, "BetDownButton", UiRectSpec::At({-290.0f, 0.0f}, {90.0f, 90.0f}), {0.3f, 0.3f, 0.45f, 1.0f}, "◀", 40.0f)
        .onClick.AddListener([&ui] { ui.BetDownButtonPush(); });
    UiFactory::CreateButton(bets, "BetUpButton", UiRectSpec::At({-10.0f, 0.0f}, {90.0f, 90.0f}), {0.3f, 0.3f, 0.45f, 1.0f}, "▶", 40.0f)
        .onClick.AddListener([&ui] { ui.BetUpButtonPush(); });
    UiFactory::CreateButton(bets, "StartButton", UiRectSpec::At({210.0f, 0.0f}, {260.0f, 100.0f}), {0.85f, 0.25f, 0.15f, 1.0f}, "START", 50.0f)
        .onClick.AddListener([&ui] { ui.GameStartButtonPush(); });

    GameObject& back = UiFactory::CreateImage(root, "BackEffect", UiRectSpec::Fill(), {1.0f, 0.8f, 0.2f, 0.25f}).gameObject();
    back.SetActive(false);
    ui.backEffect = &back;
    ui.clunWinTextEffect = &Effect(Label(root, "ClunWinText", S.messageAt, {600.0f, 260.0f}, "", 84.0f, kGold), false);
    // Both bonus texts hang under one CanvasGroup, so they can be treated as one piece, while each
    // keeps its own effect and starts hidden.
    GameObject& bonusGroup = UiFactory::CreateRect(root, "BonusWinGroup", UiRectSpec::Fill()).gameObject();
    ui.bonusWinGroup = &bonusGroup.AddComponent<CanvasGroup>();
    ui.bonusWinTextEffect = &Effect(Label(bonusGroup, "BonusWinText", S.messageAt + Vec2{0.0f, 120.0f}, {600.0f, 220.0f}, "", 90.0f), false);
    ui.bonusWinValueTextEffect =
        &Effect(Label(bonusGroup, "BonusWinValueText", S.messageAt - Vec2{0.0f, 120.0f}, {600.0f, 200.0f}, "", 90.0f, kGold), false);
    Text& maxWin = Label(root, "MaxWinText", S.messageAt, {680.0f, 260.0f}, "MAX WIN!\n<size=60%>25000 × BET</size>", 100.0f, kGold);
    maxWin.font = display;
    ui.maxwinTextEffect = &Effect(maxWin, false);
    ui.outTextEffect = &Effect(Label(root, "OutText", S.messageAt, {680.0f, 160.0f}, "GAME OVER", 64.0f, {0.9f, 0.9f, 1.0f, 1.0f}), false);
    Text& notMedal = Label(root, "NotMedalText", S.messageAt - Vec2{0.0f, 200.0f}, {600.0f, 60.0f}, "メダルが足りません", 40.0f,
                           {1.0f, 0.3f, 0.3f, 1.0f});
    ui.notMedalTextEffect = &Effect(notMedal, false);
    GameObject* notMedalObject = &notMedal.gameObject();
    // The message switches itself off when its effect ends, so showing it needs only an activation
    // and no later clean-up. The object is captured as a pointer by value.
    ui.notMedalTextEffect->onFinished.AddListener([notMedalObject] { notMedalObject->SetActive(false); });
    ChanceMessage::Create(root);

    Button& adButton = UiFactory::CreateButton(root, "AdButton", UiRectSpec::At(S.adButtonAt, {180.0f, 70.0f}), {0.8f, 0.55f, 0.1f, 1.0f},
                                               "ボール+1", 28.0f);
    adButton.onClick.AddListener([&offer] { offer.AdButtonPush(); });
    // Button and counter start hidden, and offer holds pointers to both.
    adButton.gameObject().SetActive(false);
    offer.adButtonObj = &adButton.gameObject();
    offer.rewardCountText = &Label(root, "RewardCountText", S.rewardCountAt, {300.0f, 70.0f}, "", 24.0f, {1.0f, 0.8f, 0.3f, 1.0f});
    offer.rewardCountText->gameObject().SetActive(false);
    Image& filter = UiFactory::CreateImage(root, "RewardFilter", UiRectSpec::Fill(), kDimmer);
    filter.gameObject().SetActive(false);
    offer.filterImage = &filter;
    GameObject& window = UiFactory::CreateRect(root, "RewardWindow", UiRectSpec::At({0.0f, 0.0f}, {600.0f, 420.0f})).gameObject();
    offer.windowAnimation = &window.AddComponent<WindowAnimation>();
    GameObject& image = UiFactory::CreateImage(window, "WindowImage", UiRectSpec::Fill(), kPanel).gameObject();
    // The seven games and the one extra ball are only words here; nothing in this function sets
    // those numbers.
    Label(image, "Message", {0.0f, 80.0f}, {520.0f, 200.0f}, "動画を最後まで見ると\n7ゲームの間\nボールが1球増えます!", 34.0f);
    offer.showButton = &UiFactory::CreateButton(image, "ShowButton", UiRectSpec::At({-130.0f, -130.0f}, {220.0f, 90.0f}),
                                                {0.8f, 0.55f, 0.1f, 1.0f}, "見る", 38.0f);
    offer.cancelButton = &UiFactory::CreateButton(image, "CancelButton", UiRectSpec::At({130.0f, -130.0f}, {220.0f, 90.0f}),
                                                  {0.4f, 0.4f, 0.5f, 1.0f}, "やめる", 38.0f);
    offer.showButton->onClick.AddListener([&offer] { offer.ShowButtonPush(); });
    offer.cancelButton->onClick.AddListener([&offer] { offer.CloseButtonPush(); });
    // Closed by a scale of zero instead of being switched off, so the window's object stays active
    // and WindowAnimation can open it. Everything in it is under the window and scales along.
    window.transform().localScale = Vec3{0.0f};

    SubGameHelp& help = SubGameHelp::Build(root, S.helpTitle, S.helpContentHeight);
    Text& rules = UiFactory::CreateText(help.content()->gameObject(), "Rules", UiRectSpec::Fill(20.0f), S.helpText, 28.0f);
    rules.alignment = TextAnchor::UpperLeft;
    UiFactory::CreateButton(root, "HelpButton", UiRectSpec::At(S.helpButtonAt, {80.0f, 70.0f}), {0.25f, 0.35f, 0.55f, 1.0f}, "?", 40.0f)
        .onClick.AddListener([&help] { help.ShowWindow(); });

    RankingBoard& board = BuildRankingBoard(root, RankingType::STRIKEGAME);
    UiFactory::CreateButton(root, "RankingButton", UiRectSpec::At(S.rankingButtonAt, {100.0f, 70.0f}), {0.55f, 0.35f, 0.15f, 1.0f}, "RANK",
                            28.0f)
        .onClick.AddListener([&board] { board.ShowWindow(); });
    main.rankingUploader = &BuildRankingUploader(root, RankingType::STRIKEGAME);
    // A function rather than a value: the win and the bet level are read when the uploader asks,
    // not now, when no game has been played.
    main.rankingUploader->scoreSource = [&main] { return RankingScore::Strike(main.totalWin, main.betLV); };
}

}  // namespace

void BuildStrikeScene(Scene& scene, const StrikeLayout& L) {
    // Before any body joins: gravity set later reaches only awake bodies.
    scene.physics().SetGravity(L.gravity);
    // Balls on the board share the default layer with the board's pieces, so the one pair switched
    // off below keeps a clun ball from both. Anything new left on the default layer counts as part
    // of the board in these rules.
    const int ballLayer = Layers::NameToLayer("Default");
    const int clunLayer = Layers::Define("LotteryBall");
    const int dishLayer = Layers::Define("StrikeDish");
    const int ringLayer = Layers::Define("StrikeRing");
    // A ball on its way to a clun passes through the board; the board's balls never meet the
    // cluns; the turning dishes' triangles are never tested against the rings and chutes.
    PhysicsWorld& physics = scene.physics();
    physics.SetLayerCollision(ballLayer, clunLayer, false);
    for (const int clunPart : {dishLayer, ringLayer}) {
        physics.SetLayerCollision(ballLayer, clunPart, false);
        // Stated outright so that the clun ball meets dish and rings whatever the layer table held
        // before.
        physics.SetLayerCollision(clunLayer, clunPart, true);
    }
    physics.SetLayerCollision(dishLayer, ringLayer, false);

    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform().localPosition = L.boardCameraAt;
    cameraObject.transform().SetLocalEulerAngles(L.boardCameraEuler);
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = {0.03f, 0.02f, 0.08f, 1.0f};
    cameraObject.AddComponent<CameraAspect>().targetCamera = &camera;
    GameObject& light = scene.CreateObject("Key Light");
    light.transform().SetLocalEulerAngles(L.lightEuler);
    light.AddComponent<Light>();

    // Lives only until this function returns; the pieces get shared pointers to the materials, not
    // references to this object.
    const Looks looks;
    GameObject& director = scene.CreateObject("StrikeMain");
    StrikeMain& main = director.AddComponent<StrikeMain>();
    StrikeUI& ui = director.AddComponent<StrikeUI>();
    StrikeGameRewardAd& offer = director.AddComponent<StrikeGameRewardAd>();
    main.strikeUI = &ui;
    main.strikeGameRewardAd = &offer;
    main.redMaterial = looks.redBlock;
    main.blueMaterial = looks.blueBlock;
    main.whiteMaterial = looks.whiteBlock;

    GameObject& boardObject = scene.CreateObject("Board");
    // The negative turn about x raises the +z end, the head, so gravity draws balls down to the
    // foot. Pieces under the board are given as if it lay flat, with y pointing off the face.
    boardObject.transform().localRotation = AngleAxis(-L.tiltDegrees, {1.0f, 0.0f, 0.0f});
    // Filled by position, so the order has to follow the fields of Build; the four layers are all
    // int, and a swap among them would still compile.
    Build b{scene, L, looks, main, boardObject.transform(), ballLayer, clunLayer, dishLayer, ringLayer};
    AddBoardFace(b);
    AddTurntable(b);
    AddNails(b);
    AddBumpers(b);
    AddFunnel(b);
    AddGlass(b);
    AddOutBlocks(b);
    AddBall(b);

    BuildScreen(scene, main, ui, offer);
    // One canvas of their own for the pocket labels of both dishes, apart from the main screen,
    // made before the cluns because AddDish puts its texts there.
    GameObject& labels = UiFactory::CreateCanvas(scene, "PocketLabels", -1).gameObject();
    AddClun(b, 0, main.strikeRedClun, labels, camera);
    AddClun(b, 1, main.strikeBlueClun, labels, camera);
}

void BuildStrikeScene(Scene& scene) { BuildStrikeScene(scene, StrikeLayout{}); }

}  // namespace medal
