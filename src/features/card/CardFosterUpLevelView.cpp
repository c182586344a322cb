/*
 * Runs the screen that shows one card and levels it, with paging through the filtered cards, a bag
 * of experience items, quick level-up and ways into star-up, upgrade, lock and rewards. mCardSID
 * names the shown card; RefreshCard turns it into mCard, which the other refresh methods read, so
 * it has to run before them. Chosen items live in CardFosterModel, whose events drive the preview
 * and the reaction to a finished level-up. isClear means the item panel is folded: the panel is
 * hidden and the bag isn't built.
 */
#include "features/card/CardFosterUpLevelView.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/DBItemDataBase.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Slider.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardCG.h"
#include "features/card/CardFilter.h"
#include "features/card/CardFosterBagItemGO.h"
#include "features/card/CardFosterModel.h"
#include "features/card/CardFosterViewParts.h"
#include "features/player/CCardData.h"
#include "features/player/CardRewardItem.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/CommonItemCell.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/LoadingScrollPage.h"

namespace client {

namespace {

// The itemType of experience items: RefreshBag asks the player's data for it and stamps it on the
// placeholders for items not owned.
constexpr uint32_t kUpLevelExperienceType = 2;
// From here to kUpLevelAllMsg these are text keys for refusals, bubble tips and the confirm
// dialog. The two cap texts differ by whether the card can still gain stars, and the preview
// message and the level-up button choose between them in the same way.
constexpr uint32_t kUpLevelCommonItem = 80;
constexpr uint32_t kUpLevelCapStarsLeft = 55;
constexpr uint32_t kUpLevelCapStarsFull = 57;
constexpr uint32_t kUpLevelUpgradeFull = 59;
constexpr uint32_t kUpLevelNoItems = 431;
constexpr uint32_t kUpLevelNotEnough = 432;
constexpr uint32_t kUpLevelOneTip = 427;
constexpr uint32_t kUpLevelOneMsg = 428;
constexpr uint32_t kUpLevelAllTip = 429;
constexpr uint32_t kUpLevelAllMsg = 430;
constexpr uint32_t kRewardGetCardText = 417;
constexpr uint32_t kRewardUpStarText = 418;
constexpr uint32_t kRewardUpgradeText = 419;
// The three reward types whose state IsRewardFinished can ask for. A star-up or upgrade reward of
// another type is logged and counts as not collected.
constexpr uint32_t kRewardTelephone = 52;
constexpr uint32_t kRewardMessage = 55;
constexpr uint32_t kRewardWeibo = 61;
constexpr int32_t kUpLevelCardLocked = static_cast<int32_t>(UserDataModelType::UpdateCardLock);
constexpr int32_t kUpLevelCardUnlocked = static_cast<int32_t>(UserDataModelType::UpdateCardUnLock);

// The values of CardRewardItem::param. The underlying type is fixed, so casting an unlisted number
// is well defined and simply matches no case in the switches below.
enum class UpLevelRewardType : uint32_t { GetCard = 1, UpStar = 2, Upgrade = 3 };

std::string UpLevelText(uint32_t key) { return TextManager::GetInstance()->GetLocalizationString(key, true); }

// Fills the first "{0}" only; 3 is the length of that mark. With value 2, "Star {0}" becomes "Star
// 2", and a text without the mark comes back unchanged.
std::string UpLevelFormat(std::string format, uint32_t value) {
    const size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, std::to_string(value));
    return format;
}

// Accepts null, so callers can pass the result of GetItem without testing it.
void UpLevelShow(engine::GameObject* go, bool show) {
    if (go) Global::ShowItem(go, show);
}

}  // namespace

