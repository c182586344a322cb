/*
 * Binds one list cell to its child nodes, keeps the item it shows, and redraws the cell for the
 * kind of list it sits in. SetItemData is the way in: it binds the nodes, stores the item and
 * kind, and calls Refresh. Refresh sets the visibility of the shared nodes, hands over to the card
 * or the experience drawing, and then settles the selection mark and the cover, so later steps
 * override earlier ones. It also registers the tap handler for the list kind. Which items are
 * chosen is not kept here but asked of CardFosterModel at each redraw.
 */
#include "features/card/CardFosterBagItemGO.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Image.h"
#include "features/card/CardCG.h"
#include "features/card/CardFosterModel.h"
#include "features/card/CardFosterMsgProxy.h"
#include "features/player/CCardData.h"
#include "features/player/CardUtility.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ItemTipManager.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

constexpr uint32_t kFosterCellCardType = 1;
constexpr uint32_t kFosterCellStars = 6;

std::shared_ptr<CardFosterModel> FosterCellModel() { return ModelManager::GetRequired<CardFosterModel>(); }

// Passes over a null node, so a cell prefab without one of the optional children can still be
// drawn.
void FosterCellShow(const engine::Ref<engine::GameObject>& node, bool show) {
    if (node) Global::ShowItem(node.get(), show);
}

}  // namespace

CardFosterBagItemGO::CardFosterBagItemGO() { HOTFIX_CTOR(CardFosterBagItemGO, 0); }

void CardFosterBagItemGO::RegisterComponent() {
    HOTFIX_STATIC_VOID(CardFosterBagItemGO, RegisterComponent, 0);
    engine::ComponentFactory::Register<CardFosterBagItemGO>("CardFosterBagItemGO");
}

void CardFosterBagItemGO::Awake() {
    HOTFIX_VOID(CardFosterBagItemGO, Awake, 0);
    BindNodes();
}

// Reached from Awake and from SetItemData, whichever runs first; mBound turns later calls into
// no-ops.
void CardFosterBagItemGO::BindNodes() {
    HOTFIX_VOID(CardFosterBagItemGO, BindNodes, 0);
    if (mBound) return;
    engine::GameObject* cell = gameObject();
    if (!engine::IsAlive(cell)) {
        Log::LogError("@@@CardFosterBagItemGO err: no cell to bind");
        return;
    }
    // Set only once the cell is known to be alive, so a failed attempt can be repeated by the next
    // call. After this point a child that was not found stays null for good.
    mBound = true;
    // A missing child is not logged here and leaves a null reference, which the drawing code tests
    // before use.
    auto find = [cell](const char* name) { return engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(cell, name)); };
    mRoot = find("Root");
    mFrame = find("Frame");
    mCardImage = find("CardImage");
    mAttribute = find("Attribute");
    mAttributeText = find("AttributeText");
    mLock = find("Lock");
    mTextName = find("Name");
    mTextUpgrade = find("UpgradeLevel");
    mTextLevel = find("Level");
    mTextCount = find("Count");
    mStars = find("Stars");
    mSelected = find("Selected");
    mSelectedBG = find("SelectedBG");
    mQualityIcon = find("QualityIcon");
    mRedDot = find("RedDot");
    mDarkCover = find("DarkCover");
    // May be zero; OnPressUpLevelItem then puts 1 in its place.
    mPressGlobalParam = TemplateManager::GetInstance()->GetGlobalValueFloat(kPressStepGlobal);
}

void CardFosterBagItemGO::SetItemData(std::shared_ptr<tvrprotocol::PBItem> item, CardItemGORefreshType type) {
    HOTFIX_VOID(CardFosterBagItemGO, SetItemData, 0, item, type);
    // Data can arrive before Awake has run, and Refresh would then find no nodes to draw.
    BindNodes();
    mRefreshType = type;
    if (item) {
        mItem = std::move(item);
        // The argument has been moved from, so the type has to be read through mItem. A card
        // object exists only for the card type, and Refresh tells the two drawings apart by that
        // pointer alone.
        mCardItem = mItem->itemType == kFosterCellCardType ? std::make_shared<CCardData>(mItem) : nullptr;
    } else {
        mCardItem = nullptr;
    }
    Refresh();
}

