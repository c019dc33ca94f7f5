#pragma once
// The medal table every physics variant of the bench runs: a box table with side walls, a
// kinematic shelf stroking under a back wall, medals dropped and shot in and put back in play
// when they fall off the front. The table is `bays` times 0.9 wide, one bay per 300 medals, so a
// larger count means a larger pile of the same depth rather than a heap that only spills over.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <LinearMath/btTransform.h>

class btDiscreteDynamicsWorld;

namespace medal::bench {

struct TableLayout {
    int bays = 1;
    float tableTop = 2.0f;
    float slab = 0.5f;          // table, walls and shelf are this thick, so a medal never crosses one in a substep
    float bayHalfWidth = 0.45f;
    float frontZ = -0.45f;      // medals that fall off here are won
    float backZ = 0.95f;
    float shelfFrontZ = 0.3f;   // shelf front face when fully back
    float shelfBackZ = 0.85f;   // reaches 0.26 under the back wall even when fully forward
    float shelfHeight = 0.06f;
    float backWallZ = 0.5f;     // front face of the back wall, which starts at the shelf top
    float wallTop = 2.5f;
    float strokeRange = 0.26f;
    float strokeRadPerSecond = 2.0f;

    float medalRadius = 0.045f;
    float medalHalfHeight = 0.0075f;
    float medalMass = 0.01f;
    float friction = 0.5f;

    float halfWidth() const { return bayHalfWidth * bays; }
    float shelfTop() const { return tableTop + shelfHeight; }
    // Shelf centre z for a stroke phase: back at 3pi/2, forward (towards -z) at pi/2.
    float ShelfCenterZ(float phase) const {
        float offset = strokeRange * (std::sin(phase) + 1.0f) * 0.5f;
        return (shelfFrontZ + shelfBackZ) * 0.5f - offset;
    }
    // Principal moments of a solid disc: the shape's own estimate adds the margin twice.
    btVector3 MedalInertia() const {
        float r2 = medalRadius * medalRadius, t = 2 * medalHalfHeight;
        float across = medalMass * (3 * r2 + t * t) / 12.0f;
        return btVector3(across, medalMass * r2 * 0.5f, across);
    }
};

// A box of the static table: centre and half extents.
struct TableBox {
    btVector3 center;
    btVector3 half;
};

inline std::vector<TableBox> StaticBoxes(const TableLayout& l) {
    float hw = l.halfWidth(), s = l.slab * 0.5f;
    float depth = (l.backZ - l.frontZ) * 0.5f, midZ = (l.backZ + l.frontZ) * 0.5f;
    float wallHalfHeight = (l.wallTop - (l.tableTop - l.slab)) * 0.5f;
    float wallMidY = (l.wallTop + l.tableTop - l.slab) * 0.5f;
    float backHalfHeight = (l.wallTop - l.shelfTop()) * 0.5f;
    return {
        {{0, l.tableTop - s, midZ}, {hw + l.slab, s, depth}},
        {{-(hw + s), wallMidY, midZ}, {s, wallHalfHeight, depth}},
        {{hw + s, wallMidY, midZ}, {s, wallHalfHeight, depth}},
        {{0, l.shelfTop() + backHalfHeight, l.backWallZ + s}, {hw, backHalfHeight, s}},
    };
}

// The shelf reaches down into the table, so that a medal caught at its front edge is pushed out
// through the front face, never down through its bottom face into the table.
inline TableBox ShelfBox(const TableLayout& l) {
    float half = (l.shelfBackZ - l.shelfFrontZ) * 0.5f;
    float bottom = l.tableTop - l.slab * 0.5f;
    return {{0, (l.shelfTop() + bottom) * 0.5f, l.ShelfCenterZ(4.712389f)},
            {l.halfWidth() - 0.002f, (l.shelfTop() - bottom) * 0.5f, half}};
}

// Pose and motion of one medal as a variant reports it.
struct MedalReading {
    btTransform pose;
    btVector3 velocity;
    bool asleep;
};

// What the scenario needs of a physics variant.
class TableDriver {
public:
    virtual ~TableDriver() = default;
    virtual void Spawn(int medal, const btTransform& pose, const btVector3& velocity) = 0;
    virtual void Remove(int medal) = 0;
    virtual void MoveShelf(float centerZ) = 0;
    virtual void Step(float dt) = 0;
    virtual MedalReading Read(int medal) = 0;
    virtual long long fallbacks() const { return 0; }
    virtual btDiscreteDynamicsWorld& world() = 0;
};

// Drops, shoots, strokes and keeps count; the same for every variant.
class TableScenario {
public:
    static constexpr float kStep = 0.03f;

    TableScenario(const TableLayout& layout, TableDriver& driver, int medals, uint32_t seed)
        : layout_(layout), driver_(driver), active_(medals, false), rng_(seed) {
        for (int i = medals - 1; i >= 0; --i) idle_.push_back(i);
        idle_.reserve(medals);
    }

