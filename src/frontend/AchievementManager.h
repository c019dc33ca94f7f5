#pragma once
#include <deque>
#include <vector>

#include "frontend/Achievement.h"
#include "platform/Bitmap.h"
#include "platform/Singleton.h"

namespace medal {

class AchievementObject;
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;

// Unlocks the achievements (stored in MyData.achievements), announces each new one with a pop-up,
// one at a time and on real time (so also while the menu has paused the game), and shows the list
// window opened from the menu. Resident: reached through I() from every scene.
class AchievementManager : public Singleton<AchievementManager> {
public:
    static constexpr float WINDOW_SECONDS = 0.1f;    // opening and closing tweens
    static constexpr float GLOW_SECONDS = 1.0f;      // one sweep of the glow
    static constexpr float POPUP_SHOWN_SECONDS = 6.0f;
    static constexpr float POPUP_GONE_SECONDS = 1.0f;  // after closing, before the next pop-up

    std::vector<AchievementObject*> achievementObjects;  // one per achievement, in enum order
    Transform* contentTF = nullptr;  // the list's scroll content, rows named "Node (i)"
    Image* glowImage = nullptr;
    Image* filterImage = nullptr;
    Button* closeButton = nullptr;
    ScrollRect* scrollRect = nullptr;
    Transform* achievementWindowRectTF = nullptr;
    Transform* getWindowRectTF = nullptr;  // the pop-up
    Text* getAchievementText = nullptr;
    RoutineHandle enumerator;  // the pop-up routine while it runs
    std::deque<Achievement> getAchievementList;  // unlocked, not yet announced, oldest first
    Bitmap labelTexture;  // the medal every row's label shows

    // Builds the manager, its list window and its pop-up on the resident object.
    static AchievementManager& Install(GameObject& residentRoot);

    // Unlocks `a` and queues its pop-up; an achievement already held is left alone.
    void GetAchievement(Achievement a);
    bool Has(Achievement a) const;
    // Opens the achievements window (from the menu).
    void ShowMyDataWindow();
    void CloseButtonPush();
    // Finds each row's parts under `contentTF` by name.
    void GetObjectComponent();

    // Unlocks made in this run of the app (an autoplay report's figure).
    int grantedCount() const { return grantedCount_; }
    bool windowOpen() const;

    void Start() override;
    void Update() override;

private:
    Routine<> MarkEarnedRows();
    Routine<> GetAnimation(Achievement a);

    int grantedCount_ = 0;
};

}  // namespace medal
