/*
 * Shows what a dating section requires before it opens: a cleared stage, a favour level and
 * certain cards. Awake binds the widgets and wraps each child of the card list in a CardItem; Init
 * then takes the section as its parameter, writes the texts, marks each requirement as met or
 * unmet and hands the cards to the slots. A card slot shows either an owned mark or a button, and
 * that button closes the dialog and leads to where the card can be obtained or awakened. Init uses
 * the model and slots set up by Awake, so Awake comes first.
 */
#include "features/dating/DateUnlockSectionView.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/DatingTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/dating/AccompanyText.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/InnerLinkModel.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

constexpr uint32_t kUnlockFavorCaptionText = 43;
constexpr uint32_t kUnlockCardCaptionText = 46;
constexpr uint32_t kUnlockStageText = 590;
constexpr uint32_t kUnlockNoStageText = 591;
// Cast to InnerLinkType for the jump made from an awakened-card slot.
constexpr uint32_t kUnlockCardBagLink = 9;

engine::GameObject* UnlockChild(engine::GameObject* root, const std::string& name) {
    engine::Transform* t = root ? root->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Collects the four widgets of one requirement by name: the prefix "Battle" gives BattleBg,
// BattleBg_NO, BattleCheck and BattleCheck_NO. The values are matched to ConditionRow by position,
// so their order here must not be changed on its own.
DateUnlockSectionView::ConditionRow UnlockBindRow(UIDialog* view, const std::string& prefix) {
    return DateUnlockSectionView::ConditionRow{
        engine::Ref<engine::GameObject>(view->GetItem(prefix + "Bg")), engine::Ref<engine::GameObject>(view->GetItem(prefix + "Bg_NO")),
        engine::Ref<engine::GameObject>(view->GetItem(prefix + "Check")),
        engine::Ref<engine::GameObject>(view->GetItem(prefix + "Check_NO"))};
}

// The two pairs are always switched in opposite directions, so a row never shows its met and unmet
// looks together.
void UnlockShowRow(const DateUnlockSectionView::ConditionRow& row, bool met) {
    Global::ShowItem(row.bg.get(), met);
    Global::ShowItem(row.check.get(), met);
    Global::ShowItem(row.bgNo.get(), !met);
    Global::ShowItem(row.checkNo.get(), !met);
}

}  // namespace

// ---- a card slot

DateUnlockSectionView::CardItem::CardItem(DateUnlockSectionView* view, engine::GameObject* slot) : mView(view) {
    root = engine::Ref<engine::GameObject>(slot);
    cardName = engine::Ref<engine::GameObject>(UnlockChild(slot, "CardName"));
    gotoBtn = engine::Ref<engine::GameObject>(UnlockChild(slot, "GotoBtn"));
    ownedTag = engine::Ref<engine::GameObject>(UnlockChild(slot, "OwnedTag"));
    if (engine::GameObject* icon = UnlockChild(slot, "ItemNode")) itemNode = engine::Ref<ItemNode>(icon->GetComponent<ItemNode>());
    // The handler is bound to this object's address, so a CardItem must not be moved once built;
    // the view keeps each one behind a unique_ptr for its list.
    if (gotoBtn && mView)
        mView->RegisterButtonClick(gotoBtn.get(), DelegateUtils::GameObjectDelegate::Method(this, &CardItem::OnClickBtnCardGoTo));
}

void DateUnlockSectionView::CardItem::SetVisible(bool visible) { Global::ShowItem(root.get(), visible); }

// Fills the slot for one required card, where awake says whether the awakened form is demanded. An
// unknown id is logged and ends the call early: the id and flag are already stored by then, but
// name, mark, button and icon keep what they showed before.
void DateUnlockSectionView::CardItem::SetData(uint32_t cardId, bool awake) {
    cardID = cardId;
    isAwake = awake;
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::CHARACTER* row = tables ? tables->GetCharacterByID(cardId) : nullptr;
    if (!row) {
        Log::LogError("CardItem.SetData:invalid card id " + std::to_string(cardId));
        return;
    }
    if (mView) mView->SetItemText(cardName.get(), accompanytext::Localized(row->txt_name));
    // The owned mark when the card (awakened, where asked) was ever owned, else the way to get it.
    const bool owned = ModelManager::GetRequired<UserDataModel>()->IsHistoryCard(cardId, awake);
    Global::ShowItem(ownedTag.get(), owned);
    Global::ShowItem(gotoBtn.get(), !owned);
    // An item message put together only to feed the icon. It describes a level 1 card with 6 stars
    // when the awakened form is required and 4 otherwise, not the player's own copy.
    auto item = std::make_shared<tvrprotocol::PBItem>();
    item->itemType = 1;
    item->id = cardId;
    item->itemCard = std::make_shared<tvrprotocol::PBItemCard>();
    item->itemCard->level = 1;
    item->itemCard->star = awake ? 6 : 4;
    if (itemNode) itemNode->SetPBItem(item);
}

void DateUnlockSectionView::CardItem::OnClickBtnCardGoTo(engine::GameObject*) {
    UIManager::GetInstance()->Close(DateUnlockSectionView::VIEW_NAME);
    // For an awakened requirement the jump goes to a fixed link, whichever card it is; only the
    // plain requirement uses the card's own path.
    if (isAwake) {
        ModelManager::GetRequired<InnerLinkModel>()->TryJumpTo(
            std::make_shared<InnerLinkAtomItem>(static_cast<InnerLinkType>(kUnlockCardBagLink), 0));
        return;
    }
    auto data = ItemDataManager::GetInstance()->GetItem(1, cardID, 0);
    // Without item data, or with an empty path, the click does no more than close the dialog.
    if (data && !data->path.empty()) ModelManager::GetRequired<InnerLinkModel>()->TryShowInnerLinkView(data->path);
}

