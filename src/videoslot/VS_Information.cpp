/*
 * Fills the pay-table texts from the odds and opens and closes their window with a short scale
 * tween. Scrolling and the close button work only between the end of opening and the start of
 * closing.
 */
#include "videoslot/VS_Information.h"

#include <string>

#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "videoslot/SlotTables.h"
#include "videoslot/VS_Main.h"

namespace medal {

namespace {
constexpr float kWindowSeconds = 0.1f;
}

void VS_Information::Start() { WriteOdds(); }

void VS_Information::WriteOdds() {
    for (int i = 0; i <= Index(SymbolType::wild); ++i) {
        for (int j = 0; j < 3; ++j) {
            // Four bells at bet level 10: i = 4 and j = 1 give text 13 and 30 * 10 = 300. The loop
            // ends at wild because a scatter pays nothing on a line.
            oddsValueTexts[3 * i + j]->SetText(std::to_string(SlotTables::odds[i][j] * vs_Main->betLV));
        }
    }
}

void VS_Information::ShowWindow() {
    // The bet may have changed since the texts were last written.
    WriteOdds();
    filterImage->gameObject().SetActive(true);
    windowRectTF->gameObject().SetActive(true);
    TweenManager::I()
        .Scale(*windowRectTF, 1.0f, kWindowSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            scrollRect->SetEnabled(true);
            closeButton->interactable = true;
        });
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void VS_Information::CloseWindow() {
    scrollRect->SetEnabled(false);
    closeButton->interactable = false;
    TweenManager::I()
        .Scale(*windowRectTF, 0.0f, kWindowSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            // Hidden only once the tween is done, so the shrinking stays visible.
            windowRectTF->gameObject().SetActive(false);
            filterImage->gameObject().SetActive(false);
        });
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

// The tween's completion callback holds this component, so the tween must not outlive it.
void VS_Information::OnDestroy() { TweenManager::I().Kill(windowRectTF); }

}  // namespace medal
