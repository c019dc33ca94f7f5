#pragma once
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace medal {

// Snapshot of the medals and balls on the pusher table. Entry k of the four lists of a kind
// belongs to the same piece; the position list says how many pieces there are.
struct FieldData {
    static constexpr std::string_view FILE_NAME = "fielddata.json";

    std::vector<Vec3> m_pos;     // world position of each medal
    std::vector<Vec3> m_rot;     // Euler angles in degrees
    std::vector<Vec3> m_vel;     // linear velocity
    std::vector<Vec3> m_rotVel;  // angular velocity
    std::vector<Vec3> b_pos;     // world position of each ball
    std::vector<Vec3> b_rot;
    std::vector<Vec3> b_vel;
    std::vector<Vec3> b_rotVel;
    bool loadFlag = false;

    bool operator==(const FieldData&) const = default;

    // Every stored field, in file order.
    template <class Visitor>
    static void Fields(Visitor&& field) {
        field("m_pos", &FieldData::m_pos);
        field("m_rot", &FieldData::m_rot);
        field("m_vel", &FieldData::m_vel);
        field("m_rotVel", &FieldData::m_rotVel);
        field("b_pos", &FieldData::b_pos);
        field("b_rot", &FieldData::b_rot);
        field("b_vel", &FieldData::b_vel);
        field("b_rotVel", &FieldData::b_rotVel);
        field("loadFlag", &FieldData::loadFlag);
    }
};

}  // namespace medal