HOTFIX_EXPOSE(CardFosterUpLevelView, BaseProxy_GetPreloadList, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

CardFosterUpLevelView::CardFosterUpLevelView() { HOTFIX_CTOR(CardFosterUpLevelView, 0); }

// The picture to load comes from the parameter, which must hold a non-null card in exactly this
// shared_ptr type. Otherwise the error is logged and the list is empty.
std::vector<LoadAssetDesc> CardFosterUpLevelView::GetPreloadList(std::any param) {
    HOTFIX_FN(CardFosterUpLevelView, GetPreloadList, 0, param);
    const auto* card = std::any_cast<std::shared_ptr<CCardData>>(&param);
    if (!card || !*card) {
        Log::LogError("@@@CardFosterUpLevelView err GetPreloadList mOldCard is null");
        return {};
    }
    return {LoadAssetDesc(static_cast<int32_t>((*card)->GetCardImage()), engine::AssetKind::Sprite)};
}

// Finds the item list and the pager once and keeps them in members that may stay null, which is
// why RefreshCard and RefreshBag test them before use.
void CardFosterUpLevelView::Awake() {
    HOTFIX_VOID(CardFosterUpLevelView, Awake, 0);
    UIDialog::Awake();
    engine::GameObject* node = GetItem(mStringScrollView);
    mNormalCircleItem = node ? node->GetComponent<NormalCircleList>() : nullptr;
    if (!node)
        Log::LogError("@@@CardFosterUpLevelViw err: Can not find cirle list node");
    else if (!mNormalCircleItem)
        Log::LogError("@@@CardFosterUpLevelViw err: Can not find circle list");
    if (mNormalCircleItem)
        mNormalCircleItem->RegisterCellRefresh(NormalCircleList::ListCellCallback::Method(this, &CardFosterUpLevelView::OnCircleListCellCallback));
    engine::GameObject* pager = GetItem(mStringPageScrollView);
    mNodePage0ScrollView = pager ? pager->GetComponent<LoadingScrollPage>() : nullptr;
    if (mNodePage0ScrollView)
        mNodePage0ScrollView->OnScrollCompletedAction =
            LoadingScrollPage::ScrollCompletedAction::Method(this, &CardFosterUpLevelView::OnPageScrollCompleted);
    using Handler = void (CardFosterUpLevelView::*)(engine::GameObject*);
    // Binds a handler to this view and skips a node that wasn't found, so a missing button costs
    // only its own click.
    auto click = [this](engine::GameObject* go, Handler handler) {
        if (go) Global::RegisterButtonClick(go, DelegateUtils::GameObjectDelegate::Method(this, handler), true);
    };
    // These buttons take the tap on their image child.
    auto imageOf = [this](const char* name) {
        // Without an "Image" child the button itself takes the click; without the button the
        // result is null, which click skips.
        engine::GameObject* button = GetItem(name);
        engine::GameObject* image = button ? GetItem(button, "Image") : nullptr;
        return image ? image : button;
    };
    click(GetItem("ButtonBack"), &CardFosterUpLevelView::OnClickBtnBack);
    click(GetItem("ButtonHide"), &CardFosterUpLevelView::OnClickBtnHide);
    click(GetItem("CardCG"), &CardFosterUpLevelView::OnClickCardCG);
    click(GetItem("ButtonFold"), &CardFosterUpLevelView::OnClickBtnFold);
    click(imageOf("ButtonUpLevel"), &CardFosterUpLevelView::OnClickBtnUpLevel);
    click(imageOf("ButtonUpLevelOne"), &CardFosterUpLevelView::OnClickBtnUpLevelOne);
    click(imageOf("ButtonUpLevelAll"), &CardFosterUpLevelView::OnClickBtnUpLevelAll);
    click(imageOf("ButtonUpStar"), &CardFosterUpLevelView::OnClickBtnUpStar);
    click(imageOf("ButtonUpgrade"), &CardFosterUpLevelView::OnClickBtnUpgrade);
    click(GetItem("ButtonLock"), &CardFosterUpLevelView::OnClickBtnLock);
    click(GetItem("ButtonLeft"), &CardFosterUpLevelView::OnClickBtnLeft);
    click(GetItem("ButtonRight"), &CardFosterUpLevelView::OnClickBtnRight);
    click(GetItem("ButtonRewardInfo"), &CardFosterUpLevelView::OnClickBtnRewardInfo);
    click(GetItem(mStringRewardPanel), &CardFosterUpLevelView::OnClickRewardPanel);
}

void CardFosterUpLevelView::OnEnable() {
    HOTFIX_VOID(CardFosterUpLevelView, OnEnable, 0);
    UIDialog::OnEnable();
    // Events arrive as std::any, and only an int32_t inside is acted on. An event raised with the
    // enum type itself would be ignored.
    ModelManager::GetRequired<CardFosterModel>()->AddDelegate(GetGUID(), [this](const std::any& ty, const std::any&) {
        if (const auto* v = std::any_cast<int32_t>(&ty)) CardFosterRefresh(*v);
    });
    ModelManager::GetRequired<UserDataModel>()->AddDelegate(GetGUID(), [this](const std::any& ty, const std::any&) {
        if (const auto* v = std::any_cast<int32_t>(&ty)) CardNotifyRefresh(*v);
    });
}

void CardFosterUpLevelView::OnDisable() {
    HOTFIX_VOID(CardFosterUpLevelView, OnDisable, 0);
    // Both delegates captured a raw this, so they have to be removed here, under the same GUID
    // that OnEnable used, or the models could call a view that is gone.
    ModelManager::GetRequired<CardFosterModel>()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<UserDataModel>()->RemoveDelegate(GetGUID());
    UIDialog::OnDisable();
}

void CardFosterUpLevelView::Init(std::any param) {
    HOTFIX_VOID(CardFosterUpLevelView, Init, 0, param);
    UIDialog::Init(param);
    // Paging uses the card page's filter from CardBagModel, so left and right follow that page's
    // selection and order.
    mFilter = ModelManager::GetRequired<CardBagModel>()->GetFilter(CardBagPageType::Card);
    const auto* card = std::any_cast<std::shared_ptr<CCardData>>(&param);
    if (!card || !*card) {
        Log::LogError("@@@CardFosterUpLevelView err init param CCardData is null");
        return;
    }
    // Only the sid is taken from the parameter. RefreshCard reads the card again from
    // UserDataModel, so the screen shows the owned state and not the object passed in.
    mCardSID = (*card)->GetSID();
    ModelManager::GetRequired<CardFosterModel>()->SetCurrentCardSID(mCardSID);
    RefreshAll();
}

// The one source for the page index, the page count and the neighbour cards. All of them have to
// use this same list, or an index would point at another card.
std::vector<std::shared_ptr<CCardData>> CardFosterUpLevelView::GetFilteredCards() {
    HOTFIX_FN(CardFosterUpLevelView, GetFilteredCards, 0);
    std::vector<std::shared_ptr<CCardData>> cards = ModelManager::GetRequired<UserDataModel>()->GetCardDataList();
    if (!mFilter) return cards;
    // The filter works on its own list type, so the cards are copied into it and cast back
    // afterwards; an entry that isn't a CCardData is dropped. With no filter the full list is
    // returned as it is.
    CardFilter::CardList list(cards.begin(), cards.end());
    std::vector<std::shared_ptr<CCardData>> out;
    for (const auto& entry : mFilter->GetFilterAndSortCardDataList(list))
        if (auto c = std::dynamic_pointer_cast<CCardData>(entry)) out.push_back(c);
    return out;
}

int32_t CardFosterUpLevelView::GetCurrentCardIndex() {
    HOTFIX_FN(CardFosterUpLevelView, GetCurrentCardIndex, 0);
    const auto cards = GetFilteredCards();
    // Without a filter or a card the loop doesn't run at all, and the result is the logged
    // fallback 0, the same value as for the first card.
    for (size_t i = 0; mFilter && mCard && i < cards.size(); ++i)
        if (cards[i]->GetSID() == mCardSID) return static_cast<int32_t>(i);
    Log::LogError("@@@GetCurrentCardIndex index err: return 0");
    return 0;
}

// Redraws the whole screen for mCardSID. RefreshCard comes before the steps that read mCard. The
// reward panel is closed first and then filled while hidden, so its content matches the new card
// when it is opened.
void CardFosterUpLevelView::RefreshAll() {
    HOTFIX_VOID(CardFosterUpLevelView, RefreshAll, 0);
    UpLevelShow(GetItem(mStringRewardPanel), false);
    RefreshCard();
    UpLevelShow(GetItem(mStringItemPanel), !isClear);
    RefreshRewardPanel();
    if (mCard)
        if (engine::GameObject* node = GetItem("CardCG"))
            if (CardCG* cg = node->GetComponent<CardCG>()) cg->SetAssetID(mCard->GetCardPictureID(), LoadAssetByIDCallBack(), true);
    RefreshInfoDetail();
    RefreshBtnByData();
    RefreshBag();
}

void CardFosterUpLevelView::RefreshCard() {
    HOTFIX_VOID(CardFosterUpLevelView, RefreshCard, 0);
    mCard = ModelManager::GetRequired<UserDataModel>()->GetCardDataBySID(mCardSID);
    if (!mCard) Log::LogError("@@@CardFosterUpLevelView err init mCard is null");
    // A choice of items was made for the card as it was, so it is dropped with every reload. This
    // must happen before RefreshPreview, which would otherwise add the old choice's experience to
    // the new card.
    ModelManager::GetRequired<CardFosterModel>()->ClearChosenItemDic();
    // Done after mCard is set, since GetCurrentCardIndex finds nothing without it.
    if (mNodePage0ScrollView)
        mNodePage0ScrollView->SetPageInfo(GetCurrentCardIndex(), static_cast<int32_t>(GetFilteredCards().size()));
}

void CardFosterUpLevelView::RefreshInfoDetail() {
    HOTFIX_VOID(CardFosterUpLevelView, RefreshInfoDetail, 0);
    if (!mCard) {
        Log::LogError("@@@RefreshInfoDetail err! mCard is null");
        return;
    }
    CCardData& card = *mCard;
    if (engine::GameObject* dish = GetItem("DishIcon"))
        UIAssetSpecify::LoadAndSetSprite(dish, static_cast<int32_t>(card.GetCardDishIcon()), false, LoadAssetByIDCallBack());
    SetItemText(GetItem("TextDishName"), card.GetCardDishesName());
    SetItemText(GetItem("TextName"), card.GetCardName());
    if (engine::GameObject* upgrade = GetItem("TextUpgrade")) {
        Global::ShowItem(upgrade, card.GetCardUpgradeLevel() != 0);
        SetItemText(upgrade, card.GetCardUpgradeLevelString());
    }
    cardview::ShowStarRow(this, card.GetCardStarLevel(), card.GetCardMaxStarLevel(), 0);
    if (engine::GameObject* lock = GetItem("ButtonLock"))
        UIAssetSpecify::LoadAndSetSprite(lock, card.IsLocked() ? kLockedSprite : kLockSprite, false, LoadAssetByIDCallBack());
    // The level, properties and experience bar are drawn there, so a caller of this method gets
    // the preview as well.
    RefreshPreview();
}

// Draws the card as it would be after spending the chosen items. It runs on each full refresh and
// again on every UpLevelLongPressing event, so the numbers move while items are being chosen;
// mCard itself isn't replaced.
void CardFosterUpLevelView::RefreshPreview() {
    HOTFIX_VOID(CardFosterUpLevelView, RefreshPreview, 0);
    if (!mCard) {
        Log::LogError("@@@mCard == null");
        return;
    }
    const uint32_t e = ModelManager::GetRequired<CardFosterModel>()->GetAllChosenItemsEXP();
    auto predictedItem = mCard->GetCardNewPBItemByAddExp(e);
    // When no predicted record comes back, the card's present record is shown instead.
    CCardData predicted = predictedItem ? CCardData(predictedItem) : CCardData(mCard->GetPBItem());
    SetItemText(GetItem("TextLevel"), std::to_string(predicted.GetCardLevel()));
    if (engine::GameObject* plus = GetItem("TextLevelPlus")) {
        Global::ShowItem(plus, predicted.IsShowUpLevelPlus());
        SetItemText(plus, predicted.GetCardPlusLevel());
    }
    SetItemText(GetItem("TextLevelMax"), "/" + std::to_string(predicted.GetCardMaxLevel(predicted.GetCardStarLevel())));
    cardview::ShowProperties(this, &predicted, "");
    engine::GameObject* exp = GetItem(mStringExpGroup);
    engine::GameObject* message = GetItem(mStringMessage);
    // A common item card shows neither the experience bar nor the cap message, so the method ends
    // before both.
    if (mCard->IsCardCommonItem()) {
        UpLevelShow(exp, false);
        UpLevelShow(message, false);
        return;
    }
    const uint32_t full = predicted.GetCardFullExpByStarAndLevel(predicted.GetCardStarLevel(), predicted.GetCardLevel());
    SetItemText(GetItem("TextExp"), std::to_string(predicted.GetCardExp()) + "/" + std::to_string(full));
    // The bar shows a share of the level: 30 of 120 gives 0.25. A full value of 0 would divide by
    // zero, so it gives an empty bar.
    if (engine::GameObject* bar = GetItem("SliderExp"))
        if (auto* slider = bar->GetComponent<engine::Slider>())
            slider->SetValueWithoutNotify(full == 0 ? 0.0f : static_cast<float>(predicted.GetCardExp()) / static_cast<float>(full));
    // Judged on the predicted card: as soon as the chosen items reach the cap, the message
    // replaces the bar, before anything is sent. Exactly one of the two nodes is visible.
    const bool atCap = predicted.IsCardLevelMax(predicted.GetCardStarLevel(), predicted.GetCardLevel());
    if (atCap) SetItemText(message, UpLevelText(mCard->IsCardStarMax() ? kUpLevelCapStarsFull : kUpLevelCapStarsLeft));
    UpLevelShow(exp, !atCap);
    UpLevelShow(message, atCap);
}

void CardFosterUpLevelView::RefreshBtnByData() {
    HOTFIX_VOID(CardFosterUpLevelView, RefreshBtnByData, 0);
    if (!mCard) {
        Log::LogError("@@@CardFosterUpLevelView err RefreshBtnByData mCard is null");
        return;
    }
    CCardData& card = *mCard;
    const int32_t index = GetCurrentCardIndex();
    const auto count = static_cast<int32_t>(GetFilteredCards().size());
    // With three cards, index 0 shows only the right arrow, 1 shows both and 2 only the left. An
    // empty list gives index 0 and count 0, and since 0 < -1 is false, neither shows.
    UpLevelShow(GetItem("ButtonLeft"), index > 0);
    UpLevelShow(GetItem("ButtonRight"), index < count - 1);
    const char* foster[] = {"ButtonUpLevel", "ButtonUpLevelOne", "ButtonUpLevelAll", "ButtonUpStar", "ButtonUpgrade",
                            "RedDotUpStar",  "RedDotUpgrade",    "ButtonRewardInfo"};
    // Common item cards can't be raised, so the whole group, red dots included, is hidden.
    if (card.IsCardCommonItem()) {
        for (const char* name : foster) UpLevelShow(GetItem(name), false);
        return;
    }
    UpLevelShow(GetItem("ButtonRewardInfo"), !card.GetCardRewardList().empty());
    // Levelling and star-up take turns: below the cap the three level buttons show, and at the cap
    // they give way to star-up if stars are left. With level and stars both full, neither shows.
    // Upgrade doesn't depend on the level.
    const bool belowCap = !card.IsCardLevelMax(card.GetCardStarLevel(), card.GetCardLevel());
    for (const char* name : {"ButtonUpLevel", "ButtonUpLevelOne", "ButtonUpLevelAll"}) UpLevelShow(GetItem(name), belowCap);
    Global::SetButtonInteractable(GetItem("ButtonUpLevel"), belowCap);
    Global::SetButtonInteractable(GetItem("ButtonUpStar"), !card.IsCardStarMax());
    UpLevelShow(GetItem("ButtonUpStar"), !belowCap && !card.IsCardStarMax());
    Global::SetButtonInteractable(GetItem("ButtonUpgrade"), !card.IsCardUpgradeLevelMax());
    UpLevelShow(GetItem("ButtonUpgrade"), !card.IsCardUpgradeLevelMax());
    UpLevelShow(GetItem("RedDotUpStar"), card.IsCardCanUpStarRedDot());
    UpLevelShow(GetItem("RedDotUpgrade"), card.IsCardCanUpgradeRedDot());
}

// Builds one cell for each experience template, owned or not, in the order of the template list.
void CardFosterUpLevelView::RefreshBag() {
    HOTFIX_VOID(CardFosterUpLevelView, RefreshBag, 0);
    if (isClear) return;
    // Old parts are removed so that the cell callback adds new ones. A cell may have died since,
    // so its part is touched only while the cell is alive. The map is cleared afterwards because
    // its part pointers no longer hold.
    for (auto& [cell, part] : mDicCardItemGO)
        if (engine::IsAlive(cell) && part) engine::DestroyImmediate(part);
    mDicCardItemGO.clear();
    mListItem.clear();
    auto user = ModelManager::GetRequired<UserDataModel>();
    for (const auto& row : TemplateManager::GetInstance()->GetExperienceList()) {
        if (!row) {
            Log::LogError("@@@RefreshBag err: template is null");
            continue;
        }
        std::shared_ptr<tvrprotocol::PBItem> owned;
        // The first owned record with the template's id is used, and the shared record itself goes
        // into the list, not a copy.
        for (const auto& item : user->GetPBItemByType(kUpLevelExperienceType))
            if (item && item->id == row->id) {
                owned = item;
                break;
            }
        // The player has none of this item, so a local record with only id and type stands in and
        // the cell still appears. It isn't added to the player's items.
        if (!owned) {
            owned = std::make_shared<tvrprotocol::PBItem>();
            owned->id = row->id;
            owned->itemType = kUpLevelExperienceType;
        }
        mListItem.push_back(owned);
    }
    // Comes last, because the cell callback reads mListItem by index and needs it complete.
    if (mNormalCircleItem) mNormalCircleItem->RefreshListByCellCount(static_cast<int32_t>(mListItem.size()), false, true);
}

void CardFosterUpLevelView::OnCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(CardFosterUpLevelView, OnCircleListCellCallback, 0, cell, index);
    if (index < 0 || static_cast<size_t>(index) >= mListItem.size()) {
        Log::LogError("@@@CardFosterUpLevelViw err: OnCircleListCellCallBack index >= count");
        return;
    }
    // Indexing the map adds a null entry for a cell seen for the first time. The reference lets
    // the new component be stored straight into that entry, and a reused cell keeps its part and
    // only gets new data.
    CardFosterBagItemGO*& part = mDicCardItemGO[cell];
    if (!part) part = cell->AddComponent<CardFosterBagItemGO>();
    part->SetItemData(mListItem[static_cast<size_t>(index)], CardItemGORefreshType::type_upLevel);
}

