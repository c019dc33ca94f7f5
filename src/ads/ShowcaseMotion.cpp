/*
 * Moves a fixed set of round pieces for the advert, either as medals on a coin pusher or as
 * bouncing rain. Reset chooses the kind and pours the pieces in above the screen, and Step then
 * advances them by the given time. Pieces are never created or removed: one that has left the
 * picture or come to rest on the rain's floor is poured again from the top. The random numbers
 * come from a seed kept in the object.
 */
#include "ads/ShowcaseMotion.h"

#include <algorithm>
#include <cmath>

namespace medal {

namespace {
constexpr float kScreenHalfWidth = 360.0f;
constexpr float kPourFrom = -20.0f;  // medals are poured in front of the shelf's farthest reach
constexpr float kPourTo = 210.0f;
constexpr float kPourTop = 700.0f;   // just above the screen
constexpr float kPourSpread = 900.0f;
constexpr float kGone = -760.0f;     // below the screen: poured again
constexpr float kSpacing = 2.0f * ShowcaseMotion::RADIUS * 0.96f;  // medals in a row just touch
constexpr float kBounce = 0.55f;
constexpr float kRestSpeed = 60.0f;
constexpr int kLaidAtStart = 7;  // the table starts with a row of medals, as a table in play has
}  // namespace

ShowcaseMotion::ShowcaseMotion(int pieceCount) : pieces_(static_cast<std::size_t>(pieceCount)) {
    onTable_.reserve(pieces_.size());
}

float ShowcaseMotion::Unit() {
    seed_ = seed_ * 1664525u + 1013904223u;
    // Dropping the low 8 bits of a 32-bit seed leaves 24, which a float holds exactly, so the
    // result is at least 0 and always below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

float ShowcaseMotion::shelfFront() const { return SHELF_MID + SHELF_SWING * std::sin(phase_); }

void ShowcaseMotion::Pour(Piece& piece, float height) {
    const float from = kind_ == Kind::Pusher ? kPourFrom : -kScreenHalfWidth;
    const float to = kind_ == Kind::Pusher ? kPourTo : kScreenHalfWidth;
    piece.position = {from + (to - from) * Unit(), height};
    // Rain drifts sideways at -100 to 100 units a second, while pusher medals drop straight down.
    piece.velocity = {kind_ == Kind::Pusher ? 0.0f : (Unit() - 0.5f) * 200.0f, 0.0f};
    piece.onTable = false;
}

void ShowcaseMotion::Reset(Kind kind) {
    kind_ = kind;
    phase_ = 0.0f;
    medalsOff_ = 0;
    // Start heights spread from 700 up to 1600, so the pieces arrive one after another and not as
    // a single row.
    for (Piece& piece : pieces_) Pour(piece, kPourTop + Unit() * kPourSpread);
    if (kind != Kind::Pusher) return;
    const int laid = std::min<int>(kLaidAtStart, static_cast<int>(pieces_.size()));
    for (int i = 0; i < laid; ++i) {
        Piece& piece = pieces_[static_cast<std::size_t>(i)];
        // The first medal touches the shelf's front and each further one lies kSpacing beyond it,
        // so the shelf pushes the row as soon as it moves forward.
        piece.position = {shelfFront() + RADIUS + kSpacing * static_cast<float>(i), TABLE_TOP + RADIUS};
        piece.velocity = {0.0f, 0.0f};
        piece.onTable = true;
    }
}

void ShowcaseMotion::Step(float dt) {
    if (kind_ == Kind::Pusher) {
        StepPusher(dt);
    } else {
        StepRain(dt);
    }
}

void ShowcaseMotion::StepPusher(float dt) {
    phase_ += SHELF_SPEED * dt;
    const float restY = TABLE_TOP + RADIUS;
    for (Piece& piece : pieces_) {
        if (piece.onTable) continue;
        piece.velocity.y += GRAVITY * dt;
        piece.position += piece.velocity * dt;
        const bool overTable = piece.position.x <= TABLE_FRONT;
        // A medal past the front edge fails overTable, so it falls on down to kGone and is poured
        // again.
        if (overTable && piece.position.y <= restY && piece.velocity.y < 0.0f) {
            piece.position.y = restY;
            piece.velocity = {0.0f, 0.0f};
            piece.onTable = true;
        } else if (piece.position.y < kGone) {
            Pour(piece, kPourTop + Unit() * kPourSpread * 0.3f);
        }
    }
    // The shelf shoves the row of medals in front of it; each shoves the next; past the front
    // edge a medal tips over and falls.
    onTable_.clear();
    for (Piece& piece : pieces_) {
        if (piece.onTable) onTable_.push_back(&piece);
    }
    // Sorted from the shelf outwards, so one pass is enough to hand the push from each medal to
    // the next.
    std::sort(onTable_.begin(), onTable_.end(), [](const Piece* a, const Piece* b) { return a->position.x < b->position.x; });
    float reach = shelfFront() + RADIUS;
    for (Piece* piece : onTable_) {
        // Medals are only ever moved forward: when the shelf draws back, reach falls behind them
        // and they stay where they are.
        piece->position.x = std::max(piece->position.x, reach);
        reach = piece->position.x + kSpacing;
        if (piece->position.x > TABLE_FRONT) {
            piece->onTable = false;
            // The forward speed carries the medal away from the edge, so it cannot land on the
            // table again.
            piece->velocity = {90.0f, 0.0f};
            ++medalsOff_;
        }
    }
}

void ShowcaseMotion::StepRain(float dt) {
    const float restY = FLOOR + RADIUS;
    for (Piece& piece : pieces_) {
        piece.velocity.y += GRAVITY * dt;
        piece.position += piece.velocity * dt;
        if (piece.position.y < restY && piece.velocity.y < 0.0f) {
            piece.position.y = restY;
            // Each bounce keeps 55 percent of the speed, so a landing at 600 goes back up at 330.
            piece.velocity.y = -piece.velocity.y * kBounce;
            piece.velocity.x *= 0.8f;
        }
        // The height test keeps a piece that is merely slow at the top of its bounce from counting
        // as resting. A landing at 100 leaves 55, below kRestSpeed, and the piece is poured again.
        const bool resting = piece.position.y <= restY + 1.0f && std::abs(piece.velocity.y) < kRestSpeed;
        if (resting || std::abs(piece.position.x) > kScreenHalfWidth + RADIUS) Pour(piece, kPourTop);
    }
}

}  // namespace medal
