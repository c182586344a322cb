/*
 * Keeps the registry of live renderers, tells listeners about visibility changes and manages
 * material slots. Each slot in mMaterials has a flag at the same index in mInstanced that says
 * whether the renderer owns that material. The setters keep both vectors the same length, and
 * Instance relies on it when it swaps a shared material for a private copy.
 */
#include "engine/rendering/Renderer.h"

#include "engine/scene/GameObject.h"

namespace engine {

namespace {
std::vector<Renderer*>& RendererAll() {
    // Allocated once and never freed, so renderers destroyed during static teardown still find the
    // list.
    static auto* all = new std::vector<Renderer*>;
    return *all;
}
}  // namespace

Renderer::Renderer() { RendererAll().push_back(this); }

Renderer::~Renderer() { std::erase(RendererAll(), this); }

// This is the live list: making or destroying a renderer while iterating over it invalidates the
// iterators.
const std::vector<Renderer*>& Renderer::allRenderers() { return RendererAll(); }

bool Renderer::isActiveAndEnabled() const { return mEnabled && gameObject() && gameObject()->activeInHierarchy(); }

void Renderer::SetVisible(bool visible) {
    if (visible == mVisible) return;
    mVisible = visible;
    // A copy: a listener may add or remove listeners.
    const auto listeners = mVisibilityListeners;
    // A listener removed during this round is still called; one added waits for the next change.
    for (const auto& [id, listener] : listeners) {
        if (listener) listener(visible);
    }
}

int Renderer::AddVisibilityListener(VisibilityListener listener) {
    const int id = mNextListenerId++;
    mVisibilityListeners.emplace_back(id, std::move(listener));
    return id;
}

void Renderer::RemoveVisibilityListener(int id) {
    std::erase_if(mVisibilityListeners, [id](const auto& entry) { return entry.first == id; });
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (mMaterials.empty()) {
        mMaterials.push_back(std::move(material));
        mInstanced.push_back(false);
    } else {
        mMaterials[0] = std::move(material);
        // Clearing the flag makes the next material() call copy the new material.
        mInstanced[0] = false;
    }
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Read before the move, which leaves the pointer null.
    const bool owned = material != nullptr;
    SetSharedMaterial(std::move(material));
    // Slot 0 exists by now, as SetSharedMaterial adds it when there was none.
    mInstanced[0] = owned;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    mMaterials = std::move(materials);
    mInstanced.assign(mMaterials.size(), false);
}

std::shared_ptr<Material> Renderer::Instance(size_t index) {
    if (index >= mMaterials.size() || !mMaterials[index]) return nullptr;
    if (!mInstanced[index]) {
        auto copy = Material::Create(*mMaterials[index]);
        copy->SetName(mMaterials[index]->name() + " (Instance)");
        // The copy takes the slot, so sharedMaterial() returns it too from here on.
        mMaterials[index] = std::move(copy);
        mInstanced[index] = true;
    }
    return mMaterials[index];
}

std::shared_ptr<Material> Renderer::material() { return Instance(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    // Empty slots yield null, which keeps the indexes in step with the slots.
    for (size_t i = 0; i < mMaterials.size(); ++i) out.push_back(Instance(i));
    return out;
}

}  // namespace engine
