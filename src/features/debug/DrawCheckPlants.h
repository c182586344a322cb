#pragma once
// The console's uiplant faults of what a player reads and sees of a view's words and pictures,
// each on the cream page uiplant lays low on the view, each failing one rule of the draw check: a
// label in a script no font of the client has, a label showing its format's "{0} / {1}", a
// button's label laid off its button, an icon laid out 4:1 with its aspect not kept, a label on a
// picture of dark and cream blocks as large as its strokes, a list cut to a row and a half with
// its scrolling off.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class Image;
}

namespace client {

// The kinds, in the order the walk plants them.
const std::vector<std::string>& DrawCheckPlantKinds();
// Plants a kind on `plant`, the holder of the page; false for another kind.
bool PlantDrawCheckFault(const std::string& kind, engine::GameObject* plant);

// A planted part: an object under `parent` of `size`, at `at` from its parent's middle; and one
// with an image of a colour.
engine::GameObject* PlantBox(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size);
engine::Image* PlantImage(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, engine::Color colour);

}  // namespace client
