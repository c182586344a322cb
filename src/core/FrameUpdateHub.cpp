#include "core/FrameUpdateHub.h"

namespace Corvid {

FrameUpdateHub* FrameUpdateHub::Instance() {
    if (!s_Instance) {
        engine::GameObject* go = engine::GameObject::Create("FrameUpdateHub(For Makeup)");
        s_SceneObject = engine::Ref<engine::GameObject>(go);
        s_Instance = engine::Ref<FrameUpdateHub>(go->AddComponent<FrameUpdateHub>());
    }
    return s_Instance.get();
}

int FrameUpdateHub::AddListener(std::function<void()> callback) {
    int id = mNextId++;
    m_Callback.emplace_back(id, std::move(callback));
    return id;
}

void FrameUpdateHub::RemoveListener(int id) {
    std::erase_if(m_Callback, [id](const auto& e) { return e.first == id; });
}

void FrameUpdateHub::ClearListener() { m_Callback.clear(); }

void FrameUpdateHub::Update() {
    // With no listener the hub does nothing.
    auto listeners = m_Callback;
    for (auto& [id, cb] : listeners)
        if (cb) cb();
}

}  // namespace Corvid
