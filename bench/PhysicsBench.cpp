// The medal table's physics step, the same scene in three variants in one binary, so that every
// ratio comes from one run:
//   Baseline  plain Bullet with the best tuned settings found before the medal physics existed
//   Bare      Bullet driven directly, with the medal contacts, contact sleeping and settings of ours
//   Layer     the engine layer: scene objects with Rigidbody and collider components
// Each runs a fill, a stretch of shelf motion (the timed part), then stops the shelf and measures
// how still the pile lies. The pile is chaotic, so one table seed says little about lost medals
// or a speed change of a few per cent: each variant runs MEDAL_BENCH_SEEDS table seeds (default
// kDefaultSeeds; the tuned baseline runs one), one benchmark per seed with its own counters, and
// the summary at the end prints the figures averaged over the seeds, the lost medals summed, and
// the ratios of the means. How the figures were read before and what they measured is kept in
// bench/NOTES.md.
// The counter's replacement operators pair malloc with free on purpose; inlined into the
// containers of this file the compiler still takes them for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include "BulletAllocationCounter.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LayerTableDriver.h"
#include "TableScenario.h"
#include "platform/physics/ContactSleeping.h"
#include "platform/physics/MedalCollision.h"
#include "platform/physics/MedalDispatcher.h"
#include "platform/physics/PhysicsSettings.h"

