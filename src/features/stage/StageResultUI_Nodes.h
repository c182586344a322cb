#pragma once
// Node bindings shared by the two stage result screens: the star row, the total score and a
// card's panel.
#include <cstdint>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class StageResultUI_Star : public BaseComponent {
public:
    explicit StageResultUI_Star(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);
    // Each star's slider is full when the count reaches it, else empty.
    void SetData(uint32_t starCount);

    engine::Ref<engine::GameObject> Star_1, Star_2, Star_3, star3_Fill, star2_Fill, star1_Fill;
};

class StageResultUI_TotalScoreNode : public BaseComponent {
public:
    explicit StageResultUI_TotalScoreNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);
    void SetData(uint32_t score);

    engine::Ref<engine::GameObject> ItemIcon, Item, ScoreText;
};

class StageResultUI_Item : public BaseComponent {
public:
    explicit StageResultUI_Item(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> Star4, Star3, Star2, Star1, Star, Stars, Fill, FillArea, Background, Slider, CurrencyIcon, Growth,
        LevelText, RankIcon, ItemIcon, ItemBg;
};

}  // namespace client
