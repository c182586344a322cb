#pragma once
// The project's render layers by name. Layers are numbers 0 to 31; a culling mask has bit n set
// for layer n. The table starts with the engine's built-in names and the game's own ("3DUI");
// docs/engine.md lists it.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or the empty text for an unnamed or invalid layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names (or, with an empty name, unnames) a layer; for tests and project set-up.
    static void SetLayerName(int layer, std::string name);
    // Back to the default table.
    static void ResetNames();
};

}  // namespace engine