namespace medal::bench {
namespace {

btTransform BoxPose(const btVector3& center) {
    btTransform t;
    t.setIdentity();
    t.setOrigin(center);
    return t;
}

// What both Bullet variants share: the world objects, the table's bodies and the medal pool.
class BulletTable : public TableDriver {
public:
    using MakeDispatcher = std::function<std::unique_ptr<btCollisionDispatcher>(btCollisionConfiguration*)>;
    BulletTable(const TableLayout& layout, int medals, btDefaultCollisionConfiguration* config,
                const MakeDispatcher& makeDispatcher)
        : layout_(layout),
          config_(config),
          dispatcher_(makeDispatcher(config_.get())),
          world_(dispatcher_.get(), &broadphase_, &solver_, config_.get()),
          medalShape_(btVector3(layout.medalRadius, layout.medalHalfHeight, layout.medalRadius)) {
        dispatcher_->setDispatcherFlags(dispatcher_->getDispatcherFlags() &
                                        ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
        world_.setGravity(btVector3(0, -9.81f, 0));
        for (const TableBox& b : StaticBoxes(layout)) AddStatic(b);
        TableBox shelf = ShelfBox(layout);
        shapes_.push_back(std::make_unique<btBoxShape>(shelf.half));
        shelfState_ = std::make_unique<btDefaultMotionState>(BoxPose(shelf.center));
        shelf_ = std::make_unique<btRigidBody>(0, shelfState_.get(), shapes_.back().get());
        shelf_->setCollisionFlags(shelf_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        shelf_->setFriction(layout.friction);
        world_.addRigidBody(shelf_.get());
        btVector3 inertia = layout.MedalInertia();
        for (int i = 0; i < medals; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(layout.medalMass, nullptr, &medalShape_, inertia);
            info.m_friction = layout.friction;
            medals_.push_back(std::make_unique<btRigidBody>(info));
            medals_.back()->setCcdMotionThreshold(0.0075f);
            medals_.back()->setCcdSweptSphereRadius(0.006f);
        }
    }
    ~BulletTable() override {
        for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i) {
            world_.removeCollisionObject(world_.getCollisionObjectArray()[i]);
        }
    }

    MedalReading Read(int i) override {
        const btRigidBody& b = *medals_[i];
        return {b.getWorldTransform(), b.getLinearVelocity(), Asleep(b)};
    }

    const btCylinderShape& medalShape() const { return medalShape_; }
    btDiscreteDynamicsWorld& world() override { return world_; }

protected:
    virtual bool Asleep(const btRigidBody& b) const { return b.getActivationState() == ISLAND_SLEEPING; }

    void Place(btRigidBody& b, const btTransform& pose, const btVector3& velocity) {
        b.setWorldTransform(pose);
        b.setInterpolationWorldTransform(pose);
        b.setLinearVelocity(velocity);
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.setInterpolationLinearVelocity(velocity);
        b.setInterpolationAngularVelocity(btVector3(0, 0, 0));
        b.clearForces();
    }

    btTransform ShelfPose(float z) const {
        btVector3 c = ShelfBox(layout_).center;
        return BoxPose(btVector3(c.x(), c.y(), z));
    }

    void AddStatic(const TableBox& b) {
        shapes_.push_back(std::make_unique<btBoxShape>(b.half));
        statics_.push_back(std::make_unique<btRigidBody>(0, nullptr, shapes_.back().get()));
        statics_.back()->setWorldTransform(BoxPose(b.center));
        statics_.back()->setFriction(layout_.friction);
        world_.addRigidBody(statics_.back().get());
    }

    const TableLayout& layout_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btCylinderShape medalShape_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> statics_;
    std::unique_ptr<btDefaultMotionState> shelfState_;
    std::unique_ptr<btRigidBody> shelf_;
    std::vector<std::unique_ptr<btRigidBody>> medals_;
};

btDefaultCollisionConfiguration* BaselineConfiguration() {
    auto* config = new btDefaultCollisionConfiguration();
    config->setConvexConvexMultipointIterations();
    config->setPlaneConvexMultipointIterations();
    return config;
}

// Plain Bullet as tuned before: multipoint GJK contacts, 0.005 breaking threshold, CCD, Bullet's
// own substeps (the shelf moved once per step through its motion state) and Bullet's sleeping.
class BaselineDriver : public BulletTable {
public:
    BaselineDriver(const TableLayout& layout, int medals)
        : BulletTable(layout, medals, BaselineConfiguration(), [](btCollisionConfiguration* config) {
              return std::make_unique<btCollisionDispatcher>(config);
          }) {
        gContactBreakingThreshold = 0.005f;
        gDbvtMargin = 0.05f;  // Bullet's own; the tuned setup left it
    }
    void Spawn(int i, const btTransform& pose, const btVector3& velocity) override {
        Place(*medals_[i], pose, velocity);
        world_.addRigidBody(medals_[i].get());
        medals_[i]->activate(true);
    }
    void Remove(int i) override { world_.removeRigidBody(medals_[i].get()); }
    void MoveShelf(float z) override {
        shelfState_->setWorldTransform(ShelfPose(z));
        shelf_->activate(true);
        moved_ = true;
    }
    void Step(float dt) override {
        world_.stepSimulation(dt, 3, dt / 3);
        if (!moved_) shelf_->forceActivationState(ISLAND_SLEEPING);
        moved_ = false;
    }

private:
    bool moved_ = false;
};

PhysicsSettings& BenchSettings() {
    static PhysicsSettings settings;
    return settings;
}

btDefaultCollisionConfiguration* PooledConfiguration() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = BenchSettings().manifoldPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = BenchSettings().algorithmPoolSize;
    return new btDefaultCollisionConfiguration(info);
}

// Bullet driven by hand with our contacts, sleeping and settings: what the layer adds on top of
// this is its overhead.
class BareDriver : public BulletTable {
public:
    // The dispatcher is given the sleeping records before they are built; it reads them only
    // once the world steps.
    BareDriver(const TableLayout& layout, int medals)
        : BulletTable(layout, medals, PooledConfiguration(),
                      [this](btCollisionConfiguration* config) {
                          return std::make_unique<MedalDispatcher>(config, sleeping_);
                      }),
          collision_(BenchSettings()),
          sleeping_(BenchSettings()) {
        BenchSettings().ApplyTo(world_, *dispatcher_);
        collision_.Register(*dispatcher_, *config_);
        for (auto& m : medals_) {
            m->setCcdMotionThreshold(BenchSettings().ccdMotionThreshold);
            m->setCcdSweptSphereRadius(BenchSettings().ccdSweptSphereRadius);
            m->setDamping(0, BenchSettings().angularDamping);
        }
        from_ = to_ = shelf_->getWorldTransform();
    }
    void Spawn(int i, const btTransform& pose, const btVector3& velocity) override {
        Place(*medals_[i], pose, velocity);
        world_.addRigidBody(medals_[i].get());
        sleeping_.Add(*medals_[i], layout_.medalMass, layout_.MedalInertia());
    }
    void Remove(int i) override {
        sleeping_.WakeTouching(*medals_[i], medalDispatcher());
        sleeping_.Remove(*medals_[i]);
        world_.removeRigidBody(medals_[i].get());
    }
    void MoveShelf(float z) override {
        from_ = shelf_->getWorldTransform();
        to_ = ShelfPose(z);
        moving_ = true;
        shelf_->forceActivationState(ACTIVE_TAG);
    }
    void Step(float dt) override {
        int n = BenchSettings().substeps;
        for (int i = 0; i < n; ++i) {
            if (moving_) {
                btTransform t = from_;
                t.setOrigin(from_.getOrigin().lerp(to_.getOrigin(), btScalar(i + 1) / n));
                sleeping_.MoveCarried(*shelf_, t * shelf_->getWorldTransform().inverse());
                shelfState_->setWorldTransform(t);
            }
            world_.stepSimulation(dt / n, 0, dt / n);
            sleeping_.Update(medalDispatcher(), dt / n, world_.getGravity());
        }
        if (!moving_ && shelf_->getActivationState() != ISLAND_SLEEPING) {
            sleeping_.Settle(*shelf_);
            shelf_->setLinearVelocity(btVector3(0, 0, 0));
            shelf_->forceActivationState(ISLAND_SLEEPING);
        }
        moving_ = false;
    }
    long long fallbacks() const override { return collision_.fallbackCount(); }

protected:
    bool Asleep(const btRigidBody& b) const override { return sleeping_.IsFrozen(b); }

private:
    MedalDispatcher& medalDispatcher() { return static_cast<MedalDispatcher&>(*dispatcher_); }

