#pragma once
// A text picture of the live scene tree, for tests and for developers (the client's
// --dump-scene): one line per object with its active flag, layer and tag, then one line per
// component with its described fields. docs/engine.md shows the layout.
#include <string>

namespace engine {

class GameObject;

class SceneDump {
public:
    // Every root object of the scene, in order.
    static std::string Text();
    // One object and everything below it.
    static std::string Text(const GameObject* root);
};

}  // namespace engine
