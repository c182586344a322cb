#pragma once
// "uicard_info": one card's detail and foster screen. The card with its stars, level, experience
// and properties as the long press in progress would leave them; paging through the bag's cards
// in the bag's filter order; the lock; the experience item panel; the two quick level-ups; the
// star-up and upgrade views; the card's rewards. A level-up reply that raised the level opens
// the result.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class CCardData;
class CardFilter;
class CardFosterBagItemGO;
class LoadingScrollPage;
class NormalCircleList;
struct CardRewardItem;

class CardFosterUpLevelView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uicard_info";
    static constexpr const char* UP_STAR_VIEW = "uicard_promotion";
    static constexpr const char* UPGRADE_VIEW = "uicard_rankup";
    static constexpr const char* SUCCESS_VIEW = "uicard_upgradesuccess";
    static constexpr int32_t kLockSprite = 434;
    static constexpr int32_t kLockedSprite = 435;

    // Whether a reward's content (a call, a message or a post) is unlocked: the phone and the blog
    // sit beside the cards (FaceTimeModel::IsOpen, BlogModel::IsHaveBlogByID).
    using RewardOpenHook = Hook<bool(uint32_t type, uint32_t id)>;
    static inline RewardOpenHook sRewardOpenHook{"CardFosterUpLevelView:IsRewardOpen"};
    // The yes/no box with a "do not ask again" tick (UIQuickBattleUseItemMsgBox, beside the cards):
    // message, tick label, and the answer with the tick's state.
    using ConfirmHook = Hook<void(const std::string& msg, const std::string& tip, std::function<void(bool yes, bool ticked)> answer)>;
    static inline ConfirmHook sConfirmHook{"CardFosterUpLevelView:UIQuickBattleUseItemMsgBox"};

    CardFosterUpLevelView();

    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void RefreshAll();
    void RefreshCard();
    void RefreshInfoDetail();
    void RefreshPreview();
    void RefreshBtnByData();
    void RefreshBag();
    void RefreshRewardPanel();
    void CheckUpLevelSuccess();
    void ShowCard(uint32_t sid);
    void OnPageChanged(int32_t index);
    // The pager settled on a page: the picture moves into its frame, then its card shows.
    void OnPageScrollCompleted(int32_t index, engine::GameObject* front);
    int32_t GetCurrentCardIndex();
    std::vector<std::shared_ptr<CCardData>> GetFilteredCards();
    void OnCircleListCellCallback(engine::GameObject* cell, int32_t index);
    void CardFosterRefresh(int32_t type);
    void CardNotifyRefresh(int32_t type);
    // A reward's state and text.
    bool IsRewardFinished(const CardRewardItem& reward);
    std::string GetRewardDescription(const CardRewardItem& reward);

    void OnClickBtnBack(engine::GameObject* go);
    void OnClickBtnHide(engine::GameObject* go);
    void OnClickCardCG(engine::GameObject* go);
    void OnClickBtnFold(engine::GameObject* go);
    void OnClickBtnUpLevel(engine::GameObject* go);
    void OnClickBtnUpLevelOne(engine::GameObject* go);
    void OnClickBtnUpLevelAll(engine::GameObject* go);
    void OnClickBtnUpStar(engine::GameObject* go);
    void OnClickBtnUpgrade(engine::GameObject* go);
    void OnClickBtnLock(engine::GameObject* go);
    void OnClickBtnLeft(engine::GameObject* go);
    void OnClickBtnRight(engine::GameObject* go);
    void OnClickBtnRewardInfo(engine::GameObject* go);
    void OnClickRewardPanel(engine::GameObject* go);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    HOTFIX_EXPOSED(CardFosterUpLevelView);

    std::map<engine::GameObject*, CardFosterBagItemGO*> mDicCardItemGO;
    std::vector<std::shared_ptr<tvrprotocol::PBItem>> mListItem;
    uint32_t mCardSID = 0;
    std::shared_ptr<CCardData> mCard;
    std::shared_ptr<CardFilter> mFilter;
    bool isClear = true;

    std::string mStringScrollView = "ScrollView";
    std::string mStringPageScrollView = "PageScrollView";
    std::string mStringItemPanel = "ItemPanel";
    std::string mStringOperation = "OperationNode";
    std::string mStringRewardPanel = "RewardPanel";
    std::string mStringRewardList = "RewardList";
    std::string mStringExpGroup = "ExpGroup";
    std::string mStringMessage = "TextMessage";

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AskAndSend(bool one);
    LoadingScrollPage* mNodePage0ScrollView = nullptr;
    NormalCircleList* mNormalCircleItem = nullptr;
};

}  // namespace client