    MedalCollision collision_;
    ContactSleeping sleeping_;
    btTransform from_, to_;
    bool moving_ = false;
};

// Real overlap of resting medals, from GJK on the shapes without their margins (a manifold's
// depth is not the real overlap), and of medals with the table top, from GJK on the table's slab:
// a medal tipping over the front edge has its lowest point out beyond the edge, below the top.
struct Overlap {
    double max = 0;
    double mean = 0;
};

// Signed distance of two convex shapes, margins left out (negative inside).
btScalar Distance(const btConvexShape& a, const btTransform& aPose, const btConvexShape& b, const btTransform& bPose) {
    btGjkEpaSolver2::sResults r;
    btGjkEpaSolver2::SignedDistance(&a, aPose, &b, bPose, btVector3(1, 0, 0), r);
    return r.distance - a.getMargin() - b.getMargin();
}

Overlap MeasureOverlap(TableScenario& scenario, TableDriver& driver, const TableLayout& layout,
                       const btCylinderShape& shape) {
    std::vector<int> on = scenario.MedalsOnTable();
    std::vector<btTransform> poses;
    for (int i : on) poses.push_back(driver.Read(i).pose);
    const TableBox top = StaticBoxes(layout)[0];
    btBoxShape table(top.half);
    table.setMargin(0);
    const btTransform tablePose = BoxPose(top.center);
    Overlap o;
    int touching = 0;
    btScalar reach = 2 * layout.medalRadius + 0.005f;
    auto add = [&o, &touching](btScalar distance) {
        if (distance > 0.0005) return;
        o.max = std::max(o.max, double(-distance));
        o.mean += std::max(0.0, double(-distance));
        ++touching;
    };
    for (size_t i = 0; i < poses.size(); ++i) {
        if (poses[i].getOrigin().y() - layout.tableTop < reach) add(Distance(shape, poses[i], table, tablePose));
        for (size_t j = i + 1; j < poses.size(); ++j) {
            if ((poses[i].getOrigin() - poses[j].getOrigin()).length2() > reach * reach) continue;
            add(Distance(shape, poses[i], shape, poses[j]));
        }
    }
    if (touching) o.mean /= touching;
    return o;
}

// What a step asks of the physics, read off the world between steps: the bodies it moves, the
// pairs its narrowphase processes (those with a body awake) and the contact points its solver gets.
struct Work {
    double bodies = 0;
    double pairs = 0;
    double points = 0;