    bool shelfMoving = true;
    bool spawning = true;

    // One fixed step: shelf, spawns, physics, then the medals that left the table.
    void Step() {
        if (shelfMoving) {
            phase_ += layout_.strokeRadPerSecond * kStep;
            if (phase_ >= 6.2831855f) phase_ -= 6.2831855f;
            driver_.MoveShelf(layout_.ShelfCenterZ(phase_));
        }
        if (spawning) SpawnSome();
        driver_.Step(kStep);
        simulated_ += kStep;
        Collect();
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kStep) Step();
    }

    // Fills the table until every medal has been put in play at least once.
    void Fill() {
        while (spawnedOnce_ < static_cast<int>(active_.size())) Step();
    }

    bool OnTable(const MedalReading& m) const {
        const btVector3& p = m.pose.getOrigin();
        return p.y() > layout_.tableTop - 0.01f && p.y() < layout_.tableTop + 0.3f && p.z() > layout_.frontZ &&
               std::fabs(p.x()) < layout_.halfWidth();
    }

    std::vector<int> MedalsOnTable() {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(active_.size()); ++i) {
            if (active_[i] && OnTable(driver_.Read(i))) out.push_back(i);
        }
        return out;
    }

    int lost() const { return lost_; }
    int won() const { return won_; }
    float simulated() const { return simulated_; }
    int activeCount() const { return static_cast<int>(active_.size() - idle_.size()); }

private:
    void SpawnSome() {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int k = 0; k < 2 * layout_.bays && !idle_.empty(); ++k) {
            int i = idle_.back();
            idle_.pop_back();
            float x = (unit(rng_) * 2 - 1) * (layout_.halfWidth() - 0.06f);
            btTransform pose;
            pose.setIdentity();
            btVector3 velocity(0, 0, 0);
            if (++spawnCount_ % 4 == 0) {
                // Shot in from the front at the launcher's speed onto the crowded table.
                pose.setOrigin(btVector3(x, layout_.tableTop + 0.2f, layout_.frontZ + 0.05f));
                pose.setRotation(btQuaternion(btVector3(1, 0, 0), 0.087f));
                velocity = btVector3(0, 2.0f, 2.75f);
            } else {
                float z = layout_.frontZ + 0.1f + unit(rng_) * (layout_.shelfFrontZ - layout_.frontZ - 0.15f);
                pose.setOrigin(btVector3(x, layout_.tableTop + 0.22f + 0.06f * unit(rng_), z));
                btVector3 axis(unit(rng_) - 0.5f, 0, unit(rng_) - 0.5f);
                if (!axis.fuzzyZero()) pose.setRotation(btQuaternion(axis.normalized(), 0.5f * unit(rng_)));
            }
            driver_.Spawn(i, pose, velocity);
            active_[i] = true;
            if (spawnCount_ <= static_cast<int>(active_.size())) spawnedOnce_ = spawnCount_;
        }
    }

    // A medal inside the table, beyond a wall or inside the shelf went through something.
    bool Lost(const btVector3& p) const {
        float hw = layout_.halfWidth();
        // A medal tipping over the front edge has its centre below the top while still over it.
        bool overTable = std::fabs(p.x()) < hw && p.z() > layout_.frontZ + layout_.medalRadius;
        if (overTable && p.y() < layout_.tableTop - 0.01f && p.y() > layout_.tableTop - layout_.slab) return true;
        bool besideTable = p.z() > layout_.frontZ && p.y() > layout_.tableTop - layout_.slab;
        if (std::fabs(p.x()) > hw + 0.01f && besideTable) return true;
        if (p.z() > layout_.backWallZ + 0.01f && p.y() > layout_.shelfTop() + 0.005f && p.y() < layout_.wallTop) return true;
        float shelfFront = layout_.ShelfCenterZ(phase_) - (layout_.shelfBackZ - layout_.shelfFrontZ) * 0.5f;
        return overTable && p.y() < layout_.shelfTop() - 0.005f && p.z() > shelfFront + 0.01f;
    }

    void Collect() {
        for (int i = 0; i < static_cast<int>(active_.size()); ++i) {
            if (!active_[i]) continue;
            btVector3 p = driver_.Read(i).pose.getOrigin();
            bool lost = Lost(p);
            if (!lost && p.y() > layout_.tableTop - 1.0f) continue;
            lost_ += lost;
            won_ += !lost;
            driver_.Remove(i);
            active_[i] = false;
            idle_.insert(idle_.begin(), i);
        }
    }

    const TableLayout& layout_;
    TableDriver& driver_;
    std::vector<bool> active_;
    std::vector<int> idle_;
    std::mt19937 rng_;
    float phase_ = 4.712389f;
    float simulated_ = 0;
    int spawnCount_ = 0;
    int spawnedOnce_ = 0;
    int lost_ = 0;
    int won_ = 0;
};

}  // namespace medal::bench
