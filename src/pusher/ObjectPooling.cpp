/*
 * Keeps the medals and balls of one table in two lists and reuses the inactive ones. StartPool
 * must run before anything is created, since Make builds under root_. The active flag is the only
 * mark of a free object, so whatever deactivates a piece gives it back to the pool. FreezeMedal
 * and ResumMedal hold and release the medals by making their bodies kinematic, and surplus medals
 * are trimmed only in HideMedal and FreezeMedal.
 */
#include "pusher/ObjectPooling.h"

#include "core/PrefabManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "pusher/BallRotate.h"
#include "pusher/PusherPrefabs.h"
#include "pusher/TableLedger.h"

namespace medal {

void ObjectPooling::Install(GameObject& residentRoot) {
    GameObject& object = residentRoot.scene().CreateObject("ObjectPooling", &residentRoot.transform());
    object.AddComponent<ObjectPooling>();
    if (PrefabManager* prefabs = residentRoot.GetComponentInChildren<PrefabManager>(true)) {
        prefabs->medalObj = MedalPrefab();
        prefabs->fieldBallObj = FieldBallPrefab();
    }
}

void ObjectPooling::StartPool(Transform& root) {
    root_ = &root;
    medalObjList.clear();
    ballObjList.clear();
    // Room for twice the starting number, so the list can grow to 600 medals without being
    // reallocated.
    medalObjList.reserve(START_MEDALS * 2);
    ballObjList.reserve(START_BALLS * 2);
    for (int i = 0; i < START_MEDALS; ++i) medalObjList.push_back(Make(true).GetComponent<Rigidbody>());
    for (int i = 0; i < START_BALLS; ++i) ballObjList.push_back(Make(false).GetComponent<Rigidbody>());
}

void ObjectPooling::ReleasePool(const Transform& root) {
    // A root that goes away after another table has started its pool must not clear the new one.
    if (root_ != &root) return;
    root_ = nullptr;
    ledger = nullptr;
    medalObjList.clear();
    ballObjList.clear();
}

GameObject& ObjectPooling::Make(bool medal) {
    const PrefabManager* prefabs = PrefabManager::I();
    GameObject& object =
        root_->gameObject().scene().Instantiate(medal ? prefabs->medalObj : prefabs->fieldBallObj, root_);
    object.transform().localPosition = Vec3(0.0f);
    object.transform().localRotation = kIdentityRotation;
    return object;
}

void ObjectPooling::Place(Rigidbody& body, const Vec3& pos, const Quat& rot) {
    Transform& t = body.transform();
    t.SetPosition(pos);
    t.SetRotation(rot);
    // A reused body would otherwise carry on with the motion it had when it left the table.
    body.SetVelocity(Vec3(0.0f));
    body.SetAngularVelocity(Vec3(0.0f));
}

Rigidbody& ObjectPooling::CreateMedal(const Vec3& pos, const Quat& rot) {
    for (Rigidbody* body : medalObjList) {
        if (body->gameObject().activeSelf()) continue;
        // Posed before it is activated, so it does not appear where it was last used.
        Place(*body, pos, rot);
        body->gameObject().SetActive(true);
        body->SetKinematic(false);
        return *body;
    }
    Rigidbody& body = *Make(true).GetComponent<Rigidbody>();
    Place(body, pos, rot);
    body.gameObject().SetActive(true);
    medalObjList.push_back(&body);
    return body;
}

Rigidbody& ObjectPooling::CreateFieldBall(const Vec3& pos, const Quat& rot) {
    for (Rigidbody* body : ballObjList) {
        GameObject& ball = body->gameObject();
        if (ball.activeSelf()) continue;
        Place(*body, pos, rot);
        BallRotate& roll = *ball.GetComponent<BallRotate>();
        // BallColliderChanger may have left this ball in its table shape, and it must roll on its
        // sphere again.
        roll.sphereCollider->SetEnabled(true);
        roll.tableShape->SetActive(false);
        ball.SetActive(true);
        body->SetKinematic(false);
        return *body;
    }
    Rigidbody& body = *Make(false).GetComponent<Rigidbody>();
    Place(body, pos, rot);
    body.gameObject().SetActive(true);
    ballObjList.push_back(&body);
    return body;
}

void ObjectPooling::HideMedal() {
    int active = 0;
    for (Rigidbody* body : medalObjList) {
        // Counted before the medal is deactivated, because the ledger and the trim both need the
        // number that was in use.
        active += body->gameObject().activeSelf();
        body->gameObject().SetActive(false);
        body->SetKinematic(false);
    }
    if (ledger) ledger->medalsHidden += active;
    // With 350 made and 120 in use, 50 are destroyed; with 320 in use none are. By now all are
    // inactive, so it does not matter which ones go.
    if (active < KEEP_MEDALS) TrimMedals(false);
}

void ObjectPooling::HideFieldBall() {
    // The balls keep whatever shape they had, because CreateFieldBall resets it on reuse.
    for (Rigidbody* body : ballObjList) {
        body->gameObject().SetActive(false);
        body->SetKinematic(false);
    }
}

void ObjectPooling::FreezeMedal() {
    // Medals on the table are spared: 340 made with 250 active leaves 90 free, and 40 of those are
    // destroyed.
    if (ActiveMedalCount() < KEEP_MEDALS) TrimMedals(true);
    for (Rigidbody* body : medalObjList) {
        if (body->gameObject().activeSelf()) body->SetKinematic(true);
    }
}

void ObjectPooling::ResumMedal() {
    for (Rigidbody* body : medalObjList) {
        if (body->gameObject().activeSelf()) body->SetKinematic(false);
    }
}

// Drops medals beyond KEEP_MEDALS: from the front of the list, or only inactive ones.
void ObjectPooling::TrimMedals(bool inactiveOnly) {
    for (std::size_t i = 0; i < medalObjList.size() && medalObjList.size() > KEEP_MEDALS;) {
        GameObject& medal = medalObjList[i]->gameObject();
        if (inactiveOnly && medal.activeSelf()) {
            ++i;
            continue;
        }
        medal.scene().Destroy(medal);
        // The next medal slides into index i, so i moves on only past a medal that is kept.
        medalObjList.erase(medalObjList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

int ObjectPooling::ActiveMedalCount() const {
    int n = 0;
    for (const Rigidbody* body : medalObjList) n += body->gameObject().activeSelf();
    return n;
}

int ObjectPooling::ActiveBallCount() const {
    int n = 0;
    for (const Rigidbody* body : ballObjList) n += body->gameObject().activeSelf();
    return n;
}

}  // namespace medal