    void Add(const Work& w, double weight = 1) {
        bodies += w.bodies * weight;
        pairs += w.pairs * weight;
        points += w.points * weight;
    }
};

Work CountWork(btDiscreteDynamicsWorld& world) {
    auto moving = [](const btCollisionObject* o) { return o->isActive() && !o->isStaticOrKinematicObject(); };
    Work w;
    for (int i = 0; i < world.getNumCollisionObjects(); ++i) w.bodies += moving(world.getCollisionObjectArray()[i]);
    const btBroadphasePairArray& pairs = world.getBroadphase()->getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const auto* a = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        w.pairs += a->isActive() || b->isActive();
    }
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        w.points += dispatcher.getManifoldByIndexInternal(i)->getNumContacts();
    }
    return w;
}

struct Figures {
    int seed = 0;  // the table seed's index
    double msPerStep = 0;
    double realtime = 0;
    double stillShare = 0;
    double driftMm = 0;
    double maxOverlapMm = 0;
    double meanOverlapMm = 0;
    double lost = 0;
    double allocationsPerStep = 0;
    double onTable = 0;
    double fallbacks = 0;
    double awakePct = 0;
    double quietRealtime = 0;
    double quietAllocationsPerStep = 0;
    Work work;  // per step, over the 2 s of drops before the timed steps
};

// Seconds of shelf motion measured with no medals coming in.
constexpr float kQuietSeconds = 6.0f;

// The first seed is the one the bench ran alone before, so its figures stay comparable.
constexpr uint32_t kFirstSeed = 20240611u;
// Three seeds keep a full run within a few minutes more than the baseline's one seed takes.
constexpr int kDefaultSeeds = 3;

// Every seed's figures per variant/medals.
std::map<std::string, std::vector<Figures>>& Results() {
    static std::map<std::string, std::vector<Figures>> results;
    return results;
}

// One bay of table per 300 medals.
TableLayout LayoutFor(int medals) {
    TableLayout layout;
    layout.bays = medals / 300;
    return layout;
}

// Seconds of drops between the fill and the timed steps, and the timed steps of a layer table.
constexpr float kLeadSeconds = 2.0f;
constexpr int kTimedSteps = 400;

