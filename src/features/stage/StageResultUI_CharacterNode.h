#pragma once
// Node binding of the heroine's experience panel on the stage result screens (the affection gain
// view binds its character panel with it too): each node only when present.
#include <cstdint>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class StageResultUI_CharacterNode : public BaseComponent {
public:
    // The serving battle's animated level bar of the heroine (slider, level text).
    using PlayCharactorHook = Hook<void(uint32_t changeExp, engine::GameObject* slider, engine::GameObject* levelText)>;
    static inline PlayCharactorHook sPlayCharactorHook{"StageResultUI_CharacterNode:PlayCharactor"};

    explicit StageResultUI_CharacterNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);
    // The gain of the stage just played; the player's name in any case.
    void SetData(uint32_t exp);

    engine::Ref<engine::GameObject> Fill, FillArea, Background, Slider, LevelText, PlayerName, GrowthValue, CurrencyIcon, Character;
};

}  // namespace client
