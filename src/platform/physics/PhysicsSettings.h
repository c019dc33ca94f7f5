#pragma once

class btDiscreteDynamicsWorld;
class btCollisionDispatcher;

namespace medal {

// Every tuning number of the physics layer, in table units (a medal is 0.09 across and 0.015
// thick, gravity 9.81 per s^2, the game's fixed step 0.03 s). Bullet's own defaults are sized for
// metre-scale crates and are wrong for coins; each field says why it has its value.
struct PhysicsSettings {
    // Substeps per fixed step. 3 is the fewest that keeps medals out of each other at the shelf's
    // speed; 2 jams the pile and loses medals.
    int substeps = 3;

    // Sequential-impulse iterations per substep. With four stable contact points per resting
    // pair and warm starting, 10 converge a four-layer pile; fewer let stacks sag.
    int solverIterations = 10;
    // Share of last substep's contact impulses the solver starts from. Bullet's 0.85 throws away
    // part of what holds a stack up at every substep, and tall stacks sag and tip.
    float warmstartingFactor = 1.0f;
    // Positional correction per substep (split impulse), fraction of the penetration removed.
    // Bullet's 0.2 leaves resting medals sunk; 0.8 pushes them out within a few substeps without
    // adding energy, because split impulse does not feed velocity.
    float splitImpulseErp = 0.8f;
    // Split impulse is used for penetrations deeper than this (m, negative). Bullet's -0.04 is
    // almost three medal thicknesses: every medal overlap would be resolved with velocity
    // (bouncing) instead of position. At -0.0001 all resting overlaps use split impulse.
    float splitImpulsePenetrationThreshold = -0.0001f;
    // Solve the contacts in a fresh order each iteration. In Bullet's fixed order the first point
    // of every face pair is always solved first, and that bias tips a stack of ten medals into a
    // leaning tower that slides apart; shuffled, it stands within a millimetre.
    bool randomizeSolverOrder = true;
    // Friction along two fixed directions per point instead of Bullet's one that follows the
    // sliding velocity. One direction is about a quarter cheaper and rests a pile as still, but
    // lets the layers of a stack of ten slide apart by a few centimetres.
    bool twoFrictionDirections = true;
    // A face lying on a face has one friction patch (see MedalConstraintSolver); the twist it
    // holds is friction x normal impulse x this factor x the mean distance of the contact points
    // from their centre. 0.67 is the factor of a disc pressed evenly with the points on its rim;
    // it rests piles stiller than 1, the twist that friction at each point held (bench/NOTES.md).
    float twistRadiusFactor = 0.67f;

    // Angular damping of dynamic bodies (fraction of the spin lost per second). A medal leaning
    // on another's rim touches at two points, with no contact patch to stop it rocking: without
    // damping it wobbles at about 1 rad/s for ever and never sleeps; 0.3 settles it in a second.
    float angularDamping = 0.3f;

    // Contact points farther apart than this (m) are dropped and new points within it are matched
    // to old ones for warm starting. Bullet's 0.02 is larger than a medal's thickness.
    float contactBreakingThreshold = 0.005f;
    // Fattening of broadphase boxes (m). Bullet's 0.05 makes every medal overlap the boxes of
    // everything within 0.19: several times the real neighbours, each a narrowphase call.
    float broadphaseMargin = 0.005f;
    // Collision margin of convex shapes other than medals (m); medals use exact geometry.
    float convexMargin = 0.001f;

    // Continuous collision: a medal moving more than this per substep (m) is swept as a sphere
    // of the radius below, so a medal shot at 3.4 per s cannot pass through a 0.015 layer.
    float ccdMotionThreshold = 0.0075f;
    float ccdSweptSphereRadius = 0.006f;
    // A sweep that ends less than this (m) inside what it hits is let through. Bullet's 0.04 is
    // more than a medal moves in a substep at the launcher's speed, so its sweep never fired.
    float ccdAllowedPenetration = 0.001f;

    // Contact sleeping. A body slower than sleepLinearSpeed (per s) and sleepAngularSpeed (rad/s)
    // for sleepDelay (s), touching nothing that moves faster than the wake speeds relative to it, is
    // frozen: it becomes static and leaves the solver, while still holding up what rests on it. The
    // wake speeds are higher than the sleep speeds; without that gap a pile keeps waking itself.
    float sleepLinearSpeed = 0.03f;
    float sleepAngularSpeed = 1.0f;
    // Every medal the shelf or a neighbour wakes stays awake at least this long. With the shelf
    // stroking, a longer delay leaves most of the awake pile medals that are already still and only
    // wait it out; a shorter one freezes medals between two pushes of a row, and one was lost
    // through the shelf (bench/NOTES.md).
    float sleepDelay = 0.2f;
    float wakeLinearSpeed = 0.1f;
    float wakeAngularSpeed = 3.0f;
    // A frozen body pressed deeper than this (m) by an awake one wakes: something pushes it that
    // moves too slowly to pass the wake speeds (a row of medals creeping ahead of the shelf).
    float wakePenetration = 0.001f;
    // A frozen body resting on an awake one (contact normal within about 45 degrees of up) wakes
    // when its support moves faster than the sleep speeds or opens a gap wider than this (m):
    // otherwise a medal slid out from under it would leave it hanging in the air.
    float supportCos = 0.7f;
    float supportGap = 0.0005f;
    // A kinematic body moving at the contact point faster than this (per s, in any direction: a
    // shelf sliding under or past a medal carries or drags it) wakes a frozen body. The shelf turns
    // round at speed zero; any larger value lets it sink into still medals at the ends of its
    // stroke, where it meets them, and leaves medals on its top behind. A medal carried asleep on
    // the shelf (see ContactSleeping) is such a moving body to what it meets: it wakes when a still
    // or kinematic body other than its carrier moves against it faster than this, and otherwise by
    // the same speeds and depths as a frozen medal, measured against the shelf's motion.
    float kinematicWakeSpeed = 0.001f;

    // Medal contacts. A medal face counts as lying on a face when the two normals are within
    // about 10 degrees (cosine below); then it gets up to four points from one step.
    float faceContactCos = 0.985f;
    // A medal side counts as standing on a face when its axis is within about 3 degrees of the face.
    float sideContactSin = 0.05f;
    // The separating axis of a face is preferred over another axis that separates by at most this
    // much more (m), so a resting medal keeps the same reference face from step to step.
    float faceAxisBias = 0.0005f;

    // Pool sizes (objects) for contact manifolds and pair algorithms. Bullet's 4096 overflow at
    // about 1000 medals and then every new contact pair allocates from the heap.
    int manifoldPoolSize = 32768;
    int algorithmPoolSize = 32768;

    // Applies the solver, contact and broadphase numbers to a Bullet world and its dispatcher.
    // The margin and breaking threshold are Bullet globals: the last world configured sets them.
    void ApplyTo(btDiscreteDynamicsWorld& world, btCollisionDispatcher& dispatcher) const;
};

}  // namespace medal