// Can be called again at any time for the same item; OnClickDestroyItem does so after changing the
// choice.
void CardFosterBagItemGO::Refresh() {
    HOTFIX_VOID(CardFosterBagItemGO, Refresh, 0);
    const bool card = mCardItem != nullptr;
    // The numeric value of the list kind, used below as an index into the handler table.
    const int32_t t = static_cast<int32_t>(mRefreshType);
    const bool choosing = mRefreshType == CardItemGORefreshType::type_bagDetroy ||
                          mRefreshType == CardItemGORefreshType::type_upStar_Bag ||
                          mRefreshType == CardItemGORefreshType::type_upgrade_Bag;
    // Nodes are switched both on and off, because a cell that drew a card may be given an
    // experience item next, and the reverse.
    FosterCellShow(mQualityIcon, card);
    FosterCellShow(mTextLevel, card);
    FosterCellShow(mTextUpgrade, card);
    FosterCellShow(mStars, card);
    FosterCellShow(mAttribute, card);
    FosterCellShow(mLock, card);
    FosterCellShow(mTextCount, !card);
    FosterCellShow(mRoot, mItem != nullptr);
    // A first value only: when there is an item, the check against the chosen list below replaces
    // it.
    FosterCellShow(mSelected, choosing);
    FosterCellShow(mSelectedBG, mRefreshType == CardItemGORefreshType::type_bagDetroy);

    if (card)
        SetBagItemCardDisplay();
    else if (mItem)
        SetItemExperienceDisplay();

    std::shared_ptr<CardFosterModel> foster = FosterCellModel();
    // Has to follow the drawing calls, and needs an item because the lookup goes by its sid.
    if (choosing && mItem) FosterCellShow(mSelected, foster->isItemInChosenItemDic(mItem->sid));
    // Only a locked candidate is covered.
    const bool candidate = mRefreshType == CardItemGORefreshType::type_upStar_Bag || mRefreshType == CardItemGORefreshType::type_upgrade_Bag;
    FosterCellShow(mDarkCover, card && candidate && mCardItem->IsLocked());

    using Handler = void (CardFosterBagItemGO::*)(engine::GameObject*);
    // Indexed by the value of CardItemGORefreshType, so the order here must follow that enum.
    // Adding or moving a kind means changing both together.
    static constexpr Handler kHandlers[] = {
        &CardFosterBagItemGO::OnClickBagCard,        &CardFosterBagItemGO::OnClickDestroyItem,
        &CardFosterBagItemGO::OnClickUpLevelItem,    &CardFosterBagItemGO::OnClickUpStarBagItem,
        &CardFosterBagItemGO::OnClickUpStarChosenItem, &CardFosterBagItemGO::OnClickUpgradeBagItem,
        &CardFosterBagItemGO::OnClickUpgradeChosenItem,
    };
    // The bounds check keeps a kind outside the table from reading past its end; such a cell gets
    // no new tap handler.
    if (t >= 0 && t < static_cast<int32_t>(CardItemGORefreshType::Num))
        Global::RegisterButtonClick(gameObject(), DelegateUtils::GameObjectDelegate::Method(this, kHandlers[t]), true);
    // In the two candidate lists the lock node takes its own tap, which unlocks the card, while
    // the rest of the cell chooses it.
    if ((mRefreshType == CardItemGORefreshType::type_upStar_Bag || mRefreshType == CardItemGORefreshType::type_upgrade_Bag) && mLock)
        Global::RegisterButtonClick(mLock.get(), DelegateUtils::GameObjectDelegate::Method(this, &CardFosterBagItemGO::OnClickImageLock), true);
    // Comes last because these cells show items that are in the chosen list, for which
    // SetBagItemCardDisplay has just switched the mark on.
    if (mRefreshType == CardItemGORefreshType::type_upStar_Chosen || mRefreshType == CardItemGORefreshType::type_upgrade_Chosen)
        FosterCellShow(mSelected, false);
}