template <class Driver>
void RunTable(benchmark::State& state, const char* variant) {
    const int medals = static_cast<int>(state.range(0));
    const uint32_t seed = kFirstSeed + static_cast<uint32_t>(state.range(1));
    const TableLayout layout = LayoutFor(medals);
    Driver driver(layout, medals);
    TableScenario scenario(layout, driver, medals, seed);
    scenario.Fill();
    // The seconds before the timed steps, with medals still coming in, give the work per step:
    // read between the steps of this stretch, so the timed steps' memory is as it would be.
    Work work;
    int counted = 0;
    for (float t = 0; t < kLeadSeconds; t += TableScenario::kStep, ++counted) {
        scenario.Step();
        work.Add(CountWork(driver.world()));
    }

    long long allocationsBefore = Allocations();
    int steps = 0;
    double onTable = 0;
    // Under callgrind started with --collect-atstart=no only the timed steps are counted. Their
    // instructions and the misses of its simulated caches come out the same whatever else the host
    // runs, which the times do not.
    CALLGRIND_TOGGLE_COLLECT;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        scenario.Step();
        ++steps;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    CALLGRIND_TOGGLE_COLLECT;
    long long allocations = Allocations() - allocationsBefore;
    std::vector<int> moving = scenario.MedalsOnTable();
    onTable = static_cast<double>(moving.size());
    int awake = 0;
    for (int i : moving) awake += !driver.Read(i).asleep;

    // The full table with the shelf moving and no more medals coming in.
    scenario.spawning = false;
    long long quietAllocationsBefore = Allocations();
    auto quietStart = std::chrono::steady_clock::now();
    scenario.Run(kQuietSeconds);
    double quietWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - quietStart).count();
    long long quietAllocations = Allocations() - quietAllocationsBefore;

    // The shelf stops too: how still does the pile lie?
    scenario.shelfMoving = false;
    scenario.Run(3.0f);
    std::vector<int> resting = scenario.MedalsOnTable();
    int still = 0;
    std::vector<btVector3> before;
    for (int i : resting) {
        MedalReading m = driver.Read(i);
        still += m.asleep || m.velocity.length() < 0.001f;
        before.push_back(m.pose.getOrigin());
    }
    scenario.Run(5.0f);
    double drift = 0;
    for (size_t k = 0; k < resting.size(); ++k) drift += (driver.Read(resting[k]).pose.getOrigin() - before[k]).length();
    Overlap overlap = MeasureOverlap(scenario, driver, layout, driver.medalShape());

    Figures f;
    f.seed = static_cast<int>(state.range(1));
    f.msPerStep = 1000.0 * wall / steps;
    f.realtime = steps * TableScenario::kStep / wall;
    f.stillShare = resting.empty() ? 0 : 100.0 * still / resting.size();
    f.driftMm = resting.empty() ? 0 : 1000.0 * drift / resting.size();
    f.maxOverlapMm = 1000.0 * overlap.max;
    f.meanOverlapMm = 1000.0 * overlap.mean;
    f.lost = scenario.lost();
    f.allocationsPerStep = static_cast<double>(allocations) / steps;
    f.quietRealtime = kQuietSeconds / quietWall;
    f.quietAllocationsPerStep = quietAllocations * TableScenario::kStep / kQuietSeconds;
    f.onTable = onTable;
    f.fallbacks = static_cast<double>(driver.fallbacks());
    f.awakePct = onTable > 0 ? 100.0 * awake / onTable : 0;
    f.work.Add(work, 1.0 / counted);
    Results()[std::string(variant) + "/" + std::to_string(medals)].push_back(f);

    state.counters["realtime_factor"] = f.realtime;
    state.counters["still_pct_3s"] = f.stillShare;
    state.counters["drift_mm_5s"] = f.driftMm;
    state.counters["max_overlap_mm"] = f.maxOverlapMm;
    state.counters["mean_overlap_mm"] = f.meanOverlapMm;
    state.counters["lost"] = f.lost;
    state.counters["allocs_per_step"] = f.allocationsPerStep;
    state.counters["on_table"] = f.onTable;
    state.counters["fallbacks"] = f.fallbacks;
    state.counters["awake_pct_moving"] = f.awakePct;
    state.counters["realtime_no_drops"] = f.quietRealtime;
    state.counters["allocs_per_step_no_drops"] = f.quietAllocationsPerStep;
}

void BM_Baseline(benchmark::State& s) { RunTable<BaselineDriver>(s, "baseline"); }
void BM_Bare(benchmark::State& s) { RunTable<BareDriver>(s, "bare"); }
void BM_Layer(benchmark::State& s) { RunTable<LayerTableDriver>(s, "layer"); }

