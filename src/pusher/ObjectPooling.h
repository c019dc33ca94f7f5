#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/Singleton.h"

namespace medal {

class GameObject;
class Rigidbody;
class Transform;
struct TableLedger;

// The medals and field balls of the table: an object on the table is active, one in the pool is
// inactive, so shooting, paying and dropping never make or free objects in normal play. The pool
// lives on the resident object and is reached through I(); its objects are made inside the pusher
// scene (under the scene's TablePool), because each scene steps its own physics world and they must
// collide with that table. Leaving the scene frees them with it.
class ObjectPooling : public Singleton<ObjectPooling> {
public:
    static constexpr int START_MEDALS = 300;
    static constexpr int START_BALLS = 20;
    static constexpr int KEEP_MEDALS = 300;  // trimmed back to this when few are in use

    // Every medal and ball made for the current table, active or not, in creation order.
    std::vector<Rigidbody*> medalObjList;
    std::vector<Rigidbody*> ballObjList;
    // Where taking medals off the table through HideMedal is counted; wired by the table.
    TableLedger* ledger = nullptr;

    // Adds the pool to the resident object and gives the resident template holder the medal and
    // field-ball templates.
    static void Install(GameObject& residentRoot);

    // An active medal at that pose, at rest; made anew only when every medal is in use.
    Rigidbody& CreateMedal(const Vec3& pos, const Quat& rot);
    // An active ball at that pose, at rest, rolling on its sphere collider.
    Rigidbody& CreateFieldBall(const Vec3& pos, const Quat& rot);
    void HideMedal();
    void HideFieldBall();
    // Stands the table still while the camera is away, and lets it move again.
    void FreezeMedal();
    void ResumMedal();
    int ActiveMedalCount() const;
    int ActiveBallCount() const;

    // The table's pool root calls these when it is born and when it goes away.
    void StartPool(Transform& root);
    void ReleasePool(const Transform& root);
    bool hasPool() const { return root_ != nullptr; }

private:
    GameObject& Make(bool medal);
    static void Place(Rigidbody& body, const Vec3& pos, const Quat& rot);
    void TrimMedals(bool inactiveOnly);

    Transform* root_ = nullptr;
};

}  // namespace medal
