/*
 * Checks how RenderQueue turns renderers into batches for a camera or a shadow pass, and how
 * RenderWorld collects what is to be drawn from the scenes. QueueFixture sets up a scene and a
 * camera; tests place objects with Add, which remembers each renderer, and then build a queue from
 * that list. The RenderWorld test bypasses the list and gathers from the engine after stepping a
 * frame.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderWorld.h"

namespace medal {
namespace {

// A camera at -z looking along +z at a row of objects.
class QueueFixture : public ::testing::Test {
protected:
    testing::EngineFixture fixture;
    Camera* camera = nullptr;
    // Shared by the objects that name no other mesh. Batches are compared by mesh address, so a
    // second medal built from the same shape would not do.
    std::shared_ptr<Mesh> medal = MeshFactory::Medal(MedalShape{});
    std::shared_ptr<Material> gold = std::make_shared<Material>("Gold");
    std::shared_ptr<Material> silver = std::make_shared<Material>("Silver");
    // Plain pointers to components that live in the fixture's scene; nothing here owns them.
    std::vector<MeshRenderer*> renderers;

    void SetUp() override {
        GameObject& c = fixture.scene().CreateObject("Camera");
        c.transform().localPosition = {0.0f, 0.0f, -1.0f};
        camera = &c.AddComponent<Camera>();
    }
    // Without a mesh the object gets the shared medal. The returned reference lets a test change
    // the renderer or its object before the queue is built.
    MeshRenderer& Add(Vec3 at, std::shared_ptr<Material> material, std::shared_ptr<Mesh> mesh = nullptr) {
        GameObject& o = fixture.scene().CreateObject("Object");
        o.transform().localPosition = at;
        auto& r = o.AddComponent<MeshRenderer>(mesh ? mesh : medal, std::move(material));
        renderers.push_back(&r);
        return r;
    }
    RenderQueue View() {
        RenderQueue q;
        // Projection times view takes a world position into camera space first and then into clip
        // space; the other order would break the culling.
        q.BuildForView(camera->projectionMatrix() * camera->viewMatrix(), camera->transform().position(),
                       camera->cullingMask, {renderers.begin(), renderers.end()});
        return q;
    }
};

class BatchCount : public QueueFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BatchCount, MedalsSharingMeshAndMaterialAreOneBatchWhateverTheirNumber) {
    const int count = GetParam();
    // Twenty columns, twenty rows, then a new layer every 400, with materials alternating. Number
    // 425 lands in column 5, row 1, layer 1, at (-0.05, -0.09, 0.201).
    for (int i = 0; i < count; ++i) {
        // A grid in front of the camera, all nearer than the low-detail distance.
        Add({(i % 20 - 10) * 0.01f, (i / 20 % 20 - 10) * 0.01f, 0.2f + 0.001f * (i / 400)}, i % 2 ? gold : silver);
    }
    const RenderQueue q = View();
    ASSERT_EQ(q.opaque().size(), 2u);
    EXPECT_EQ(q.opaque()[0]->instances.size() + q.opaque()[1]->instances.size(), static_cast<std::size_t>(count));
    EXPECT_TRUE(q.blended().empty());
}

INSTANTIATE_TEST_SUITE_P(Medals, BatchCount, ::testing::Values(300, 1200));

TEST_F(QueueFixture, FarMedalsUseTheLowDetailMeshInTheirOwnBatch) {
    Add({0.0f, 0.0f, 0.0f}, gold);
    // The camera is at z = -1, so the two medals are 1 and 4 units away; the test needs the
    // low-detail distance to lie between these.
    Add({0.0f, 0.0f, 3.0f}, gold);
    const RenderQueue q = View();
    ASSERT_EQ(q.opaque().size(), 2u);
    EXPECT_EQ(q.opaque()[0]->mesh, medal.get());
    EXPECT_EQ(q.opaque()[1]->mesh, medal->lowDetail.get());
}

TEST_F(QueueFixture, LeavesOutWhatTheCameraCannotSee) {
    Add({0.0f, 0.0f, -2.0f}, gold);           // behind
    Add({5.0f, 0.0f, 0.0f}, gold);            // far off to the side
    Add({0.0f, 0.0f, 100.0f}, gold);          // beyond the far plane
    Add({0.0f, 0.0f, 0.5f}, gold).gameObject().layer = 3;
    // Clears only bit 3. The object on layer 3 stands in plain view, so nothing but the mask can
    // leave it out.
    camera->cullingMask = ~(1u << 3);
    Add({0.0f, 0.0f, 0.2f}, gold);
    const RenderQueue q = View();
    ASSERT_EQ(q.opaque().size(), 1u);
    EXPECT_EQ(q.opaque()[0]->instances.size(), 1u);
}

TEST_F(QueueFixture, OpaqueDrawsFrontToBackAndBlendedBackToFront) {
    auto glass = std::make_shared<Material>("Glass");
    glass->blend = BlendMode::Transparent;
    // The distances from the camera are 1.15, 0.5 and 0.8, sorted neither way, so the order found
    // below has to come from the queue.
    for (float z : {0.15f, -0.5f, -0.2f}) {  // all within the near-mesh distance
        Add({0.0f, 0.0f, z}, gold);
        Add({0.05f, 0.0f, z}, glass);
    }
    const RenderQueue q = View();
    ASSERT_EQ(q.opaque().size(), 1u);
    ASSERT_EQ(q.blended().size(), 1u);
    const auto& opaque = q.opaque()[0]->instances;
    const auto& blended = q.blended()[0]->instances;
    EXPECT_TRUE(std::is_sorted(opaque.begin(), opaque.end(), [](auto& a, auto& b) { return a.distance < b.distance; }));
    EXPECT_TRUE(std::is_sorted(blended.begin(), blended.end(), [](auto& a, auto& b) { return a.distance > b.distance; }));
    // is_sorted would also pass if all distances were equal; this shows that they differ.
    EXPECT_LT(opaque.front().distance, opaque.back().distance);
}

TEST_F(QueueFixture, ShadowCastersAreOpaqueUseTheCheapMeshAndIgnoreMaterials) {
    auto glow = std::make_shared<Material>("Glow");
    glow->blend = BlendMode::Additive;
    Add({0.0f, 0.0f, 0.0f}, gold);
    Add({0.1f, 0.0f, 0.0f}, silver);
    Add({0.2f, 0.0f, 0.0f}, glow);
    Add({0.3f, 0.0f, 0.0f}, gold).castShadows = false;
    RenderQueue q;
    // The box spans one unit to each side in x and y and so holds every object here; none is
    // missing from the queue because of culling.
    const Mat4 light = glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, -5.0f, 5.0f);
    q.BuildForShadow(light, {renderers.begin(), renderers.end()});
    ASSERT_EQ(q.opaque().size(), 1u);
    EXPECT_EQ(q.opaque()[0]->mesh, medal->lowDetail.get());
    // With no material in the batch, the gold and silver medals can share it.
    EXPECT_EQ(q.opaque()[0]->material, nullptr);
    // Two of the four remain: the additive one and the one with castShadows off are left out.
    EXPECT_EQ(q.opaque()[0]->instances.size(), 2u);
    // A halved shadow map takes the end of the chain; a box with no stand-in keeps its own mesh.
    auto box = MeshFactory::Box({0.1f, 0.1f, 0.1f});
    Add({0.4f, 0.0f, 0.0f}, gold, box);
    // Fills the same queue again. Had the first build's batch been kept, there would be more than
    // the two expected below.
    q.BuildForShadow(light, {renderers.begin(), renderers.end()}, true);
    ASSERT_EQ(q.opaque().size(), 2u);
    // Looks at the mesh of each batch instead of its index, so the test does not depend on the
    // order of the two.
    for (const DrawBatch* b : q.opaque()) {
        EXPECT_TRUE(b->mesh == medal->lowDetail->lowDetail.get() || b->mesh == box.get()) << b->mesh->name;
        EXPECT_EQ(b->instances.size(), b->mesh == box.get() ? 1u : 2u);
    }
}

TEST_F(QueueFixture, CamerasNeverDrawTheShadowsCoarsestMedal) {
    Add({0.0f, 0.0f, 30.0f}, gold);  // far beyond the low-detail distance
    const RenderQueue q = View();
    ASSERT_EQ(q.opaque().size(), 1u);
    EXPECT_EQ(q.opaque()[0]->mesh, medal->lowDetail.get());
}

TEST_F(QueueFixture, RenderWorldGathersOnlyLiveComponentsAndOrdersCamerasByDepth) {
    camera->depth = 5;
    GameObject& overlay = fixture.scene().CreateObject("Overlay");
    Camera& first = overlay.AddComponent<Camera>();
    // This camera is created second but has the lower depth, so creation order cannot pass for
    // depth order.
    first.depth = -1;
    fixture.scene().CreateObject("Light").AddComponent<Light>();
    fixture.scene().CreateObject("Sparks").AddComponent<ParticleEmitter>();
    Add({0, 0, 0}, gold);
    Add({0, 0, 0}, gold).gameObject().SetActive(false);
    Add({0, 0, 0}, gold).SetEnabled(false);
    GameObject& parent = fixture.scene().CreateObject("Parent");
    // The child stays active itself; it must be left out because its parent is not. Together with
    // the inactive object and the disabled component, that leaves one of the four renderers.
    parent.SetActive(false);
    GameObject& child = fixture.scene().CreateObject("Child", &parent.transform());
    child.AddComponent<MeshRenderer>(medal, gold);
    fixture.StepFrames(1);

    RenderWorld world;
    world.Gather(fixture.engine().scenes());
    ASSERT_EQ(world.cameras().size(), 2u);
    EXPECT_EQ(world.cameras()[0], &first);
    EXPECT_EQ(world.cameras()[1], camera);
    EXPECT_NE(world.keyLight(), nullptr);
    EXPECT_EQ(world.emitters().size(), 1u);
    EXPECT_EQ(world.renderers().size(), 1u);
}

}  // namespace
}  // namespace medal
