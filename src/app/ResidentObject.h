#pragma once
#include <filesystem>

namespace medal {

class GameObject;

// Makes the resident object before the first scene loads: the core managers from their
// template, then the managers of the subsystems above the core (the table's pools, the front
// end, the ads), which the core may not know. Returns its root. An empty save folder means the
// user's data folder.
GameObject& CreateResidentObject(const std::filesystem::path& saveFolder = {});

}  // namespace medal
