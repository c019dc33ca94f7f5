/*
 * Builds saved tables from lists of pieces, so that a test can start from an exact layout.
 */
#include "FieldFiles.h"

#include "core/records/FieldData.h"
#include "core/records/RecordJson.h"

namespace medal::testing {

std::string FieldFile(const std::vector<Piece>& medals, const std::vector<Piece>& balls) {
    FieldData field;
    for (const Piece& m : medals) {
        // The four lists run in parallel: entry i of each describes the same medal, so all must
        // grow together.
        field.m_pos.push_back(m.pos);
        field.m_rot.push_back(m.rot);
        field.m_vel.push_back(m.vel);
        field.m_rotVel.push_back(m.rotVel);
    }
    for (const Piece& b : balls) {
        field.b_pos.push_back(b.pos);
        field.b_rot.push_back(b.rot);
        field.b_vel.push_back(b.vel);
        field.b_rotVel.push_back(b.rotVel);
    }
    field.loadFlag = true;
    return WriteRecord(field);
}

std::vector<Piece> Layers(int layers) {
    std::vector<Piece> out;
    for (int layer = 0; layer < layers; ++layer)
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 10; ++column)
                out.push_back({{-0.41f + 0.091f * column, 2.0076f + 0.0152f * layer, -0.38f + 0.085f * row}});
    // Each layer is 10 by 9, so five give 450. The spacing of 0.0152 is twice the 0.0076 by which
    // the lowest layer sits above 2.0.
    return out;
}

}  // namespace medal::testing
