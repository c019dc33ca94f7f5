#include "app/TestTableScene.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

namespace medal {

namespace {

// Layout of the test table, in table units: top at y = 2, front edge (where medals are won)
// towards -z, the shelf moving along z.
constexpr int kSceneIndex = 101;
constexpr float kFixedStep = 0.03f;
constexpr float kTop = 2.0f;
constexpr float kSlab = 0.5f;  // table, walls and shelf this thick, so no medal crosses one in a substep
constexpr float kHalfWidth = 0.45f;
constexpr float kFrontZ = -0.45f;
constexpr float kBackZ = 0.95f;
constexpr float kShelfFrontZ = 0.3f;  // fully back
constexpr float kShelfBackZ = 0.85f;  // still 0.26 under the back wall when fully forward
constexpr float kShelfHeight = 0.06f;
constexpr float kBackWallZ = 0.5f;    // the back wall starts at the shelf's top
constexpr float kWallTop = 2.5f;
constexpr float kStrokeRange = 0.26f;
constexpr float kStrokeRadPerSecond = 2.0f;
constexpr float kMedalRadius = 0.045f;
constexpr float kMedalThickness = 0.015f;
constexpr float kMedalMass = 0.01f;
constexpr float kFriction = 0.5f;
constexpr int kPoolSize = 300;
constexpr int kGridColumns = 8, kGridRows = 7;  // the fresh table: x = c * 0.1 - 0.35, z = r * 0.1 - 0.35
constexpr float kGridY = 2.02f;
constexpr Vec3 kLaunchVelocity{0.0f, 2.0f, 2.75f};
constexpr int kDropsPerFrame = 2;
constexpr Vec3 kCameraPosition{0.0f, 3.05f, -1.35f};
constexpr Vec3 kCameraEuler{42.0f, 0.0f, 0.0f};
constexpr Vec3 kLightEuler{62.0f, 25.0f, 0.0f};
constexpr float kStillSpeed = 0.001f;  // per s: a medal slower than this counts as still

// The stroking shelf: a full stroke every pi seconds of game time.
class TestShelf : public Component {
public:
    Rigidbody* body = nullptr;
    Vec3 startPos{0.0f};
    float phase = 4.712389f;  // fully back

    void FixedUpdate() override {
        phase += kStrokeRadPerSecond * Time::fixedDeltaTime();
        if (phase >= 6.2831855f) phase -= 6.2831855f;
        // Moved as a kinematic target so that what lies on it rides along.
        body->MoveKinematic(startPos - Vec3(0.0f, 0.0f, kStrokeRange * (std::sin(phase) + 1.0f) * 0.5f));
    }
};

// The medal pool and the table's counts.
class TestTable : public Component {
public:
    std::vector<Rigidbody*> medals;
    int won = 0;
    int lost = 0;

    Rigidbody* Take(const Vec3& position, const Quat& rotation, const Vec3& velocity) {
        for (Rigidbody* m : medals) {
            GameObject& o = m->gameObject();
            if (o.activeSelf()) continue;
            o.transform().localPosition = position;
            o.transform().localRotation = rotation;
            m->SetVelocity(velocity);
            m->SetAngularVelocity(Vec3(0.0f));
            o.SetActive(true);
            return m;
        }
        return nullptr;
    }
    bool OnTable(const Rigidbody& m) const {
        Vec3 p = m.position();
        return m.gameObject().activeSelf() && p.y > kTop - 0.01f && p.z > kFrontZ && std::fabs(p.x) < kHalfWidth;
    }
};

// A trigger that takes medals off the table: those falling off the front are won, those that
// went through the table are lost.
class MedalCatcher : public Component {
public:
    TestTable* table = nullptr;
    bool losing = false;

    void OnTriggerEnter(Collider& other) override {
        GameObject& o = other.bodyObject();
        if (!o.CompareTag("Medal")) return;
        (losing ? table->lost : table->won) += 1;
        o.SetActive(false);
    }
};

GameObject& AddBox(Scene& scene, const char* name, Vec3 center, Vec3 size, const std::shared_ptr<Material>& look) {
    GameObject& o = scene.CreateObject(name);
    o.transform().localPosition = center;
    BoxCollider& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.friction = kFriction;
    if (look) o.AddComponent<MeshRenderer>(MeshFactory::Box(size), look);
    return o;
}

GameObject& AddCatcher(Scene& scene, const char* name, Vec3 center, Vec3 size, TestTable& table, bool losing) {
    GameObject& o = AddBox(scene, name, center, size, nullptr);
    o.GetComponent<BoxCollider>()->isTrigger = true;
    MedalCatcher& c = o.AddComponent<MedalCatcher>();
    c.table = &table;
    c.losing = losing;
    return o;
}

void AddView(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.transform().localPosition = kCameraPosition;
    camera.transform().SetLocalEulerAngles(kCameraEuler);
    camera.AddComponent<Camera>();
    GameObject& light = scene.CreateObject("Key Light");
    light.transform().SetLocalEulerAngles(kLightEuler);
    light.AddComponent<Light>();
}

void AddMedals(Scene& scene, TestTable& table) {
    auto mesh = MeshFactory::Medal(MedalShape{});
    auto gold = Material::Create("Medal", {1.0f, 0.78f, 0.3f, 1.0f}, 1.0f, 0.7f);
    GameObject& pool = scene.CreateObject("Medals");
    for (int i = 0; i < kPoolSize; ++i) {
        GameObject& m = scene.CreateObject("Medal", &pool.transform());
        m.tag = "Medal";
        CylinderCollider& c = m.AddComponent<CylinderCollider>();
        c.radius = kMedalRadius;
        c.height = kMedalThickness;
        c.friction = kFriction;
        Rigidbody& rb = m.AddComponent<Rigidbody>();
        rb.SetMass(kMedalMass);
        m.AddComponent<MeshRenderer>(mesh, gold);
        table.medals.push_back(&rb);
        int column = i % kGridColumns, row = i / kGridColumns;
        m.transform().localPosition = {column * 0.1f - 0.35f, kGridY, row * 0.1f - 0.35f};
        m.SetActive(row < kGridRows);
    }
}

// Drops medals at random places over the table and shoots every fourth in from the front at
// the launcher's speed, while the pool has medals to give.
class TestTableAutoplay : public Autoplayer {
public:
    void Frame() override {
        TestTable* table = Table();
        if (!table) return;
        for (int k = 0; k < kDropsPerFrame; ++k) {
            float x = Random::Range(-kHalfWidth + 0.06f, kHalfWidth - 0.06f);
            Rigidbody* m;
            if (++drops_ % 4 == 0) {
                m = table->Take({x, kTop + 0.2f, kFrontZ + 0.05f}, AngleAxis(5.0f, {1, 0, 0}), kLaunchVelocity);
            } else {
                Vec3 axis = glm::normalize(Vec3(Random::Range(-1.0f, 1.0f), 0.01f, Random::Range(-1.0f, 1.0f)));
                m = table->Take({x, kTop + Random::Range(0.22f, 0.28f), Random::Range(kFrontZ + 0.1f, kShelfFrontZ - 0.05f)},
                                AngleAxis(Random::Range(0.0f, 30.0f), axis), Vec3(0.0f));
            }
            if (!m) break;
        }
    }

