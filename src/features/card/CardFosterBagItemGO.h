#pragma once
// The small cell of every card foster list: a card or an experience item of the player's bag,
// drawn by the kind of list it sits in, and what a tap (or an experience item's long press) on
// it does there. Taps change the foster model's chosen list and raise its events; the open view
// redraws on them.
#include <cstdint>
#include <memory>

#include "core/Hook.h"
#include "core/MonoBase.h"
#include "features/card/CardFilterTypes.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/tween/PressParam.h"

namespace client {

class CCardData;

class CardFosterBagItemGO : public MonoBase {
public:
    static constexpr const char* CARD_INFO_VIEW = "uicard_info";
    // "Use another copy of this very card?"
    static constexpr uint32_t kSameCardText = 416;
    static constexpr uint32_t kPressStepGlobal = 90;

    // The lock request goes through the global pushes' proxy, which lies above the cards
    // (GlobalMsgProxy::SendPBItemSetAttrREQ).
    using ItemSetAttrHook = Hook<void(tvrprotocol::PBE_CardOperation type, std::shared_ptr<tvrprotocol::PBItem> item)>;
    static inline ItemSetAttrHook sItemSetAttrHook{"CardFosterBagItemGO:SendPBItemSetAttrREQ"};

    CardFosterBagItemGO();
    static void RegisterComponent();

    // No item keeps the record the cell had (none on a fresh cell) but drops its card.
    void SetItemData(std::shared_ptr<tvrprotocol::PBItem> item, CardItemGORefreshType type);
    void Refresh();
    void BindNodes();

    void OnClickBagCard(engine::GameObject* go);
    void OnClickDestroyItem(engine::GameObject* go);
    void OnClickUpLevelItem(engine::GameObject* go);
    void OnClickUpStarBagItem(engine::GameObject* go);
    void OnClickUpStarChosenItem(engine::GameObject* go);
    void OnClickUpgradeBagItem(engine::GameObject* go);
    void OnClickUpgradeChosenItem(engine::GameObject* go);
    void OnClickImageLock(engine::GameObject* go);
    void OnPressUpLevelItem(engine::GameObject* go);
    void OnPressUpLevelItemEnd(engine::GameObject* go);

    std::shared_ptr<tvrprotocol::PBItem> GetItem();
    std::shared_ptr<CCardData> GetCardItem();
    CardItemGORefreshType GetRefreshType();

    engine::Ref<engine::GameObject> mFrame;
    engine::Ref<engine::GameObject> mCardImage;
    engine::Ref<engine::GameObject> mAttribute;
    engine::Ref<engine::GameObject> mAttributeText;
    engine::Ref<engine::GameObject> mLock;
    engine::Ref<engine::GameObject> mTextName;
    engine::Ref<engine::GameObject> mTextUpgrade;
    engine::Ref<engine::GameObject> mTextLevel;
    engine::Ref<engine::GameObject> mTextCount;
    engine::Ref<engine::GameObject> mStars;
    engine::Ref<engine::GameObject> mSelected;
    engine::Ref<engine::GameObject> mSelectedBG;
    engine::Ref<engine::GameObject> mRoot;
    engine::Ref<engine::GameObject> mQualityIcon;
    engine::Ref<engine::GameObject> mRedDot;
    engine::Ref<engine::GameObject> mDarkCover;

    PressParam mPressParam;
    float mPressGlobalParam = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetBagItemCardDisplay();
    void SetItemExperienceDisplay();
    void DrawExperienceCounts();
    void ApplyPressValue();
    void RaiseFoster(int32_t type);

    std::shared_ptr<tvrprotocol::PBItem> mItem;
    std::shared_ptr<CCardData> mCardItem;
    CardItemGORefreshType mRefreshType = CardItemGORefreshType::type_bagCard;
    bool mBound = false;
};

}  // namespace client
