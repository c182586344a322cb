/*
 * Objects circulate between the list and their users: Spawn takes one off the list, Despawn
 * switches it off and puts it back. GameObjectPoolInitialize can fill the list ahead of need, and
 * Spawn makes an object itself when no idle one is found. The list holds Refs that go empty when
 * an object is destroyed elsewhere; Spawn steps over those and AddToPool removes them. GetInstance
 * returns null until a pool's Awake has run.
 */
#include "ui/widgets/SwordLineGameObjectPool.h"

#include <algorithm>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

namespace {

// Both arguments are Refs because the pool or the object may be destroyed during the wait; in
// either case nothing is done afterwards.
engine::Routine DespawnLater(engine::Ref<SwordLineGameObjectPool> pool, engine::Ref<engine::GameObject> go, float time) {
    co_await engine::WaitForSeconds(time);
    if (pool && go) pool->Despawn(go.get());
}

}  // namespace

SwordLineGameObjectPool::SwordLineGameObjectPool() { HOTFIX_CTOR(SwordLineGameObjectPool, 0); }

SwordLineGameObjectPool* SwordLineGameObjectPool::GetInstance() {
    HOTFIX_STATIC_FN(SwordLineGameObjectPool, GetInstance, 0);
    return instance.get();
}

void SwordLineGameObjectPool::Awake() {
    HOTFIX_VOID(SwordLineGameObjectPool, Awake, 0);
    instance = this;
}

void SwordLineGameObjectPool::AddToPool(engine::GameObject* go) {
    HOTFIX_VOID(SwordLineGameObjectPool, AddToPool, 0, go);
    std::erase_if(m_gameObjectPool, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    // An object listed twice could be handed to two users at once, so despawning it a second time
    // must not add it again.
    const bool listed = std::any_of(m_gameObjectPool.begin(), m_gameObjectPool.end(),
                                    [go](const engine::Ref<engine::GameObject>& r) { return r.get() == go; });
    if (!listed) m_gameObjectPool.emplace_back(go);
}

void SwordLineGameObjectPool::GameObjectPoolInitialize(int preLoadAmount, engine::GameObject* prefab,
                                                       engine::Transform* parent) {
    HOTFIX_VOID(SwordLineGameObjectPool, GameObjectPoolInitialize, 0, preLoadAmount, prefab, parent);
    if (!prefab) return;
    for (int i = 0; i < preLoadAmount; ++i) {
        engine::GameObject* go = engine::Instantiate(prefab);
        // A failed copy ends the preload; the objects already made stay in the pool.
        if (!go) return;
        ++hitstoryCounter;
        // The counter goes up before it is used, so the first object gets the suffix 1, and Spawn
        // carries on the same count.
        go->SetName(go->name() + std::to_string(hitstoryCounter));
        go->transform()->SetParent(transform(), true);
        // Copies of an active template are listed too, but Spawn passes over them for as long as
        // they are active in the hierarchy.
        AddToPool(go);
    }
}

engine::GameObject* SwordLineGameObjectPool::Spawn(engine::GameObject* prefab, engine::Vector3 position,
                                                   engine::Quaternion rotation) {
    HOTFIX_FN(SwordLineGameObjectPool, Spawn, 0, prefab, position, rotation);
    // The list does not record which template an object came from: an idle one is returned
    // whatever prefab is asked for, so a pool serves one template.
    for (auto it = m_gameObjectPool.begin(); it != m_gameObjectPool.end(); ++it) {
        engine::GameObject* go = it->get();
        if (!go || go->activeInHierarchy()) continue;
        // Detached before activation, so that an inactive pool node cannot keep the object
        // inactive in the hierarchy.
        go->transform()->SetParent(nullptr);
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(rotation);
        go->SetActive(true);
        // Erasing invalidates the iterator, which is why the function returns right after it.
        m_gameObjectPool.erase(it);
        return go;
    }
    // Reached whenever no idle object was found, including when prefab is null and nothing can be
    // made.
    engine::Debug::LogError("System Instantiate");
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab, position, rotation);
    if (!go) return nullptr;
    ++hitstoryCounter;
    go->SetActive(true);
    go->SetName(go->name() + std::to_string(hitstoryCounter));
    return go;
}

void SwordLineGameObjectPool::Despawn(engine::GameObject* go) {
    HOTFIX_VOID(SwordLineGameObjectPool, Despawn, 0, go);
    if (!engine::IsAlive(go)) return;
    go->SetActive(false);
    go->transform()->SetParent(transform(), true);
    AddToPool(go);
}

void SwordLineGameObjectPool::Despawn(engine::GameObject* go, float time) {
    HOTFIX_VOID(SwordLineGameObjectPool, Despawn, 1, go, time);
    if (!engine::IsAlive(go)) return;
    // The routine is started on the pool, not on the object that is to be put away.
    StartCoroutine(DespawnLater(this, go, time));
}

void SwordLineGameObjectPool::RegisterComponent() {
    HOTFIX_STATIC_VOID(SwordLineGameObjectPool, RegisterComponent, 0);
    engine::ComponentFactory::Register<SwordLineGameObjectPool>("SwordLineGameObjectPool");
}

}  // namespace client