// The benchmarks' names stay variant/medals, with the seed's index after them. The tuned baseline
// is the fixed reference the work is measured against and costs minutes a seed at 1200 medals,
// so it runs the first seed only. The two sizes take turns seed by seed: the 1200 table waits on
// memory, and its time moves with what else loads the machine over the minutes of a run, so the
// growth from 300 to 1200 compares the two over the same stretch of time.
void RegisterTables(int seeds) {
    auto add = [](const char* name, void (*run)(benchmark::State&), int iterations, int count) {
        benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name, run);
        for (int k = 0; k < count; ++k) {
            for (int medals : {300, 1200}) b->Args({medals, k});
        }
        b->Iterations(iterations)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    add("BM_Baseline", BM_Baseline, 100, 1);
    add("BM_Bare", BM_Bare, kTimedSteps, seeds);
    add("BM_Layer", BM_Layer, kTimedSteps, seeds);
}

// MEDAL_BENCH_SEEDS as a count of seeds; 0 when it is not a whole number from 1 to 1000.
int SeedsFromEnvironment() {
    const char* text = std::getenv("MEDAL_BENCH_SEEDS");
    if (!text || !*text) return kDefaultSeeds;
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    return *end == '\0' && n >= 1 && n <= 1000 ? static_cast<int>(n) : 0;
}

// Every field averaged over the seeds, but lost summed over them.
Figures Summarise(const std::vector<Figures>& runs) {
    static constexpr double Figures::*kAveraged[] = {
        &Figures::msPerStep,    &Figures::realtime,      &Figures::stillShare,         &Figures::driftMm,
        &Figures::maxOverlapMm, &Figures::meanOverlapMm, &Figures::allocationsPerStep, &Figures::onTable,
        &Figures::fallbacks,    &Figures::awakePct,      &Figures::quietRealtime,      &Figures::quietAllocationsPerStep};
    Figures m;
    const double n = static_cast<double>(runs.size());
    for (const Figures& f : runs) {
        m.lost += f.lost;
        for (double Figures::*field : kAveraged) m.*field += f.*field / n;
        m.work.Add(f.work, 1 / n);
    }
    return m;
}

// Spread of rt_quiet from seed to seed, to judge how far a difference of means can be trusted.
double QuietRealtimeDeviation(const std::vector<Figures>& runs, double mean) {
    if (runs.size() < 2) return 0;
    double sum = 0;
    for (const Figures& f : runs) sum += (f.quietRealtime - mean) * (f.quietRealtime - mean);
    return std::sqrt(sum / (runs.size() - 1));
}

// Each seed's growth is its 1200-medal run over its 300-medal run, which ran just before it: the
// two share the stretch of the machine's load they ran in. The median over the seeds is not moved
// by one run that a burst of load on the host slowed, as a mean of ms/step is.
void MedianGrowth(const char* label, const std::string& large, const std::string& small) {
    if (!Results().count(large) || !Results().count(small)) return;
    std::map<int, double> smallBySeed;
    for (const Figures& f : Results()[small]) smallBySeed[f.seed] = f.msPerStep;
    std::vector<double> growth;
    for (const Figures& f : Results()[large]) {
        auto s = smallBySeed.find(f.seed);
        if (s != smallBySeed.end() && s->second > 0) growth.push_back(f.msPerStep / s->second);
    }
    if (growth.empty()) return;
    std::sort(growth.begin(), growth.end());
    const std::size_t n = growth.size();
    const double median = n % 2 ? growth[n / 2] : (growth[n / 2 - 1] + growth[n / 2]) / 2;
    std::printf("%-44s %6.2fx (%zu seeds, %.2fx to %.2fx)\n", label, median, n, growth.front(), growth.back());
}

// The growth of the work itself, against which the growth of the time is measured: what the time
// grows beyond it is the cost of each piece of work, memory waits most of all.
void WorkGrowth(std::map<std::string, Figures>& means, const std::string& large, const std::string& small) {
    if (!means.count(large) || !means.count(small)) return;
    const Work& a = means[large].work;
    const Work& b = means[small].work;
    for (const auto& [name, w] : {std::pair{small, b}, std::pair{large, a}}) {
        std::printf("work per step: %-30s %7.0f bodies moved %7.0f pairs processed %7.0f contact points\n",
                    name.c_str(), w.bodies, w.pairs, w.points);
    }
    if (b.bodies > 0 && b.pairs > 0 && b.points > 0) {
        std::printf("%-44s %6.2fx bodies, %.2fx pairs, %.2fx points\n", "growth of the work: layer 1200 / 300",
                    a.bodies / b.bodies, a.pairs / b.pairs, a.points / b.points);
    }
}

