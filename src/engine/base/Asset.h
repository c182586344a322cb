#pragma once
// Base of the engine's assets (textures, sprites, shaders, materials, clips, controllers, fonts).
// Game code holds them by std::shared_ptr; Destroy / DestroyImmediate end one (IsAlive turns
// false, as for a scene object) while its memory stays until the last holder lets go, so a
// destroyed asset never dangles.
#include <string>

#include "engine/base/Object.h"

namespace engine {

// Editor and save flags; the headless engine only keeps them.
enum class HideFlags : int {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

class Asset : public Object {
public:
    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    HideFlags hideFlags() const { return mHideFlags; }
    void SetHideFlags(HideFlags flags) { mHideFlags = flags; }

    // Ends `object` when it is an asset; false for anything else (scene objects, components).
    static bool DestroyIfAsset(Object* object);

protected:
    Asset() = default;
    explicit Asset(std::string name) : mName(std::move(name)) {}

private:
    std::string mName;
    HideFlags mHideFlags = HideFlags::None;
};

}  // namespace engine