// ---- the view

HOTFIX_EXPOSE(DateUnlockSectionView, BaseProxy_Init, BaseProxy_Awake);

DateUnlockSectionView::DateUnlockSectionView() { HOTFIX_CTOR(DateUnlockSectionView, 0); }

DateUnlockSectionView::~DateUnlockSectionView() = default;

void DateUnlockSectionView::Awake() {
    HOTFIX_VOID(DateUnlockSectionView, Awake, 0);
    UIDialog::Awake();
    mDateModel = ModelManager::GetRequired<DateModel>();
    RegisterButtonClick("BtnBack", DelegateUtils::GameObjectDelegate::Method(this, &DateUnlockSectionView::OnClickBack));
    mFavorabilityLabel = engine::Ref<engine::GameObject>(GetItem("FavorabilityLabel"));
    mFavorabilityText = engine::Ref<engine::GameObject>(GetItem("FavorabilityText"));
    mBattleText = engine::Ref<engine::GameObject>(GetItem("BattleText"));
    mConditionText = engine::Ref<engine::GameObject>(GetItem("ConditionText"));
    // The prefixes have to match the widget names in the layout, because UnlockBindRow builds the
    // full names from them.
    mBattleRow = UnlockBindRow(this, "Battle");
    mFavorabilityRow = UnlockBindRow(this, "Favorability");
    mConditionRow = UnlockBindRow(this, "Condition");
    if (engine::GameObject* list = GetItem("CardList"))
        for (engine::GameObject* slot : GetChilds(list)) mCardList.push_back(std::make_unique<CardItem>(this, slot));
}

void DateUnlockSectionView::Init(std::any param) {
    HOTFIX_VOID(DateUnlockSectionView, Init, 0, param);
    UIDialog::Init(param);
    const auto* section = std::any_cast<std::shared_ptr<DateModel::SectionData>>(&param);
    // Covers a parameter of another type, a null section and a section without its template. The
    // call stops here, so the texts, rows and card slots are not filled.
    if (!section || !*section || !(*section)->template_) {
        Log::LogError("@@@DateUnlockSectionView.Init: the parameter is not a section");
        return;
    }
    mSectionData = *section;
    const tvrtemplate::SECTION& row = *mSectionData->template_;
    // The section refers to its character weakly, so the character may already be gone; the
    // caption is then built with people id 0.
    auto character = mSectionData->characterData.lock();
    const uint32_t peopleId = character && character->template_ ? character->template_->people_id : 0;
    SetItemText(mFavorabilityLabel.get(),
                accompanytext::Format(accompanytext::Localized(kUnlockFavorCaptionText), {DateModel::GetCharacterName(peopleId)}));
    SetItemText(mFavorabilityText.get(), std::to_string(row.unlock_love_level));
    SetItemText(mConditionText.get(), accompanytext::Localized(kUnlockCardCaptionText));

    // Stays true when the section names no stage, so a battle id of 0 shows the row as met with
    // the text for no stage.
    bool stageMet = true;
    if (row.unlock_battle_id != 0) {
        TemplateManager* tables = TemplateManager::GetInstance();
        const tvrtemplate::BATTLE* battle = tables ? tables->GetBattleById(row.unlock_battle_id) : nullptr;
        // The table row supplies only the name. If it is missing the text shows "?", and
        // completion is still checked by id.
        const std::string stageName = battle ? accompanytext::Localized(battle->txt_language_list) : std::string("?");
        SetItemText(mBattleText.get(), accompanytext::Format(accompanytext::Localized(kUnlockStageText), {stageName}));
        stageMet = DateModel::IsStageComplete(row.unlock_battle_id);
    } else {
        SetItemText(mBattleText.get(), accompanytext::Localized(kUnlockNoStageText));
    }
    // Reaching the level exactly is enough: a requirement of 3 is met at favour level 3.
    const bool favorMet = DateModel::FavorLevelOf(character) >= row.unlock_love_level;
    // One answer for the whole card requirement, separate from the owned mark that each slot works
    // out for its own card.
    const bool cardMet = mDateModel->HaveAnyCard(mSectionData);
    UnlockShowRow(mBattleRow, stageMet);
    UnlockShowRow(mFavorabilityRow, favorMet);
    UnlockShowRow(mConditionRow, cardMet);

    // The number of slots is fixed by the layout. With 5 slots and 3 required cards, slots 0 to 2
    // are filled and 3 and 4 hidden; required cards beyond the last slot are not shown.
    for (size_t i = 0; i < mCardList.size(); ++i) {
        if (i < row.unlock_card.size()) {
            mCardList[i]->SetVisible(true);
            // The awake list runs parallel to the card list but may be shorter; a card without an
            // entry there is taken as not needing awakening.
            const bool awake = i < row.card_is_awake.size() && row.card_is_awake[i] == 1;
            mCardList[i]->SetData(row.unlock_card[i], awake);
        } else {
            mCardList[i]->SetVisible(false);
        }
    }
}

void DateUnlockSectionView::OnClickBack(engine::GameObject* go) {
    HOTFIX_VOID(DateUnlockSectionView, OnClickBack, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

// Hands out borrowed pointers in slot order, hidden slots included; the view goes on owning them.
std::vector<DateUnlockSectionView::CardItem*> DateUnlockSectionView::CardList() {
    HOTFIX_FN(DateUnlockSectionView, CardList, 0);
    std::vector<CardItem*> out;
    for (const auto& card : mCardList) out.push_back(card.get());
    return out;
}

}  // namespace client
