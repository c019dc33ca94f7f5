#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class Pusher;
class PusherMain;
struct FieldData;

// Saves and restores the table: before every save it copies the pose and motion of each medal
// and ball on it into the field record, and when the scene starts it lays them back, so the
// player finds the table as they left it, medals in mid-slide included.
class ArrangeObject : public Component {
public:
    static constexpr int GRID_COLUMNS = 8;
    static constexpr int GRID_ROWS = 7;
    static constexpr float GRID_STEP = 0.1f;
    static constexpr float GRID_ORIGIN = -0.35f;  // x and z of the first column and row
    static constexpr float GRID_Y = 2.02f;
    static constexpr float MEDAL_BAND_LOW = 1.9f;  // a saved medal is restored strictly inside
    static constexpr float MEDAL_BAND_HIGH = 2.2f;
    static constexpr float BALL_ON_RAIL_Y = 2.25f;  // a saved ball this high was still on the rail
    static constexpr float BALL_LOST_Y = -50.0f;    // a saved ball this low is gone

    PusherMain* pusherMain = nullptr;
    Pusher* pusher = nullptr;
    // The restore of the current scene has finished; one for the whole process.
    static inline bool arrangeCompleted = false;

    // Captures the table into the field record; does nothing until the restore has finished, so
    // a save in the first moments keeps the snapshot not yet laid out.
    void GetFieldObject(FieldData& field) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A saved component that is not a number or is infinite reads as 0.
    static Vec3 Sanitize(const Vec3& v);

private:
    Routine<> Restore();
    void RestoreMedals(FieldData& field);
    void RestoreBalls(FieldData& field);
};

}  // namespace medal
