#pragma once
// Node binding of a character's panel on the stage result screens (also the affection gain's
// character panel). Stand-in (docs/stand-ins.md): binds its nodes, each only when present; the
// result screens that fill the rest come with the stage result views.
#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class StageResultUI_CharacterNode : public BaseComponent {
public:
    explicit StageResultUI_CharacterNode(engine::GameObject* root);

    engine::Ref<engine::GameObject> Fill, FillArea, Background, Slider, LevelText, PlayerName, GrowthValue, CurrencyIcon, Character;
};

}  // namespace client
