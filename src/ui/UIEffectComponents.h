#pragma once
// Makes the effect, texture, touch and small node components of the UI known to templates by
// their class names. Called once at start-up before the first template loads; again does no harm.
namespace client {

class UIEffectComponents {
public:
    static void RegisterAll();
};

}  // namespace client
