#pragma once
// One cell of a growth fund's list: the step's item and count, its condition and the collect
// button or the collected mark.
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class FundRewardData;

class FundRewardNode {
public:
    static constexpr uint32_t kLevelText = 454;
    static constexpr uint32_t kBuyFirstText = 455;
    static constexpr uint32_t kLoginText = 457;

    explicit FundRewardNode(engine::GameObject* root);
    void SetData(std::shared_ptr<FundRewardData> data);
    void Refresh();
    void OnClickCollect(engine::GameObject* go);

    engine::Ref<engine::GameObject> _buttonCollect;
    engine::Ref<engine::GameObject> _buttonCollected;
    engine::Ref<engine::GameObject> _buttonCollectText;
    engine::Ref<engine::GameObject> _itemNode;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<engine::GameObject> _textCondition;
    engine::Ref<engine::GameObject> _textCount;
    std::shared_ptr<FundRewardData> Data;

    HOTFIX_EXPOSED(FundRewardNode);
};

}  // namespace client