void PrintSummary(int seeds) {
    std::printf("\nrealtime and allocs: with medals dropped and shot in all the time; rt_quiet and allocs_q: the\n"
                "full table with the shelf moving and nothing coming in; still%% and drift 3 s after the shelf stops\n"
                "means over %d table seed(s) (baseline: the first seed only), except lost: the total over them;\n"
                "rtq_sd: rt_quiet's deviation from seed to seed; worst_maxov: the largest maxov_mm of any seed;\n"
                "least_still: the smallest still%% of any seed\n",
                seeds);
    std::printf("%-16s %9s %9s %8s %8s %9s %9s %9s %6s %8s %8s %8s %9s %7s %7s %11s %11s\n", "variant/medals",
                "ms/step", "realtime", "rt_quiet", "still%", "drift_mm", "maxov_mm", "meanov_mm", "lost", "allocs",
                "allocs_q", "onTable", "fallbacks", "awake%", "rtq_sd", "worst_maxov", "least_still");
    std::map<std::string, Figures> means;
    for (const auto& [name, runs] : Results()) {
        const Figures f = means[name] = Summarise(runs);
        double worstOverlap = 0, leastStill = 100;
        for (const Figures& r : runs) {
            worstOverlap = std::max(worstOverlap, r.maxOverlapMm);
            leastStill = std::min(leastStill, r.stillShare);
        }
        std::printf(
            "%-16s %9.3f %9.2f %8.2f %8.1f %9.3f %9.2f %9.2f %6.0f %8.2f %8.2f %8.0f %9.0f %7.1f %7.2f %11.2f %11.1f\n",
            name.c_str(), f.msPerStep, f.realtime, f.quietRealtime, f.stillShare, f.driftMm, f.maxOverlapMm,
            f.meanOverlapMm, f.lost, f.allocationsPerStep, f.quietAllocationsPerStep, f.onTable, f.fallbacks, f.awakePct,
            QuietRealtimeDeviation(runs, f.quietRealtime), worstOverlap, leastStill);
    }
    auto ratio = [&means](const char* label, const char* a, const char* b) {
        if (means.count(a) && means.count(b)) std::printf("%-44s %6.2fx\n", label, means[a].msPerStep / means[b].msPerStep);
    };
    ratio("overhead: layer / bare Bullet, 300 medals", "layer/300", "bare/300");
    ratio("overhead: layer / bare Bullet, 1200 medals", "layer/1200", "bare/1200");
    ratio("growth: layer 1200 / 300 medals", "layer/1200", "layer/300");
    ratio("growth: bare 1200 / 300 medals", "bare/1200", "bare/300");
    ratio("speed-up: tuned baseline / layer, 300", "baseline/300", "layer/300");
    ratio("speed-up: tuned baseline / layer, 1200", "baseline/1200", "layer/1200");
    ratio("growth: baseline 1200 / 300 medals", "baseline/1200", "baseline/300");
    MedianGrowth("growth: layer, median of the seeds' own", "layer/1200", "layer/300");
    WorkGrowth(means, "layer/1200", "layer/300");
}

}  // namespace
}  // namespace medal::bench

int main(int argc, char** argv) {
    medal::bench::CountBulletAllocations();
    const int seeds = medal::bench::SeedsFromEnvironment();
    if (seeds == 0) {
        std::fprintf(stderr, "MEDAL_BENCH_SEEDS must be a whole number from 1 to 1000, not \"%s\"\n",
                     std::getenv("MEDAL_BENCH_SEEDS"));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    medal::bench::RegisterTables(seeds);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    medal::bench::PrintSummary(seeds);
    return 0;
}
