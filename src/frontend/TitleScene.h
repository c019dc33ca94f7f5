#pragma once

namespace medal {

class Scene;

// The title: the four game buttons, the daily event window, the medal reset window and the
// privacy policy link, driven by TitleMain.
void BuildTitleScene(Scene& scene);

}  // namespace medal
