#pragma once
// The carousel's first page "SpecialList": banners under "ScrollViewList/Content", the n-th
// leading to the offer of type n (month cards, level fund, login fund, VIP). Banner clicks are
// ones a drag does not trigger, so a swipe over a banner turns the page instead.
#include <cstdint>
#include <map>
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "features/shop/ChargePage.h"

namespace client {

class SpecialListPage : public ChargePage {
public:
    static constexpr const char* kLevelFundView = "UICharge_Fund_Level";
    static constexpr const char* kLoginFundView = "UICharge_Fund_Login";
    static constexpr const char* kVipView = "uiVIP";

    enum class ButtonNodeType : int32_t { MonthCard = 0, LevelFund = 1, LoginFund = 2, ChargeVIP = 3 };

    class ButtonNode {
    public:
        ButtonNode(engine::Transform* entry, ButtonNodeType type);
        engine::Ref<engine::GameObject> root;
        ButtonNodeType nodeType;
        engine::Ref<engine::GameObject> redDot;
        engine::Ref<engine::GameObject> butttonEnter;
    };

    SpecialListPage(ChargeSpecialListView* view, engine::GameObject* pageNode);
    void OnEnterClick(ButtonNode* node);

    std::map<ButtonNodeType, std::shared_ptr<ButtonNode>> buttonNodes;

    HOTFIX_EXPOSED(SpecialListPage);
};

}  // namespace client
