#pragma once
// What draws a scene object: an enabled flag, its materials and its sorting. Headless, a camera
// draws it as the box of its bounds (SceneDrawing.h). `material()` gives the renderer's own copy of its first material, made on first use (as
// for every material slot through `materials()`), so a change to it reaches no other renderer;
// `sharedMaterial()` is the material as assigned, shared with every other user.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;
    // Every renderer that exists, in the order they were made (the scene's drawing reads them).
    static const std::vector<Renderer*>& allRenderers();

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool value) { mEnabled = value; }
    // Enabled, on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    std::shared_ptr<Material> sharedMaterial() const { return mMaterials.empty() ? nullptr : mMaterials[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return mMaterials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The renderer's own copy of the first material (named "<name> (Instance)"), or none.
    std::shared_ptr<Material> material();
    // `material` becomes the renderer's own first material: material() gives it, without a copy.
    void SetMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> materials();

    // Values that override the materials' for this renderer only; the materials stay untouched.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = mPropertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { mPropertyBlock = block; }
    bool HasPropertyBlock() const { return !mPropertyBlock.isEmpty(); }

    int sortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    const std::string& sortingLayerName() const { return mSortingLayerName; }
    void SetSortingLayerName(std::string name) { mSortingLayerName = std::move(name); }

    // Whether some camera sees the renderer. Headless, nothing culls: whoever decides visibility
    // (a camera pass, a test) reports it through SetVisible. Each change calls the listeners,
    // with true when it comes into view and false when it leaves every view.
    bool isVisible() const { return mVisible; }
    void SetVisible(bool visible);
    using VisibilityListener = std::function<void(bool)>;
    // Gives an id for RemoveVisibilityListener.
    int AddVisibilityListener(VisibilityListener listener);
    void RemoveVisibilityListener(int id);

private:
    std::shared_ptr<Material> Instance(size_t index);
    bool mEnabled = true;
    std::vector<std::shared_ptr<Material>> mMaterials;
    std::vector<bool> mInstanced;
    MaterialPropertyBlock mPropertyBlock;
    int mSortingOrder = 0;
    std::string mSortingLayerName = "Default";
    bool mVisible = false;
    int mNextListenerId = 1;
    std::vector<std::pair<int, VisibilityListener>> mVisibilityListeners;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
};

}  // namespace engine