    void Report(nlohmann::json& report) override {
        TestTable* table = Table();
        if (!table) return;
        int onTable = 0, still = 0;
        for (Rigidbody* m : table->medals) {
            if (!table->OnTable(*m)) continue;
            ++onTable;
            still += m->IsSleeping() || glm::length(m->velocity()) < kStillSpeed;
        }
        PhysicsWorld& world = table->gameObject().scene().physics();
        report["medals"] = onTable;
        report["still_share"] = onTable ? static_cast<double>(still) / onTable : 0.0;
        report["medals_won"] = table->won;
        report["medals_lost"] = table->lost;
        report["physics_world_steps"] = world.stepCount();
        report["contact_fallbacks"] = world.fallbackCount();
    }

private:
    TestTable* Table() {
        Scene* scene = Engine::current().scenes().activeScene();
        return scene ? scene->FindObjectOfType<TestTable>() : nullptr;
    }

    int drops_ = 0;
};

}  // namespace

void BuildTestTableScene(Scene& scene) {
    AddView(scene);
    auto felt = Material::Create("Table", {0.12f, 0.3f, 0.22f, 1.0f}, 0.0f, 0.3f);
    auto cabinet = Material::Create("Cabinet", {0.25f, 0.22f, 0.3f, 1.0f}, 0.2f, 0.4f);
    auto chrome = Material::Create("Shelf", {0.8f, 0.82f, 0.86f, 1.0f}, 1.0f, 0.85f);
    float depth = kBackZ - kFrontZ, midZ = (kBackZ + kFrontZ) * 0.5f;
    float wallHeight = kWallTop - (kTop - kSlab);
    float shelfTop = kTop + kShelfHeight;
    AddBox(scene, "Table", {0, kTop - kSlab * 0.5f, midZ}, {2 * (kHalfWidth + kSlab), kSlab, depth}, felt);
    for (float side : {-1.0f, 1.0f}) {
        AddBox(scene, "SideWall", {side * (kHalfWidth + kSlab * 0.5f), kTop - kSlab + wallHeight * 0.5f, midZ},
               {kSlab, wallHeight, depth}, cabinet);
    }
    AddBox(scene, "BackWall", {0, (shelfTop + kWallTop) * 0.5f, kBackWallZ + kSlab * 0.5f},
           {2 * kHalfWidth, kWallTop - shelfTop, kSlab}, cabinet);

    // The shelf reaches down into the table, so a medal caught at its front edge is pushed out
    // through its front face, never down through its bottom face into the table.
    float shelfDepth = kShelfBackZ - kShelfFrontZ, shelfBottom = kTop - kSlab * 0.5f;
    GameObject& shelfObject = AddBox(scene, "Shelf", {0, (shelfTop + shelfBottom) * 0.5f, kShelfFrontZ + shelfDepth * 0.5f},
                                     {2 * kHalfWidth - 0.004f, shelfTop - shelfBottom, shelfDepth}, chrome);
    TestShelf& shelf = shelfObject.AddComponent<TestShelf>();
    shelf.body = &shelfObject.AddComponent<Rigidbody>();
    shelf.body->SetKinematic(true);
    shelf.startPos = shelfObject.transform().localPosition;

    GameObject& tableObject = scene.CreateObject("TestTable");
    TestTable& table = tableObject.AddComponent<TestTable>();
    AddCatcher(scene, "DropZone", {0, kTop - 0.6f, kFrontZ - 0.4f}, {4.0f, 0.4f, 0.8f}, table, false);
    AddCatcher(scene, "LostZone", {0, kTop - kSlab - 0.3f, midZ + 0.05f}, {2 * kHalfWidth, 0.4f, depth - 0.1f}, table, true);
    AddMedals(scene, table);
}

SceneEntry TestTableSceneEntry() {
    SceneEntry entry;
    entry.info.index = kSceneIndex;
    entry.info.name = "TestTable";
    entry.info.build = BuildTestTableScene;
    entry.info.fixedStep = kFixedStep;
    entry.autoplay = [] { return std::make_unique<TestTableAutoplay>(); };
    return entry;
}

}  // namespace medal
