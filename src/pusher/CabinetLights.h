#pragma once
#include <array>
#include <memory>

#include "platform/Component.h"
#include "platform/render/Material.h"

namespace medal {

class AutoEntry;
class CameraController;
class Image;
class ParticleEmitter;
struct TableLedger;

// The cabinet's light show: rows of bulbs along the walls and the front edge that chase in the
// table frame's colour (the option hue, or whatever colour cycle a game has set on the frame),
// flash when medals are won, race in gold when a medal drops into the checker and run in rainbow
// colours while a chance is played away from the table; sparks fly from the front edge with every
// win and confetti with a burst of wins. It only watches the table's ledger and the camera, so
// the table's rules never wait on it. The AUTO button is lit and breathes while auto entry runs.
class CabinetLights : public Component {
public:
    static constexpr int PHASES = 4;  // bulbs take turns in this many groups, one material each

    // Bulb i of a row uses bulbs[i % PHASES].
    std::array<std::shared_ptr<Material>, PHASES> bulbs;
    std::shared_ptr<const Material> frame;  // the table frame's glow, whose colour the bulbs take
    const TableLedger* ledger = nullptr;
    const CameraController* cameraController = nullptr;
    ParticleEmitter* sparks = nullptr;
    ParticleEmitter* confetti = nullptr;
    const AutoEntry* autoEntry = nullptr;
    Image* autoButton = nullptr;
    Color autoButtonColor{1.0f};  // its colour when lit

    void Start() override;
    void Update() override;

    // How bright bulbs of `phase` are `t` seconds into the show, given the seconds since the
    // last win and since the last checker medal (large when long ago).
    static float Brightness(int phase, float t, float sinceWin, float sinceChecker);

private:
    void ReactToLedger();
    void LightAutoButton();

    float time_ = 0.0f;
    float sinceWin_ = 100.0f;
    float sinceChecker_ = 100.0f;
    float burst_ = 0.0f;  // wins in the last moments, fading
    long long seenWon_ = 0;
    long long seenChecker_ = 0;
};

}  // namespace medal
