/*
 * Carries the table between the object pools and the saved field record. From Awake to OnDestroy
 * it is the snapshot callback of SaveLoad; Start launches a coroutine that waits for the record,
 * lays out medals and then balls, and empties the lists it has used. arrangeCompleted separates
 * the two directions: captures are ignored until the layout is done. What is laid is also counted
 * in the ledger of PusherMain.
 */
#include "pusher/ArrangeObject.h"

#include <algorithm>
#include <cmath>

#include "core/SaveLoad.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "pusher/BallColliderChanger.h"
#include "pusher/ObjectPooling.h"
#include "pusher/Pusher.h"
#include "pusher/PusherMain.h"

namespace medal {

namespace {

float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// The entries present in all four lists of a kind: a damaged record may have lists of
// different lengths.
std::size_t Entries(const std::vector<Vec3>& a, const std::vector<Vec3>& b, const std::vector<Vec3>& c,
                    const std::vector<Vec3>& d) {
    // The shortest list decides: with 10 positions but 8 velocities, the first 8 entries are used.
    return std::min({a.size(), b.size(), c.size(), d.size()});
}

// Replaces all four lists together, so that index k means the same body in each. Bodies whose
// object is switched off are left out of all of them.
void Capture(const std::vector<Rigidbody*>& bodies, std::vector<Vec3>& pos, std::vector<Vec3>& rot,
             std::vector<Vec3>& vel, std::vector<Vec3>& rotVel) {
    pos.clear();
    rot.clear();
    vel.clear();
    rotVel.clear();
    for (const Rigidbody* body : bodies) {
        if (!body->gameObject().activeSelf()) continue;
        const Transform& t = body->transform();
        pos.push_back(t.position());
        rot.push_back(t.eulerAngles());
        vel.push_back(body->velocity());
        rotVel.push_back(body->angularVelocity());
    }
}

}  // namespace

Vec3 ArrangeObject::Sanitize(const Vec3& v) { return {Finite(v.x), Finite(v.y), Finite(v.z)}; }

void ArrangeObject::Awake() {
    // The flag is static and may still be true from an earlier scene, which would let a save
    // capture this table before it is laid out.
    arrangeCompleted = false;
    SaveLoad::I()->fieldSnapshot = [this](FieldData& field) { GetFieldObject(field); };
}

void ArrangeObject::OnDestroy() {
    // The callback holds `this`, so it must not outlive the component. The save object may already
    // be gone at this point.
    if (SaveLoad* save = SaveLoad::I()) save->fieldSnapshot = nullptr;
}

void ArrangeObject::Start() { StartRoutine(Restore()); }

void ArrangeObject::GetFieldObject(FieldData& field) const {
    if (!arrangeCompleted) return;
    const ObjectPooling& pool = *ObjectPooling::I();
    Capture(pool.medalObjList, field.m_pos, field.m_rot, field.m_vel, field.m_rotVel);
    Capture(pool.ballObjList, field.b_pos, field.b_rot, field.b_vel, field.b_rotVel);
}

Routine<> ArrangeObject::Restore() {
    SaveLoad* save = SaveLoad::I();
    co_await WaitUntil([save] { return save->fieldData.loadFlag; });
    // Placed a frame before the medals are created, so they are laid around a pusher that is
    // already in its starting position.
    pusher->InitPosition();
    co_await NextFrame();
    // Nothing suspends from here to arrangeCompleted. The lists are emptied on the way, so a frame
    // in between could save a record without the medals just laid.
    RestoreMedals(save->fieldData);
    pusher->moveFlag = true;
    RestoreBalls(save->fieldData);
    arrangeCompleted = true;
}

void ArrangeObject::RestoreMedals(FieldData& field) {
    ObjectPooling& pool = *ObjectPooling::I();
    long long& laid = pusherMain->ledger.medalsLaid;
    // No positions means a fresh table: 7 rows of 8 give 56 medals, with x from -0.35 to 0.35 and
    // z from -0.35 to 0.25. If there are positions but another list is empty, neither grid nor
    // medals are laid.
    if (field.m_pos.empty()) {
        for (int row = 0; row < GRID_ROWS; ++row) {
            for (int column = 0; column < GRID_COLUMNS; ++column) {
                const Vec3 at{column * GRID_STEP + GRID_ORIGIN, GRID_Y, row * GRID_STEP + GRID_ORIGIN};
                pool.CreateMedal(at, kIdentityRotation);
                ++laid;
            }
        }
    } else {
        const std::size_t n = Entries(field.m_pos, field.m_rot, field.m_vel, field.m_rotVel);
        for (std::size_t k = 0; k < n; ++k) {
            // Cleaned before the height test, since NaN fails both comparisons and would get
            // through. As 0 it lies below the band and the medal is dropped.
            const Vec3 pos = Sanitize(field.m_pos[k]);
            if (pos.y <= MEDAL_BAND_LOW || pos.y >= MEDAL_BAND_HIGH) continue;
            Rigidbody& medal = pool.CreateMedal(pos, EulerToQuat(Sanitize(field.m_rot[k])));
            medal.SetVelocity(Sanitize(field.m_vel[k]));
            medal.SetAngularVelocity(Sanitize(field.m_rotVel[k]));
            ++laid;
        }
    }
    field.m_pos.clear();
    field.m_rot.clear();
    field.m_vel.clear();
    field.m_rotVel.clear();
}

void ArrangeObject::RestoreBalls(FieldData& field) {
    ObjectPooling& pool = *ObjectPooling::I();
    // Within this method the name hides the member `pusher`; this is the saved data, not the
    // moving part.
    PusherData& pusher = SaveLoad::I()->pusherData;
    const std::size_t n = Entries(field.b_pos, field.b_rot, field.b_vel, field.b_rotVel);
    for (std::size_t k = 0; k < n; ++k) {
        const Vec3 pos = Sanitize(field.b_pos[k]);
        // Height sorts the balls: -60 is dropped without repayment, 2.3 goes back to the payout,
        // and 1.95 is laid on the table.
        if (pos.y <= BALL_LOST_Y) continue;
        if (pos.y >= BALL_ON_RAIL_Y) {
            // It had not reached the table: the hopper pays it again.
            ++pusher.ballPayout;
            // Skips the counters below as well, so a ball owed by the hopper is not also counted
            // as lying on the table.
            continue;
        }
        Rigidbody& ball = pool.CreateFieldBall(pos, EulerToQuat(Sanitize(field.b_rot[k])));
        BallColliderChanger::UseTableShape(ball.gameObject());
        ball.SetVelocity(Sanitize(field.b_vel[k]));
        ball.SetAngularVelocity(Sanitize(field.b_rotVel[k]));
        ++pusherMain->ballCount;
        ++pusherMain->ledger.ballsLaid;
    }
    field.b_pos.clear();
    field.b_rot.clear();
    field.b_vel.clear();
    field.b_rotVel.clear();
}

}  // namespace medal
