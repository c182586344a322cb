#pragma once
// The node binding of the new-card show: the reveal effects' root and its effect holder, and the
// node carrying the card face and the item icon; and the fly numbers of the background effect.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"
#include "ui/effects/GetFxGameObject.h"

namespace client {

class UILuckydraw_Show_UI_GameObjects : public BaseComponent {
public:
    explicit UILuckydraw_Show_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> FXRoot, Card, BigCardNode;
    engine::Ref<GetFxGameObject> mGetFxGameObject;
};

class UILuckydraw_Show_UIRoot {
public:
    // A number drawn uniformly from 0 to bound - 1.
    using RandomSource = std::function<uint32_t(uint32_t bound)>;

    explicit UILuckydraw_Show_UIRoot(engine::GameObject* rootObject);

    UILuckydraw_Show_UI_GameObjects* GetUILuckydraw_Show_UI_GameObjects();
    // 1 to 10 and one more of them, in a random order: eleven fly numbers.
    std::vector<int32_t> GetRandomList();
    // Tests make the order known; an empty source restores the default.
    static void SetRandomSource(RandomSource source);

private:
    UILuckydraw_Show_UI_GameObjects mUILuckydraw_Show_UI_GameObjects;
};

}  // namespace client