void CardFosterUpLevelView::RefreshRewardPanel() {
    HOTFIX_VOID(CardFosterUpLevelView, RefreshRewardPanel, 0);
    if (!mCard) {
        Log::LogError("@@@RefreshInfoDetail err! mCard is null");
        return;
    }
    engine::GameObject* list = GetItem(mStringRewardList);
    if (!list) return;
    const std::vector<CardRewardItem> rewards = mCard->GetCardRewardList();
    const auto count = static_cast<int32_t>(rewards.size());
    const std::vector<engine::GameObject*> entries = CreateDefaultListItems(list, count, count, 1, false);
    // Both sizes bound the loop, so getting fewer entries than asked for can't read past the end.
    for (size_t i = 0; i < entries.size() && i < rewards.size(); ++i) {
        const CardRewardItem& reward = rewards[i];
        UpLevelShow(GetItem(entries[i], "Collected"), IsRewardFinished(reward));
        // An unknown item gives an empty title, which also overwrites any text the entry had
        // before.
        std::shared_ptr<DBItemDataBase> item = ItemDataManager::GetInstance()->GetItem(reward.type, reward.id, 0);
        SetItemText(GetItem(entries[i], "Title"), item ? UpLevelText(item->NameKey) : std::string());
        SetItemText(GetItem(entries[i], "Description"), GetRewardDescription(reward));
        if (engine::GameObject* icon = GetItem(entries[i], "Item"))
            if (auto* cell = icon->GetComponent<CommonItemCell>()) cell->SetData(reward.type, reward.id, -1);
    }
    // Forced after the texts are set, so the layout is worked out from the final content.
    if (engine::RectTransform* rect = list->rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// A GetCard reward counts as collected without a lookup. For star-up and upgrade, sRewardOpenHook
// decides by type and id. An unknown param leaves the switch, is logged and gives false.
bool CardFosterUpLevelView::IsRewardFinished(const CardRewardItem& reward) {
    HOTFIX_FN(CardFosterUpLevelView, IsRewardFinished, 0, reward);
    switch (static_cast<UpLevelRewardType>(reward.param)) {
        case UpLevelRewardType::GetCard: return true;
        case UpLevelRewardType::UpStar:
        case UpLevelRewardType::Upgrade:
            if (reward.type == kRewardTelephone || reward.type == kRewardMessage || reward.type == kRewardWeibo)
                return sRewardOpenHook(reward.type, reward.id);
            Log::LogError("@@@Undefined Type: " + std::to_string(reward.type));
            return false;
    }
    Log::LogError("@@@Undefined Type: " + std::to_string(reward.param));
    return false;
}

// The star-up and upgrade texts get reward.num in place of "{0}"; the GetCard text is used as it
// stands.
std::string CardFosterUpLevelView::GetRewardDescription(const CardRewardItem& reward) {
    HOTFIX_FN(CardFosterUpLevelView, GetRewardDescription, 0, reward);
    switch (static_cast<UpLevelRewardType>(reward.param)) {
        case UpLevelRewardType::GetCard: return UpLevelText(kRewardGetCardText);
        case UpLevelRewardType::UpStar: return UpLevelFormat(UpLevelText(kRewardUpStarText), reward.num);
        case UpLevelRewardType::Upgrade: return UpLevelFormat(UpLevelText(kRewardUpgradeText), reward.num);
    }
    Log::LogError("@@@GetRewardDescription err: mtype not defined");
    return {};
}

void CardFosterUpLevelView::CheckUpLevelSuccess() {
    HOTFIX_VOID(CardFosterUpLevelView, CheckUpLevelSuccess, 0);
    if (!mCard) {
        Log::LogError("@@@,mCard == null");
        return;
    }
    // mCard is still the object read before the reply, while this reads the card as it is now; the
    // difference between the two is what the method looks for.
    std::shared_ptr<CCardData> now = ModelManager::GetRequired<UserDataModel>()->GetCardDataBySID(mCardSID);
    if (!now) return;
    // At the cap no more items can be used, so the panel is folded; the RefreshAll that follows
    // then hides it and leaves the bag alone.
    if (now->IsCardLevelMax(now->GetCardStarLevel(), now->GetCardLevel())) isClear = true;
    // Only a gained level opens the result: from 9 to 10 it shows, while experience that stays
    // within level 9 doesn't. The old card is passed, as the result view looks up the new one by
    // its sid.
    if (now->GetCardLevel() > mCard->GetCardLevel()) UIManager::GetInstance()->Show(SUCCESS_VIEW, std::any(mCard));
}

void CardFosterUpLevelView::CardFosterRefresh(int32_t type) {
    HOTFIX_VOID(CardFosterUpLevelView, CardFosterRefresh, 0, type);
    if (type == static_cast<int32_t>(CardFosterRefreshType::UpLevelLongPressing)) {
        RefreshPreview();
    } else if (type == static_cast<int32_t>(CardFosterRefreshType::UpLevelSuccess)) {
        // The check must come before RefreshAll, which replaces mCard and so removes the old level
        // to compare with.
        CheckUpLevelSuccess();
        RefreshAll();
    }
}

void CardFosterUpLevelView::CardNotifyRefresh(int32_t type) {
    HOTFIX_VOID(CardFosterUpLevelView, CardNotifyRefresh, 0, type);
    // A lock change needs the card read again and its details redrawn, not the bag or the buttons.
    // RefreshCard also clears the chosen items, so the preview falls back to the card's present
    // level.
    if (type != kUpLevelCardLocked && type != kUpLevelCardUnlocked) return;
    RefreshCard();
    RefreshInfoDetail();
}

// The common path to another card for the arrows and for a finished scroll. CardFosterModel is
// told the new sid before the redraw, so both sides refer to the same card.
void CardFosterUpLevelView::ShowCard(uint32_t sid) {
    HOTFIX_VOID(CardFosterUpLevelView, ShowCard, 0, sid);
    mCardSID = sid;
    ModelManager::GetRequired<CardFosterModel>()->SetCurrentCardSID(sid);
    std::shared_ptr<CCardData> card = ModelManager::GetRequired<UserDataModel>()->GetCardDataBySID(sid);
    if (!card) return;
    SetInitParam(std::any(card));
    RefreshAll();
}

void CardFosterUpLevelView::OnPageChanged(int32_t index) {
    HOTFIX_VOID(CardFosterUpLevelView, OnPageChanged, 0, index);
    const auto cards = GetFilteredCards();
    // The list is fetched anew here, so an index from the pager or an arrow is checked against the
    // cards that pass the filter now.
    if (index < 0 || static_cast<size_t>(index) >= cards.size()) {
        Log::LogError("@@@dataList count err with index " + std::to_string(index));
        return;
    }
    ShowCard(cards[static_cast<size_t>(index)]->GetSID());
}

void CardFosterUpLevelView::OnPageScrollCompleted(int32_t index, engine::GameObject* front) {
    HOTFIX_VOID(CardFosterUpLevelView, OnPageScrollCompleted, 0, index, front);
    engine::GameObject* picture = GetItem("CardCG");
    engine::GameObject* frame = front ? GetItem(front, "Background") : nullptr;
    if (picture && frame) {
        // The one card picture moves into the page now in front and is reset to that frame's
        // origin and full scale. This precedes OnPageChanged, whose redraw then loads the new
        // card's image into it.
        picture->transform()->SetParent(frame->transform(), false);
        picture->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
        picture->transform()->SetLocalScale(engine::Vector3{1, 1, 1});
    }
    OnPageChanged(index);
}

void CardFosterUpLevelView::OnClickBtnBack(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickBtnBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

// Hides the operation node to leave the picture free; a tap on the picture, in OnClickCardCG,
// brings it back.
void CardFosterUpLevelView::OnClickBtnHide(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickBtnHide, 0, go);
    UpLevelShow(GetItem(mStringOperation), false);
}

void CardFosterUpLevelView::OnClickCardCG(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickCardCG, 0, go);
    UpLevelShow(GetItem(mStringOperation), true);
}

void CardFosterUpLevelView::OnClickBtnFold(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickBtnFold, 0, go);
    // Remembered as well as hidden, so a later RefreshAll, for instance after paging, doesn't open
    // the panel again.
    isClear = true;
    UpLevelShow(GetItem(mStringItemPanel), false);
}

