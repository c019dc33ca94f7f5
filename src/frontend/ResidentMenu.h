#pragma once

namespace medal {

class GameObject;

// Builds the front end's resident part on the resident object: the menu banner with its pause
// menu, the my-data window and the option window, on a canvas of their own above every scene
// and below the fade cover.
void BuildResidentMenu(GameObject& residentRoot);

}  // namespace medal
