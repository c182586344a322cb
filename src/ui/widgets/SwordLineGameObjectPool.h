#pragma once
// A pool of scene objects kept under the pool's own node: an idle object is inactive, under the
// node and in the list; one in use is active, detached and out of the list. The last pool made is
// the class-wide instance.
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class SwordLineGameObjectPool : public engine::Behaviour {
public:
    SwordLineGameObjectPool();

    static SwordLineGameObjectPool* GetInstance();
    // Makes `preLoadAmount` objects ahead of need; they go under the pool's own node (`parent`
    // is not used) and keep the template's active state.
    void GameObjectPoolInitialize(int preLoadAmount, engine::GameObject* prefab, engine::Transform* parent);
    // The first idle object not active in the hierarchy, placed and activated; else a new one.
    engine::GameObject* Spawn(engine::GameObject* prefab, engine::Vector3 position, engine::Quaternion rotation);
    void Despawn(engine::GameObject* go);
    // Despawn once `time` seconds of game time have passed.
    void Despawn(engine::GameObject* go, float time);
    static void RegisterComponent();

    static inline engine::Ref<SwordLineGameObjectPool> instance;
    std::vector<engine::Ref<engine::GameObject>> m_gameObjectPool;
    int hitstoryCounter = 0;

protected:
    void Awake() override;

private:
    void AddToPool(engine::GameObject* go);
};

}  // namespace client
