/*
 * Steps the advert's moving medals frame by frame, without the app, and checks where the pieces
 * may be. The pusher kind is held between shelf and table edge on every frame, the rain kind to
 * its lowest point over the whole run.
 */
#include "ads/ShowcaseMotion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace medal {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

TEST(ShowcaseMotion, TheShelfShovesTheRowOfMedalsOffTheFrontAndNeverThroughIt) {
    ShowcaseMotion motion(36);
    motion.Reset(ShowcaseMotion::Kind::Pusher);
    // Fifteen seconds at 30 frames a second, 450 steps.
    for (int frame = 0; frame < 15 * 30; ++frame) {
        motion.Step(kFrame);
        std::vector<float> row;
        for (const ShowcaseMotion::Piece& piece : motion.pieces()) {
            if (!piece.onTable) continue;
            // Positions are centres, so a medal touching the shelf sits one radius ahead of it;
            // 0.01 allows for rounding.
            EXPECT_GE(piece.position.x, motion.shelfFront() + ShowcaseMotion::RADIUS - 0.01f) << "frame " << frame;
            EXPECT_LE(piece.position.x, ShowcaseMotion::TABLE_FRONT);
            EXPECT_FLOAT_EQ(piece.position.y, ShowcaseMotion::TABLE_TOP + ShowcaseMotion::RADIUS);
            row.push_back(piece.position.x);
        }
        std::sort(row.begin(), row.end());
        // Sorted neighbours may overlap a little, but their centres stay more than one radius
        // apart.
        for (std::size_t i = 1; i < row.size(); ++i) EXPECT_GT(row[i] - row[i - 1], ShowcaseMotion::RADIUS);
    }
    // Fifteen seconds of a shelf shoving a full row: a steady stream over the front.
    EXPECT_GT(motion.medalsOff(), 10);
}

TEST(ShowcaseMotion, RainLandsOnTheFloorAndIsPouredAgain) {
    ShowcaseMotion motion(20);
    motion.Reset(ShowcaseMotion::Kind::Rain);
    float lowest = 1e9f;
    for (int frame = 0; frame < 10 * 30; ++frame) {
        motion.Step(kFrame);
        for (const ShowcaseMotion::Piece& piece : motion.pieces()) lowest = std::min(lowest, piece.position.y);
    }
    EXPECT_GE(lowest, ShowcaseMotion::FLOOR + ShowcaseMotion::RADIUS - 0.01f);
    // Rain that lands is not counted as pushed off.
    EXPECT_EQ(motion.medalsOff(), 0);
}

}  // namespace
}  // namespace medal
