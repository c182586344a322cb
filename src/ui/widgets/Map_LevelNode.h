#pragma once
// One level node of the chapter map.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class Map_LevelNode : public BaseComponent {
public:
    explicit Map_LevelNode(engine::GameObject* root);

    // Finds every node below or at the object (inactive ones too), groups before their nodes.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> NextSce;
    engine::Ref<engine::GameObject> Middle;
    engine::Ref<engine::GameObject> Left;
    engine::Ref<engine::GameObject> Right;
    engine::Ref<engine::GameObject> EvaluationNode;
    engine::Ref<engine::GameObject> LevelText;
    engine::Ref<engine::GameObject> LevelIcon;
    engine::Ref<engine::GameObject> BattleNode;
    engine::Ref<engine::GameObject> LevelTextStory;
    engine::Ref<engine::GameObject> LevelIconStory;
    engine::Ref<engine::GameObject> StoryNode;
};

}  // namespace client
