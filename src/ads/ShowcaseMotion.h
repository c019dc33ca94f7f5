#pragma once
#include <vector>

#include "platform/Math.h"

namespace medal {

// The little world a house advert shows, stepped frame by frame in design units with the origin
// at the centre of the screen: medals poured onto a pusher table whose shelf shoves them along
// and off the front, or pieces raining onto a floor and bouncing. It draws from a generator of its
// own, so an advert never moves the game's seeded draws.
class ShowcaseMotion {
public:
    enum class Kind { Pusher, Rain };

    static constexpr float RADIUS = 32.0f;
    static constexpr float GRAVITY = -1800.0f;
    static constexpr float TABLE_TOP = -300.0f;
    static constexpr float TABLE_FRONT = 230.0f;  // medals pushed past here fall off
    static constexpr float SHELF_MID = -170.0f;   // the shelf's front face swings about here
    static constexpr float SHELF_SWING = 110.0f;
    static constexpr float SHELF_SPEED = 2.4f;    // radians of its stroke per second
    static constexpr float FLOOR = -310.0f;       // where the rain lands

    struct Piece {
        Vec2 position{0.0f};
        Vec2 velocity{0.0f};
        bool onTable = false;
    };

    explicit ShowcaseMotion(int pieceCount = 0);

    void Reset(Kind kind);
    void Step(float dt);

    Kind kind() const { return kind_; }
    const std::vector<Piece>& pieces() const { return pieces_; }
    float shelfFront() const;
    // Medals shoved off the front since the last Reset.
    int medalsOff() const { return medalsOff_; }

private:
    float Unit();
    void Pour(Piece& piece, float height);
    void StepPusher(float dt);
    void StepRain(float dt);

    std::vector<Piece> pieces_;
    std::vector<Piece*> onTable_;  // scratch: the medals lying on the table, front last
    Kind kind_ = Kind::Pusher;
    float phase_ = 0.0f;
    int medalsOff_ = 0;
    unsigned seed_ = 1;
};

}  // namespace medal