void CardFosterUpLevelView::OnClickBtnUpLevel(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickBtnUpLevel, 0, go);
    if (!mCard) {
        Log::LogError("@@@OnClickBtnUpLevel err! mCard is null");
        return;
    }
    if (mCard->IsCardCommonItem()) {
        cardview::ShowRefusal(kUpLevelCommonItem);
        return;
    }
    // Checked on the real card, not the predicted one, so a choice that would reach the cap
    // doesn't block the panel.
    if (mCard->IsCardLevelMax(mCard->GetCardStarLevel(), mCard->GetCardLevel())) {
        cardview::ShowRefusal(mCard->IsCardStarMax() ? kUpLevelCapStarsFull : kUpLevelCapStarsLeft);
        return;
    }
    // Has to be set before RefreshBag, which returns at once while the panel counts as folded.
    isClear = false;
    UpLevelShow(GetItem(mStringItemPanel), true);
    RefreshBag();
}

// Sends a quick level-up, by one level or as far as possible, after a question the player can
// switch off separately for each of the two.
void CardFosterUpLevelView::AskAndSend(bool one) {
    HOTFIX_VOID(CardFosterUpLevelView, AskAndSend, 0, one);
    auto prefs = ModelManager::GetRequired<UserPrefsModel>();
    const bool ask = one ? prefs->CardUpLevelOneTips() : prefs->CardUpLevelAllTips();
    auto send = [one] {
        auto foster = ModelManager::GetRequired<CardFosterModel>();
        if (one)
            foster->SendQuickUpLevelOne();
        else
            foster->SendQuickUpLevelAll();
    };
    if (!ask) {
        send();
        return;
    }
    sConfirmHook(UpLevelText(one ? kUpLevelOneMsg : kUpLevelAllMsg), UpLevelText(one ? kUpLevelOneTip : kUpLevelAllTip),
                 [one, send](bool yes, bool ticked) {
                     // A refusal ends here: nothing is sent, and a ticked box is not saved either.
                     if (!yes) return;
                     auto model = ModelManager::GetRequired<UserPrefsModel>();
                     // A ticked box turns the question off.
                     if (one)
                         model->SetCardUpLevelOneTips(!ticked);
                     else
                         model->SetCardUpLevelAllTips(!ticked);
                     send();
                 });
}