void CardFosterBagItemGO::SetBagItemCardDisplay() {
    HOTFIX_VOID(CardFosterBagItemGO, SetBagItemCardDisplay, 0);
    if (!mCardItem) {
        Log::LogError("@@@CardFosterBagItemGO err: SetBagItemCardDisplay mCardItem is null");
        return;
    }
    CCardData& card = *mCardItem;
    const uint32_t quality = card.GetCardQuality();
    const CardProperty property = card.GetCardProperty();
    // An empty callback shared by the sprite loads below; nothing here waits for them to finish.
    LoadAssetByIDCallBack none;
    if (mQualityIcon) UIAssetSpecify::LoadAndSetSpriteWithAlpha(mQualityIcon.get(), static_cast<int32_t>(CardUtility::GetCardSmallQualityIcon(quality)), false, none);
    if (mRoot && mRoot->GetComponent<engine::Image>())
        UIAssetSpecify::LoadAndSetSpriteWithAlpha(mRoot.get(), static_cast<int32_t>(CardUtility::GetCardBG_Quality(quality)), false, none);
    if (mTextLevel) Global::SetItemText(mTextLevel.get(), std::to_string(card.GetCardLevel()));
    if (mTextUpgrade) {
        // Level 0 hides the text, so "+0" is written but not seen; level 3 shows "+3".
        Global::ShowItem(mTextUpgrade.get(), card.GetCardUpgradeLevel() != 0);
        Global::SetItemText(mTextUpgrade.get(), "+" + std::to_string(card.GetCardUpgradeLevel()));
    }
    if (mTextName) Global::SetItemText(mTextName.get(), card.GetCardName());
    if (mAttributeText) {
        Global::SetItemText(mAttributeText.get(), CardUtility::GetCardAttributeText(property));
        Global::SetTextColor(mAttributeText.get(), CardUtility::GetCardAttributeTextColor(property));
    }
    if (mCardImage)
        if (CardCG* cg = mCardImage->GetComponent<CardCG>()) cg->SetAssetIcon(card.GetCardPictureID(), true);
    if (mFrame) UIAssetSpecify::LoadAndSetSpriteWithAlpha(mFrame.get(), static_cast<int32_t>(CardUtility::GetCardFrame(quality, false)), false, none);
    if (mAttribute)
        UIAssetSpecify::LoadAndSetSpriteWithAlpha(mAttribute.get(), static_cast<int32_t>(CardUtility::GetCardAttributeImage(property, false)), false, none);
    // Narrows what Refresh did: it showed the lock for any card, and here it stays only on a
    // locked one.
    FosterCellShow(mLock, card.IsLocked());
    // Star nodes count from 1. At star level 4, Star_1 to Star_4 are shown and Star_5 and Star_6
    // hidden; a star node that does not exist is skipped.
    if (mStars)
        for (uint32_t i = 1; i <= kFosterCellStars; ++i)
            if (engine::GameObject* star = Global::GetGameObjectNoErrorLog(mStars.get(), "Star_" + std::to_string(i)))
                Global::ShowItem(star, i <= card.GetCardStarLevel());
    FosterCellShow(mSelected, FosterCellModel()->isItemInChosenItemDic(card.GetSID()));
    // One dot stands for two hints: it lights when either the star-up or the upgrade is possible.
    FosterCellShow(mRedDot, card.IsCardCanUpStarRedDot() || card.IsCardCanUpgradeRedDot());
}

// Reads mItem without a test, so the caller must make sure there is one, as Refresh does.
void CardFosterBagItemGO::SetItemExperienceDisplay() {
    HOTFIX_VOID(CardFosterBagItemGO, SetItemExperienceDisplay, 0);
    const tvrtemplate::EXPERIENCEITEM* row = TemplateManager::GetInstance()->GetExperienceItemByID(mItem->id);
    if (!row) {
        Log::LogError("@@@SetItemExperienceDisplay err: EXPERIENCEITEM is null");
        return;
    }
    DrawExperienceCounts();
    if (mCardImage) UIAssetSpecify::LoadAndSetSprite(mCardImage.get(), static_cast<int32_t>(row->icon), false, LoadAssetByIDCallBack());
    // Only the start of the press is registered. OnPressUpLevelItem puts the end handler in its
    // place once the press has begun.
    if (mItem->num != 0)
        Global::RegisterLongPress(gameObject(), DelegateUtils::GameObjectDelegate::Method(this, &CardFosterBagItemGO::OnPressUpLevelItem),
                                  DelegateUtils::GameObjectDelegate());
    // Clears a dot that a card may have left on a reused cell.
    FosterCellShow(mRedDot, false);
}

// Kept apart from Refresh because a running long press redraws through it on each step. A full
// Refresh there would register the tap and the press start again in the middle of the press.
void CardFosterBagItemGO::DrawExperienceCounts() {
    HOTFIX_VOID(CardFosterBagItemGO, DrawExperienceCounts, 0);
    if (!mItem) return;
    const tvrtemplate::EXPERIENCEITEM* row = TemplateManager::GetInstance()->GetExperienceItemByID(mItem->id);
    if (mTextName && row) Global::SetItemText(mTextName.get(), "+" + std::to_string(row->experience));
    // Shows what is left after the choice: 10 held with 3 chosen reads "7".
    if (mTextCount)
        Global::SetItemText(mTextCount.get(), mItem->num == 0 ? std::string("0") : std::to_string(FosterCellModel()->GetItemRemainNumByPBItem(mItem)));
}

// Reaches whoever added a delegate to the foster model, such as an enabled
// CardFosterCandidateView.
void CardFosterBagItemGO::RaiseFoster(int32_t type) {
    HOTFIX_VOID(CardFosterBagItemGO, RaiseFoster, 0, type);
    FosterCellModel()->InvokeDelegates(type);
}

// Hands out the cell's own shared record, so a change made through it shows up at the next redraw.
std::shared_ptr<tvrprotocol::PBItem> CardFosterBagItemGO::GetItem() {
    HOTFIX_FN(CardFosterBagItemGO, GetItem, 0);
    return mItem;
}

// Null for an experience item and for a cell without an item.
std::shared_ptr<CCardData> CardFosterBagItemGO::GetCardItem() {
    HOTFIX_FN(CardFosterBagItemGO, GetCardItem, 0);
    return mCardItem;
}

CardItemGORefreshType CardFosterBagItemGO::GetRefreshType() {
    HOTFIX_FN(CardFosterBagItemGO, GetRefreshType, 0);
    return mRefreshType;
}

}  // namespace client
