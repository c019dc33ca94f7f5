/*
 * Assembles the demo cabinet from render-only objects: nothing here adds a collider or rigid body,
 * so the heap and the balls stay exactly where they are placed. BuildDemoScene creates the
 * DemoShow component first, then camera, light, materials and geometry, and at the end hands the
 * show the ring, materials, confetti and textures it animates or owns. Place is the shared helper
 * for meshes, HeapMedals computes the pile, and BuildMessageWindow adds the optional window
 * through the UI canvas. DemoSceneEntry wraps it all for the registry.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <random>

#include "app/DemoShow.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/text/TextLook.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace medal {

namespace {

// Layout of the demo cabinet, in metres; the table top is y = 0, its front edge towards -z.
constexpr int kDemoSceneIndex = 100;
constexpr Vec3 kCameraPosition{0.0f, 1.3f, -1.25f};
constexpr Vec3 kCameraEuler{43.0f, 0.0f, 0.0f};
constexpr float kCameraFov = 50.0f;
constexpr Vec3 kLightEuler{62.0f, 25.0f, 0.0f};
constexpr Vec3 kTableSize{1.0f, 0.06f, 1.25f};
constexpr float kTableCentreZ = 0.17f;
constexpr Vec2 kPileMin{-0.44f, -0.4f};  // x, z of the heap's area
constexpr Vec2 kPileMax{0.44f, 0.35f};
// Whole cells only: 0.88 / 0.085 gives 10 columns and 0.75 / 0.085 gives 8 rows, so the heap stops
// a little short of kPileMax.
constexpr float kPileCell = 0.085f;     // a stack of medals per cell of this size
constexpr Vec3 kShelfSize{0.92f, 0.09f, 0.32f};
constexpr float kShelfZ = 0.52f;
constexpr Vec3 kRingPosition{0.0f, 0.36f, 0.74f};
constexpr Vec3 kRingEuler{-55.0f, 0.0f, 0.0f};
constexpr float kFrameHeight = 0.12f;
constexpr int kBulbs = 22;
constexpr const char* kMessage = "メダルを投入してください";
constexpr const char* kButton = "スタート";
constexpr Vec2 kWindowCentre{0.0f, -280.0f};  // design units from the screen's centre
constexpr Vec2 kWindowSize{620.0f, 320.0f};
constexpr float kWindowBorder = 8.0f;
constexpr Vec2 kButtonSize{320.0f, 100.0f};
const TextLook kMessageLook{{1.0f, 1.0f, 1.0f, 1.0f}, {0.3f, 0.05f, 0.25f, 1.0f}, 2.5f, {1.0f, 0.4f, 0.8f, 0.6f}, 6.0f};

GameObject& Place(Scene& scene, const char* name, std::shared_ptr<const Mesh> mesh,
                  std::shared_ptr<Material> material, Vec3 position, Vec3 euler = Vec3(0.0f)) {
    GameObject& o = scene.CreateObject(name);
    o.transform().localPosition = position;
    o.transform().SetLocalEulerAngles(euler);
    o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

// Medals in stacks over a grid, higher towards the back like a pile the shelf keeps feeding.
void HeapMedals(Scene& scene, int count, const std::shared_ptr<Mesh>& mesh,
                const std::shared_ptr<Material>& gold, const std::shared_ptr<Material>& silver,
                const MedalShape& shape) {
    // The fixed seed repeats the same sequence of draws on every build, which keeps the picture
    // and the rendering load comparable between runs. Adding or reordering a draw below changes
    // every medal after it.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const int columns = static_cast<int>((kPileMax.x - kPileMin.x) / kPileCell);
    const int rows = static_cast<int>((kPileMax.y - kPileMin.y) / kPileCell);
    std::vector<int> height(static_cast<std::size_t>(columns * rows), 0);
    for (int i = 0; i < count; ++i) {
        // Cells further back (larger z) are picked more often.
        const int cx = static_cast<int>(unit(random) * columns) % columns;
        // The square root skews the draw towards 1: row k of 8 is picked with chance (2k + 1) /
        // 64, so the front row gets 1/64 of the medals and the back row 15/64. The modulo wraps an
        // index that rounding pushed up to the row count, which would otherwise run past the
        // height table.
        const int cz = static_cast<int>(std::sqrt(unit(random)) * rows) % rows;
        // Takes the cell's current count as this medal's level and raises it for the next. Level 0
        // lies half a thickness above the table, and each further level adds one thickness plus a
        // 2 mm gap.
        const int level = height[cz * columns + cx]++;
        // The jitter is at most 0.3 of a cell, about 2.5 cm, to either side of the cell's centre,
        // so stacks look untidy but keep to their cell.
        const Vec3 at{kPileMin.x + (cx + 0.5f + (unit(random) - 0.5f) * 0.6f) * kPileCell,
                      shape.thickness * (level + 0.5f) + 0.002f * level,
                      kPileMin.y + (cz + 0.5f + (unit(random) - 0.5f) * 0.6f) * kPileCell};
        // Up to 8 degrees of lean about x and z, with any heading about y.
        const Vec3 tilt{(unit(random) - 0.5f) * 16.0f, unit(random) * 360.0f, (unit(random) - 0.5f) * 16.0f};
        Place(scene, "Medal", mesh, unit(random) < 0.18f ? silver : gold, at, tilt).tag = "Medal";
    }
}

// The message window over the table: a framed panel, a line of Japanese text and a button.
void BuildMessageWindow(Scene& scene) {
    Canvas& canvas = UiFactory::CreateCanvas(scene, "MessageCanvas");
    Image& frame = UiFactory::CreateImage(canvas.gameObject(), "MainWindow",
                                          UiRectSpec::At(kWindowCentre, kWindowSize),
                                          {1.0f, 0.78f, 0.25f, 1.0f});
    // Filling the frame with an 8-unit inset leaves the gold image visible as a border.
    UiFactory::CreateImage(frame.gameObject(), "Body", UiRectSpec::Fill(kWindowBorder),
                           {0.16f, 0.05f, 0.22f, 0.94f});
    Text& message = UiFactory::CreateText(frame.gameObject(), "Message",
                                          UiRectSpec::Pinned({0.5f, 1.0f}, {0.0f, -30.0f}, {kWindowSize.x - 40.0f, 110.0f}),
                                          kMessage, 44.0f);
    // The text is given the address of the look, so the look has to outlive it; kMessageLook is at
    // namespace scope and lasts as long as the program.
    message.look = &kMessageLook;
    const Vec2 buttonAt{0.0f, 40.0f};
    // Stands out 6 units on every side of the button: the size grows by 12 in both directions (332
    // by 112), and the bottom edge drops by 6 to centre it. It is created before the button so
    // that it lies behind it.
    UiFactory::CreateImage(frame.gameObject(), "ButtonFrame",
                           UiRectSpec::Pinned({0.5f, 0.0f}, buttonAt - Vec2(0.0f, kWindowBorder * 0.75f),
                                              kButtonSize + kWindowBorder * 1.5f),
                           {1.0f, 0.9f, 0.5f, 1.0f});
    UiFactory::CreateButton(frame.gameObject(), "StartButton", UiRectSpec::Pinned({0.5f, 0.0f}, buttonAt, kButtonSize),
                            {0.95f, 0.35f, 0.12f, 1.0f}, kButton, 40.0f);
}

}  // namespace

void BuildDemoScene(Scene& scene, const DemoOptions& options) {
    GameObject& showObject = scene.CreateObject("Show");
    DemoShow& show = showObject.AddComponent<DemoShow>();

    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform().localPosition = kCameraPosition;
    cameraObject.transform().SetLocalEulerAngles(kCameraEuler);
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = kCameraFov;
    camera.backgroundColor = {0.03f, 0.01f, 0.06f, 1.0f};

    GameObject& lightObject = scene.CreateObject("Key Light");
    lightObject.transform().SetLocalEulerAngles(kLightEuler);
    Light& light = lightObject.AddComponent<Light>();
    light.shadowCentre = {0.0f, 0.0f, kTableCentreZ};
    light.shadowExtent = 0.9f;

    const MedalShape medalShape;
    auto medalMesh = MeshFactory::Medal(medalShape);
    // The last argument is the share of the radius inside the rim; a rim a tenth of the radius
    // wide would give 0.9. Gold and silver borrow this one bitmap and differ in their tints.
    auto face = std::make_unique<Bitmap>(ProceduralTexture::MedalFace(0, 128, 1.0f - medalShape.rimWidth / medalShape.radius));
    auto rainbowTexture = std::make_unique<Bitmap>(ProceduralTexture::Rainbow(256));

    auto gold = Material::Create("MedalGold", {1.0f, 0.7f, 0.25f, 1.0f}, 1.0f, 0.78f);
    gold->emissionTexture = face.get();
    gold->emissionColor = HsvToRgb(0.12f, 0.8f, 1.0f);
    gold->emissionIntensity = 0.6f;
    gold->reliefStrength = 1.0f;
    auto silver = Material::Create("MedalSilver", {0.85f, 0.87f, 0.92f, 1.0f}, 1.0f, 0.8f);
    silver->emissionTexture = face.get();
    silver->emissionColor = HsvToRgb(0.55f, 0.6f, 1.0f);
    silver->emissionIntensity = 0.5f;
    silver->reliefStrength = 1.0f;
    auto cabinet = Material::Create("Cabinet", {0.012f, 0.008f, 0.02f, 1.0f}, 0.0f, 0.9f);
    auto tableTop = Material::Create("Table", {0.01f, 0.018f, 0.06f, 1.0f}, 0.3f, 0.85f);
    auto chrome = Material::Create("Chrome", {0.45f, 0.47f, 0.55f, 1.0f}, 1.0f, 0.88f);
    // No emission colour is set here because DemoShow::Update writes one every frame from its
    // running hue.
    auto frameGlow = Material::Create("FrameGlow", {0.1f, 0.02f, 0.1f, 1.0f}, 0.0f, 0.6f);
    frameGlow->emissionIntensity = 2.2f;
    auto rainbow = Material::Create("Rainbow", {0.2f, 0.2f, 0.2f, 1.0f}, 0.0f, 0.7f);
    rainbow->texture = rainbowTexture.get();
    rainbow->emissionTexture = rainbowTexture.get();
    rainbow->emissionColor = {1.0f, 1.0f, 1.0f, 1.0f};
    rainbow->emissionIntensity = 2.0f;
    auto bulb = Material::Create("Bulb", {1.0f, 0.9f, 0.6f, 1.0f}, 0.0f, 0.9f);
    bulb->emissionColor = {1.0f, 0.75f, 0.35f, 1.0f};
    bulb->emissionIntensity = 3.0f;
    auto ball = Material::Create("FieldBall", HsvToRgb(0.58f, 1.0f, 0.5f), 0.0f, 0.92f);

    // Lowered by half its thickness so that the top surface is at y = 0, the level the heap, the
    // balls and the shelf are placed from.
    Place(scene, "Table", MeshFactory::Box(kTableSize), tableTop, {0.0f, -kTableSize.y * 0.5f, kTableCentreZ});
    const float halfWidth = kTableSize.x * 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        Place(scene, "SideWall", MeshFactory::Box({0.06f, 0.5f, kTableSize.z}), cabinet,
              {side * (halfWidth + 0.03f), 0.1f, kTableCentreZ});
        // The wall's inner face is at x = 0.5 and this strip spans 0.495 to 0.515, so 5 mm of it
        // stands out of the wall and the rest is buried.
        Place(scene, "FrameGlow", MeshFactory::Box({0.02f, 0.02f, kTableSize.z}), frameGlow,
              {side * (halfWidth + 0.005f), kFrameHeight, kTableCentreZ});
    }
    Place(scene, "FrontGlow", MeshFactory::Box({kTableSize.x + 0.12f, 0.025f, 0.02f}), frameGlow,
          {0.0f, -0.02f, kTableCentreZ - kTableSize.z * 0.5f - 0.01f});
    // Its top is at -0.36 + 0.3 = -0.06, just meeting the underside of the table. The extra 0.12
    // of width covers both side walls.
    Place(scene, "Cabinet", MeshFactory::Box({kTableSize.x + 0.12f, 0.6f, 0.3f}), cabinet,
          {0.0f, -0.36f, kTableCentreZ - kTableSize.z * 0.5f + 0.1f});
    Place(scene, "BackWall", MeshFactory::Box({kTableSize.x + 0.12f, 1.2f, 0.06f}), cabinet,
          {0.0f, 0.4f, kTableCentreZ + kTableSize.z * 0.5f + 0.03f});
    Place(scene, "Shelf", MeshFactory::Box(kShelfSize), chrome, {0.0f, kShelfSize.y * 0.5f, kShelfZ});
    Place(scene, "ShelfGlow", MeshFactory::Box({kShelfSize.x, 0.012f, 0.012f}), frameGlow,
          {0.0f, kShelfSize.y - 0.01f, kShelfZ - kShelfSize.z * 0.5f - 0.006f});

    PocketRingShape ringShape;
    ringShape.innerRadius = 0.16f;
    ringShape.outerRadius = 0.28f;
    ringShape.pockets = 10;
    GameObject& ringObject = Place(scene, "Ring", MeshFactory::PocketRing(ringShape), rainbow, kRingPosition, kRingEuler);
    // Shares the ring's position and tilt but is a separate object, so it stays still while
    // DemoShow turns the ring.
    Place(scene, "RingHub", MeshFactory::Dish(PocketRingShape{0.05f, 0.1f, 6, 0.5f, 0.02f, 0.015f, 0.01f, 3}, 0.14f, 0.03f),
          chrome, kRingPosition, kRingEuler);

    auto bulbMesh = MeshFactory::Sphere(0.018f, 6, 10);
    for (int i = 0; i < kBulbs; ++i) {
        // Dividing by kBulbs - 1 puts a bulb at both ends of the half circle, angles 0 and pi. The
        // arch is 0.8 wide and 0.3 high, and its z of 0.80 sinks the bulbs about halfway into the
        // back wall, whose face is at 0.795.
        const float a = 3.1415927f * (static_cast<float>(i) / (kBulbs - 1));
        Place(scene, "Bulb", bulbMesh, bulb,
              kRingPosition + Vec3(std::cos(a) * 0.4f, 0.08f + std::sin(a) * 0.3f, 0.06f));
    }
    auto ballMesh = MeshFactory::Sphere(0.035f, 10, 16);
    // A y of 0.035, the ball's radius, rests it on the table; the middle ball sits 15 mm higher.
    const Vec3 balls[] = {{-0.25f, 0.035f, -0.3f}, {0.18f, 0.05f, -0.15f}, {0.32f, 0.035f, 0.1f}};
    for (const Vec3& at : balls) Place(scene, "FieldBall", ballMesh, ball, at).tag = "FieldBall";
    HeapMedals(scene, options.medals, medalMesh, gold, silver, medalShape);

    GameObject& sparksObject = scene.CreateObject("Sparks");
    sparksObject.transform().localPosition = kRingPosition + Vec3(0.0f, 0.05f, -0.1f);
    sparksObject.transform().SetLocalEulerAngles({-70.0f, 0.0f, 0.0f});
    ParticleEmitter& sparks = sparksObject.AddComponent<ParticleEmitter>();
    sparks.settings = ParticleEmitter::Sparks();
    sparks.settings.rate = 70.0f;
    sparks.emitting = true;
    GameObject& confettiObject = scene.CreateObject("Confetti");
    confettiObject.transform().localPosition = {0.0f, 0.75f, 0.55f};
    confettiObject.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    ParticleEmitter& confetti = confettiObject.AddComponent<ParticleEmitter>();
    // Unlike the sparks, this emitter is not switched on here: DemoShow fires its bursts through
    // Emit.
    confetti.settings = ParticleEmitter::Confetti();
    confetti.settings.coneAngle = 60.0f;
    confetti.settings.startSize = confetti.settings.endSize = 0.016f;

    show.ring = &ringObject.transform();
    show.rainbow = rainbow;
    show.frameGlow = frameGlow;
    show.confetti = &confetti;
    // Moving the unique_ptr hands over ownership without moving the bitmap, so the raw pointers
    // already stored in the materials stay valid. Left as locals, both bitmaps would be destroyed
    // on return.
    show.textures.push_back(std::move(face));
    show.textures.push_back(std::move(rainbowTexture));

    if (options.overlay) BuildMessageWindow(scene);
}

SceneEntry DemoSceneEntry() {
    SceneEntry entry;
    entry.info.index = kDemoSceneIndex;
    entry.info.name = "Demo";
    // The registry's builder takes only a scene, so the lambda supplies the default options: 300
    // medals and the window. The entry's autoplay stays empty, meaning this scene has no scripted
    // player.
    entry.info.build = [](Scene& scene) { BuildDemoScene(scene, DemoOptions{}); };
    entry.info.fixedStep = 0.03f;
    return entry;
}

}  // namespace medal