void CardFosterUpLevelView::OnClickBtnUpLevelOne(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickBtnUpLevelOne, 0, go);
    auto foster = ModelManager::GetRequired<CardFosterModel>();
    // The order of the checks picks the message: no experience items at all comes first, then
    // having some but too few for one level. Either way no question is asked.
    if (foster->IsExperienceZero()) {
        BubbleTipsModel::Show(UpLevelText(kUpLevelNoItems), DelegateUtils::VoidDelegate());
        return;
    }
    if (!foster->IsUpLevelOneCanUpLevel()) {
        BubbleTipsModel::Show(UpLevelText(kUpLevelNotEnough), DelegateUtils::VoidDelegate());
        return;
    }
    AskAndSend(true);
}

void CardFosterUpLevelView::OnClickBtnUpLevelAll(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickBtnUpLevelAll, 0, go);
    // No check for a whole level is made here; having some experience is enough to go on.
    if (ModelManager::GetRequired<CardFosterModel>()->IsExperienceZero()) {
        BubbleTipsModel::Show(UpLevelText(kUpLevelNoItems), DelegateUtils::VoidDelegate());
        return;
    }
    AskAndSend(false);
}

void CardFosterUpLevelView::OnClickBtnUpStar(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickBtnUpStar, 0, go);
    if (!mCard) {
        Log::LogError("@@@mCard is null");
        return;
    }
    // The refusals come in the order common item first, then full stars; otherwise the star-up
    // view opens with the card as its parameter.
    if (mCard->IsCardCommonItem()) {
        cardview::ShowRefusal(kUpLevelCommonItem);
    } else if (mCard->IsCardStarMax()) {
        cardview::ShowRefusal(kUpLevelCapStarsFull);
    } else {
        UIManager::GetInstance()->Show(UP_STAR_VIEW, std::any(mCard));
    }
}

