#pragma once
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionDispatcher;
class btCollisionConfiguration;

namespace medal {

struct PhysicsSettings;

// Registers the medal contact algorithm with a Bullet dispatcher for the pairs it covers and
// counts the medal pairs left to Bullet's general algorithms (a medal against a convex hull, a
// cone, a capsule, a plane, or a cylinder lying along another axis).
class MedalCollision {
public:
    explicit MedalCollision(const PhysicsSettings& settings);
    ~MedalCollision();
    MedalCollision(const MedalCollision&) = delete;
    MedalCollision& operator=(const MedalCollision&) = delete;

    // The dispatcher must not outlive this object.
    void Register(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);

    // Whether the dispatcher registered with is a MedalDispatcher, which lists its manifolds.
    bool listsManifolds() const { return listsManifolds_; }

    // Medal pairs handed to Bullet's own algorithms since registration (one per pair and contact).
    long long fallbackCount() const { return fallbacks_; }

    // Bullet's algorithm for a medal pair this one does not cover, counted.
    btCollisionAlgorithm* Fallback(btCollisionAlgorithmConstructionInfo& ci,
                                   const btCollisionObjectWrapper* body0,
                                   const btCollisionObjectWrapper* body1);

private:
    struct Counting;

    const PhysicsSettings& settings_;
    btCollisionConfiguration* configuration_ = nullptr;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> medal_;
    std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> counting_;
    long long fallbacks_ = 0;
    bool listsManifolds_ = false;
};

}  // namespace medal
