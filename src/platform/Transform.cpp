/*
 * Stores poses relative to the parent and works out world values on demand by recursing up the
 * parent chain. Nothing is cached, so a changed parent shows at once in its children.
 */
#include "platform/Transform.h"

#include "platform/GameObject.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace medal {

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vec3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quat& world) {
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

Mat4 Transform::localToWorld() const {
    // The rightmost factor acts first: scale, then rotation, then translation. Without rotation, x
    // = 1 at scale 2 and position 3 lands at 5.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                 glm::scale(Mat4(1.0f), localScale);
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(glm::inverse(localToWorld()) * Vec4(world, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    // Read before parent_ changes, because both are computed through the old parent. Only position
    // and rotation are restored; localScale stays as it is, so the world scale may change.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    owner_->RefreshActive();
}

}  // namespace medal