void CardFosterUpLevelView::OnClickBtnUpgrade(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickBtnUpgrade, 0, go);
    if (!mCard) {
        Log::LogError("@@@mCard is null");
        return;
    }
    if (mCard->IsCardCommonItem()) {
        cardview::ShowRefusal(kUpLevelCommonItem);
    } else if (mCard->IsCardUpgradeLevelMax()) {
        cardview::ShowRefusal(kUpLevelUpgradeFull);
    } else {
        UIManager::GetInstance()->Show(UPGRADE_VIEW, std::any(mCard));
    }
}

void CardFosterUpLevelView::OnClickBtnLock(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickBtnLock, 0, go);
    if (!mCard) {
        Log::LogError("@@@OnClickBtnLock err! mCard is null");
        return;
    }
    std::shared_ptr<tvrprotocol::PBItem> item = ModelManager::GetRequired<UserDataModel>()->GetPBItemBySID(mCardSID);
    // Read before the record is changed, so the choice between LOCK and UNLOCK can't be turned
    // round if mCard shares that record.
    const bool wasLocked = mCard->IsLocked();
    // The owned record is switched at once, ahead of the request. The lock icon is redrawn when
    // UserDataModel reports the change to CardNotifyRefresh.
    if (item && item->itemCard) item->itemCard->locked = !wasLocked;
    CardFosterBagItemGO::sItemSetAttrHook(wasLocked ? tvrprotocol::PBE_CardOperation::UNLOCK : tvrprotocol::PBE_CardOperation::LOCK,
                                          item ? item : mCard->GetPBItem());
}

