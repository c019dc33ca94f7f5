#pragma once
#include <array>
#include <functional>
#include <random>

#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class Image;
class Text;

// One reel of the centre slot: twelve symbols stacked 210 units apart, which run down at speed
// and then slide the last five places into their stop along the scene's curve. A symbol shrinks
// and darkens with its distance from the pay line.
class SlotReel : public Component {
public:
    enum class PictureType {
        Ball = 0,
        One = 1,
        Two = 2,
        Three = 3,
        Four = 4,
        Five = 5,
        Six = 6,
        Seven = 7,
        Eight = 8,
        Nine = 9,
        Direct = 10,
        Treasure = 11,
    };
    static constexpr int SYMBOLS = 12;
    static constexpr float PITCH = 210.0f;        // layout units between two symbols
    static constexpr float BOTTOM = -6 * PITCH;   // a symbol below this goes back to the top
    static constexpr float STOP_RISE = 1050.0f;   // the stop slides the last five places in
    static constexpr float START_SPEED = -500.0f; // the reel kicks up before it runs down
    static constexpr float ACCELERATION = 3000.0f;

    // One symbol: its picture and the mark drawn on it, tinted together.
    struct Picture {
        Transform* rect = nullptr;
        Image* image = nullptr;
        Text* mark = nullptr;
        Color baseColor{1.0f};
    };

    std::array<Picture, SYMBOLS> pictures{};
    std::array<float, SYMBOLS> defaultPos{};
    std::function<float(float)> curve;  // stop curve: 1 at 1, 0 at 0
    Vec3 pos{0.0f};
    Vec3 scale{1.0f};
    Color color{1.0f};
    PictureType stopNo = PictureType::Ball;
    float maxSpeed = 3000.0f;
    float speed = 0.0f;
    float lerp = 0.0f;
    bool spinFlag = false;
    int i = 0;
    bool seFlag = false;
    unsigned lookSeed = 1;  // the reel's own generator for the symbols shown before the first spin

    Routine<> Spin(float spinTime);
    Routine<> Stop();
    // Lays the symbols out with `stop` on the pay line, at rest.
    void ShowStop(PictureType stop);

    void Start() override;

private:
    void UpdateLooks();
    float StopPlace(int symbol) const;

    std::minstd_rand looks_;
};

}  // namespace medal