void CardFosterUpLevelView::OnClickBtnLeft(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickBtnLeft, 0, go);
    // Index 0 is the first card and also the fallback for a card not found, and in both cases
    // nothing happens.
    const int32_t index = GetCurrentCardIndex();
    if (index > 0) OnPageChanged(index - 1);
}

void CardFosterUpLevelView::OnClickBtnRight(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickBtnRight, 0, go);
    const int32_t index = GetCurrentCardIndex();
    // With three cards the last index is 2: from 1 it moves on to 2, and at 2 it stops, with no
    // wrap to the start.
    if (index < static_cast<int32_t>(GetFilteredCards().size()) - 1) OnPageChanged(index + 1);
}

void CardFosterUpLevelView::OnClickBtnRewardInfo(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickBtnRewardInfo, 0, go);
    engine::GameObject* panel = GetItem(mStringRewardPanel);
    // A common item card has no reward view, so the panel is kept closed even if it was open.
    if (mCard && mCard->IsCardCommonItem()) {
        UpLevelShow(panel, false);
        return;
    }
    // Filled again on opening, so the collected marks are current; a second press while it is open
    // does nothing, and a tap on the panel closes it.
    if (panel && !panel->activeSelf()) {
        Global::ShowItem(panel, true);
        RefreshRewardPanel();
    }
}

void CardFosterUpLevelView::OnClickRewardPanel(engine::GameObject* go) {
    HOTFIX_VOID(CardFosterUpLevelView, OnClickRewardPanel, 0, go);
    UpLevelShow(GetItem(mStringRewardPanel), false);
}

}  // namespace client
