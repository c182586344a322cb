/*
 * Shows one stage before it is played: requirements, character, stars, rewards and the buttons to
 * play or quick-finish it. Init takes the stage id, builds the requirement rows and paints the
 * rest through RefreshShowUI, which runs again when the tollgate model reports a record or reset.
 * Taps are checked against the tollgate data, may ask for a payment, and end in a request through
 * the message proxy; the answer comes back through TollgateModelRefresh while the view is enabled.
 * Tween, list and message box callbacks hold a weak pointer to mAlive or copies of the values they
 * need.
 */
#include "features/stage/StageEntryView.h"

#include <algorithm>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "config/tables/rows/PresentationTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "features/player/CardUtility.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/stage/QuickBattleUseItemMsgBoxReturn.h"
#include "features/stage/StageEntryModel.h"
#include "features/stage/StageEntry_UIRoot.h"
#include "features/stage/TollgateModel.h"
#include "features/stage/TollgateMsgProxy.h"
#include "features/stage/UIQuickBattleUseItemMsgBox.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

// Text ids of the entry view.
constexpr uint32_t kEntryTextQuickNTimes = 3;
constexpr uint32_t kEntryTextPlaysLeft = 5;
constexpr uint32_t kEntryTextStamina = 6;
constexpr uint32_t kEntryTextNoPlaysLeft = 35;
constexpr uint32_t kEntryTextOk = 49;
constexpr uint32_t kEntryTextItemCost = 158;
constexpr uint32_t kEntryTextUseItemStarTip = 160;
constexpr uint32_t kEntryTextUseItemMessage = 161;
constexpr uint32_t kEntryTextUseItemCancel = 162;
constexpr uint32_t kEntryTextUseItemConfirm = 163;
constexpr uint32_t kEntryTextCannotPay = 260;
constexpr uint32_t kEntryTextBuyBack = 337;
constexpr uint32_t kEntryTextNotCleared = 348;
constexpr uint32_t kEntryTextCleared = 349;
constexpr uint32_t kEntryTextPurchaseOffer = 414;
// The battle unit kinds of an EVENT row: a dish, a card attribute; kind 4 entries are skipped.
constexpr uint32_t kEntryUnitFood = 1;
constexpr uint32_t kEntryUnitAttribute = 2;
// Compared with the EVENT row's own event_type entry, while the two kinds above are compared with
// the event_type of the BATTLEUNIT row that the entry points to.
constexpr uint32_t kEntryEventSkipped = 4;
// The COLOR row behind a dish genre's label.
constexpr uint32_t kEntryGenreColor = 14;
// GLOBAL list: shop template type, shop item id and quantity of the offer when the item runs short.
constexpr uint32_t kEntryGlobalItemOffer = 107;
constexpr float kEntrySlideFrom = -2000;
constexpr float kEntrySlideSeconds = 0.5f;
// Given to the start and reset buttons, which share one handler; the quick-finish buttons are
// registered without an interval.
constexpr float kEntryTapInterval = 2;

// Puts args[0] in place of each {0}, args[1] in place of each {1} and so on: "{0}/{1}" with 3 and
// 5 becomes "3/5". The search resumes behind the inserted text, so an argument that contains its
// own placeholder cannot loop for ever. Placeholders without an argument stay in the text.
std::string StageEntryFormat(std::string text, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + args[i].size()))
            text.replace(at, key.size(), args[i]);
    }
    return text;
}

std::string StageEntryText(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

engine::GameObject* StageEntryFind(engine::GameObject* under, const char* name) {
    return engine::IsAlive(under) ? Global::GetGameObjectNoErrorLog(under, name) : nullptr;
}

// Counts the used slots of a DROP list whose unused slots are 0. The cell callback then reads that
// many slots from the front, so zeros have to come last: {1, 1, 0} gives two cells, while {1, 0,
// 1} would also give two and leave the third slot unread.
size_t StageEntryNonZero(const std::vector<uint32_t>& list) {
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](uint32_t v) { return v != 0; }));
}

// Parallel table lists may differ in length; a slot past the end reads as 0 instead of running off
// the list.
uint32_t StageEntryAt(const std::vector<uint32_t>& list, size_t i) { return i < list.size() ? list[i] : 0; }

// The stage is looked up again on each use instead of being kept, and callers test for null
// because the id may have no entry.
std::shared_ptr<SingleTollgateData> StageEntryStage(uint32_t stageId) {
    return ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot()->GetSingleTollgateClass(stageId);
}

TollgateDataRoot* StageEntryTree() { return ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot(); }

void StageEntryFillCell(engine::GameObject* cell, uint32_t type, uint32_t id, uint32_t num) {
    auto* node = cell ? cell->GetComponent<ItemNode>() : nullptr;
    if (!node) return;
    auto item = std::make_shared<tvrprotocol::PBItemDis>();
    item->category = type;
    item->id = id;
    item->num = num;
    node->SetPBItemDis(item);
    node->SetPrivilegeType(item->category, item->id, PrivilegeType::BattleCoin);
}

}  // namespace

// The shared pointer holds the address of this view. Callbacks keep a weak pointer to it and test
// both the lock and the stored address before they call in.
StageEntryView::StageEntryView() : mAlive(std::make_shared<StageEntryView*>(this)) { HOTFIX_CTOR(StageEntryView, 0); }

// Clears the address before the members are destroyed, so a callback that still manages to lock
// the pointer finds null and not a view being torn down.
StageEntryView::~StageEntryView() { *mAlive = nullptr; }

// The root and the handlers are set up on the first call only, while the stage id is read on each
// call. The parameter must hold exactly a uint32_t: an any made from the plain literal 5 holds an
// int, so the cast gives null and nothing is painted. An id of 0 is stored but not painted either.
void StageEntryView::Init(std::any param) {
    HOTFIX_VOID(StageEntryView, Init, 0, param);
    UIDialog::Init(param);
    if (!isInitData) {
        isInitData = true;
        mStageEntry_UIRoot = std::make_unique<StageEntry_UIRoot>(gameObject());
        RegisterEvent();
    }
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id) return;
    stageId = *id;
    if (stageId == 0) return;
    SetAttrData();
    // The panel slides in; its tap closes the view only once it is in place.
    if (engine::GameObject* panel = mStageEntry_UIRoot->GetStageEntry_UI_GameObjects()->fullScreenBg.get()) {
        engine::Ref<engine::Transform> t(panel->transform());
        // The resting position has to be read before the panel is moved aside, as it is the target
        // of the slide; y and z are kept.
        const engine::Vector3 laid = t->localPosition();
        t->SetLocalPosition({kEntrySlideFrom, laid.y, laid.z});
        std::weak_ptr<StageEntryView*> alive = mAlive;
        // The tween can outlast the panel, so both closures test the reference before they use it.
        engine::Tweens::Float([t]() { return t ? t->localPosition().x : 0.0f; },
                              [t](float x) {
                                  if (!t) return;
                                  engine::Vector3 p = t->localPosition();
                                  p.x = x;
                                  t->SetLocalPosition(p);
                              },
                              laid.x, kEntrySlideSeconds)
            ->OnComplete([alive] {
                if (auto p = alive.lock(); p && *p) (*p)->OnSlideInComplete();
            });
    }
    RefreshShowUI();
}

void StageEntryView::OnSlideInComplete() {
    HOTFIX_VOID(StageEntryView, OnSlideInComplete, 0);
    if (engine::GameObject* panel = mStageEntry_UIRoot->GetStageEntry_UI_GameObjects()->fullScreenBg.get())
        RegisterButtonClick(panel, DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject*) { CloseSelf(); }));
}

void StageEntryView::CloseSelf() {
    HOTFIX_VOID(StageEntryView, CloseSelf, 0);
    UIManager::GetInstance()->Close(GetWindowName());
}

void StageEntryView::RegisterEvent() {
    HOTFIX_VOID(StageEntryView, RegisterEvent, 0);
    StageEntry_UI_GameObjects* ui = mStageEntry_UIRoot->GetStageEntry_UI_GameObjects();
    if (ui->ButtonOnce)
        RegisterButtonClick(ui->ButtonOnce.get(), DelegateUtils::GameObjectDelegate::Method(this, &StageEntryView::OnButtonOnceCallBack));
    // Reset and start share a handler, which looks at the plays left when tapped to decide between
    // entering the stage and buying plays back.
    if (ui->ButtonReset)
        RegisterButtonClick(ui->ButtonReset.get(), DelegateUtils::GameObjectDelegate::Method(this, &StageEntryView::OnButtonStartCallBack),
                            kEntryTapInterval);
    if (ui->ButtonMultiple)
        RegisterButtonClick(ui->ButtonMultiple.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &StageEntryView::OnButtonMultipleCallBack));
    if (ui->ButtonStart)
        RegisterButtonClick(ui->ButtonStart.get(), DelegateUtils::GameObjectDelegate::Method(this, &StageEntryView::OnButtonStartCallBack),
                            kEntryTapInterval);
    if (NormalCircleList* list = mStageEntry_UIRoot->GetNormalCircleList_RewardNode()) {
        // The list stores these closures, so they hold the view weakly: the list does not keep it
        // alive, and a late refresh of a cell does nothing.
        std::weak_ptr<StageEntryView*> alive = mAlive;
        list->RegisterCellRefresh(NormalCircleList::ListCellCallback([alive](engine::GameObject* cell, int32_t index) {
            if (auto p = alive.lock(); p && *p) (*p)->OnRefreshRewardNodeListCellCallback(cell, index);
        }));
        list->RegisterInitListCellCallback(NormalCircleList::ListCellInitCallback([alive](engine::GameObject* cell) {
            if (auto p = alive.lock(); p && *p) (*p)->OnInitRewardNodeListCellCallback(cell);
        }));
    }
}

// Copies the template line beside the original and returns the copy inactive, so it is not seen
// before the caller has placed it. left and right receive the Property node of each half and may
// be used only when a row is returned. If either is missing, the copy is destroyed and the result
// is null.
engine::GameObject* StageEntryView::CloneRequirementRow(engine::GameObject* lineTemplate, engine::GameObject** left,
                                                        engine::GameObject** right) {
    HOTFIX_FN(StageEntryView, CloneRequirementRow, 0, lineTemplate, left, right);
    if (!engine::IsAlive(lineTemplate)) return nullptr;
    engine::GameObject* row = engine::Instantiate(lineTemplate, lineTemplate->transform()->parent(), false);
    row->SetActive(false);
    engine::GameObject* node1 = StageEntryFind(row, "ItemNode1");
    engine::GameObject* node2 = StageEntryFind(row, "ItemNode2");
    *left = StageEntryFind(node1, "Property");
    *right = StageEntryFind(node2, "Property");
    if (!*left || !*right) {
        engine::Destroy(row);
        return nullptr;
    }
    return row;
}

// The colour and tag rows are found through the displayed text itself, so the name passed in has
// to equal the colour name in the tables. Icon and background are set only when both rows exist;
// the label is written either way.
void StageEntryView::SetPropertySide(engine::GameObject* property, const std::string& name) {
    HOTFIX_VOID(StageEntryView, SetPropertySide, 0, property, name);
    TemplateManager* templates = TemplateManager::GetInstance();
    const tvrtemplate::COLOR* color = templates->GetColorByColorName(name);
    const tvrtemplate::TAG* tag = templates->GetTagByColorName(name);
    if (color && tag) {
        SetSprite(StageEntryFind(property, "Icon"), tag->tag_icon);
        SetSprite(StageEntryFind(property, "LabelBg"), color->color_bkg);
    }
    SetText(StageEntryFind(property, "Label"), name);
}

// Collects the stage's requirements into two flat lists, then turns each pair of entries into a
// row. It adds rows and removes none, so calling it from RefreshShowUI would add the same rows
// again at each repaint. An attri_info of 0 hides the whole section and leaves both lists empty.
void StageEntryView::SetAttrData() {
    HOTFIX_VOID(StageEntryView, SetAttrData, 0);
    feelingList.clear();
    foodList.clear();
    auto stage = StageEntryStage(stageId);
    if (!stage || !stage->GetTemplate()) return;
    StageEntry_UI_GameObjects* ui = mStageEntry_UIRoot->GetStageEntry_UI_GameObjects();
    const tvrtemplate::BATTLE* battle = stage->GetTemplate();
    if (battle->attri_info == 0) {
        SetActive(ui->RequirementNode.get(), false);
        return;
    }
    TemplateManager* templates = TemplateManager::GetInstance();
    if (const tvrtemplate::EVENT* event = templates->GetEventById(battle->event_id)) {
        for (size_t i = 0; i < event->event_value.size(); ++i) {
            // event_type and event_value are read side by side; an entry without a type reads as 0
            // and is not skipped.
            if (StageEntryAt(event->event_type, i) == kEntryEventSkipped) continue;
            const tvrtemplate::BATTLEUNIT* unit = templates->GetBattleUnitById(event->event_value[i]);
            if (!unit) continue;
            if (unit->event_type == kEntryUnitFood) {
                // The tag goes in first and the genre second. The row loop below relies on this:
                // it reads the tag at even positions and the genre at the odd position after it.
                foodList.push_back(unit->req_food_tag);
                foodList.push_back(unit->req_food_genre);
            } else if (unit->event_type == kEntryUnitAttribute) {
                feelingList.insert(feelingList.end(), unit->req_attributes.begin(), unit->req_attributes.end());
            }
        }
    }
    // Moves a finished row into its list. Going last among the siblings keeps rows in table order,
    // scale and position are reset under the new parent, and the row is shown only once that is
    // done.
    auto place = [](engine::GameObject* row, engine::GameObject* parent) {
        row->transform()->SetParent(parent->transform(), false);
        row->transform()->SetAsLastSibling();
        row->transform()->SetLocalScale({1, 1, 1});
        row->transform()->SetLocalPosition({0, 0, 0});
        row->SetActive(true);
    };
    if (!feelingList.empty()) {
        SetActive(ui->TitleBg1.get(), true);
        SetActive(ui->CardPropertyListLineNode.get(), false);
        // Rows hold pairs: an unpaired last entry is not shown.
        for (size_t i = 0; i + 1 < feelingList.size(); i += 2) {
            engine::GameObject* left = nullptr;
            engine::GameObject* right = nullptr;
            engine::GameObject* row = CloneRequirementRow(ui->CardPropertyListLineNode.get(), &left, &right);
            if (!row || !ui->CardPropertyList) continue;
            place(row, ui->CardPropertyList.get());
            SetPropertySide(left, CardUtility::GetCardAttributeText(static_cast<CardProperty>(feelingList[i])));
            SetPropertySide(right, CardUtility::GetCardAttributeText(static_cast<CardProperty>(feelingList[i + 1])));
        }
    }
    if (!foodList.empty()) {
        SetActive(ui->TitleBg2.get(), true);
        SetActive(ui->FoodPropertyListLineNode.get(), false);
        for (size_t i = 0; i + 1 < foodList.size(); i += 2) {
            const tvrtemplate::FOODGENRE* genre = templates->GetFoodGenreById(foodList[i + 1]);
            const tvrtemplate::FOODTAG* tag = templates->GetFoodTagById(foodList[i]);
            // Tested before the copy is made, so a pair with an unknown tag or genre leaves no row
            // behind.
            if (!genre || !tag) continue;
            engine::GameObject* left = nullptr;
            engine::GameObject* right = nullptr;
            engine::GameObject* row = CloneRequirementRow(ui->FoodPropertyListLineNode.get(), &left, &right);
            if (!row || !ui->FoodPropertyList) continue;
            const std::string tagName = StageEntryText(tag->txt_tag_name);
            const std::string genreName = StageEntryText(genre->txt_genre_name);
            sFoodTagItemHook(left);
            SetPropertySide(left, tagName);
            // The genre side does not go through SetPropertySide: its icon comes from the genre
            // row and its background from one fixed COLOR row, whatever the genre's name is.
            if (const tvrtemplate::COLOR* color = templates->GetCOlor(kEntryGenreColor)) {
                SetSprite(StageEntryFind(right, "Icon"), genre->type_icon);
                SetSprite(StageEntryFind(right, "LabelBg"), color->color_bkg);
            }
            SetText(StageEntryFind(right, "Label"), genreName);
            place(row, ui->FoodPropertyList.get());
        }
    }
    // Titles and lists follow the collected entries, so a title is hidden together with its empty
    // list. The section itself is shown even when both are empty.
    SetActive(ui->TitleBg1.get(), !feelingList.empty());
    SetActive(ui->CardPropertyList.get(), !feelingList.empty());
    SetActive(ui->TitleBg2.get(), !foodList.empty());
    SetActive(ui->FoodPropertyList.get(), !foodList.empty());
    SetActive(ui->RequirementNode.get(), true);
}

// Repaints everything that can change after a play or reset, and so can be called repeatedly.
// Without a DROP row the reward list is left as it was.
void StageEntryView::RefreshShowUI() {
    HOTFIX_VOID(StageEntryView, RefreshShowUI, 0);
    auto stage = StageEntryStage(stageId);
    if (!stage || !mStageEntry_UIRoot) return;
    StageEntry_UI_GameObjects* ui = mStageEntry_UIRoot->GetStageEntry_UI_GameObjects();
    if (const tvrtemplate::BATTLE* battle = stage->GetTemplate()) SetSprite(ui->bgImage.get(), battle->entry_bkg);
    SetCardData(stageId);
    SetButtonStatus(stageId);
    const bool complete = stage->IsAlreadySuccessComplete();
    SetText(ui->Title.get(), StageEntryText(complete ? kEntryTextCleared : kEntryTextNotCleared));
    if (const tvrtemplate::DROP* drop = stage->GetDROP()) {
        // The count has to agree with OnRefreshRewardNodeListCellCallback. With 2 first-time drops
        // and 3 extra ones, an uncleared stage gets 5 cells and a cleared one gets 3.
        size_t count = StageEntryNonZero(drop->drop_exb_type);
        if (!complete) count += StageEntryNonZero(drop->f_drop_type);
        mStageEntry_UIRoot->RefreshRewardNodeListByCellCount(static_cast<int32_t>(count));
    }
}

// Without a PEOPLE row nothing is touched, the stars and the name included. A table scale of 0
// stands for unset and is drawn at 1, since a scale of 0 would make the character vanish. Two
// stars light Star_1 and Star_2.
void StageEntryView::SetCardData(uint32_t stage) {
    HOTFIX_VOID(StageEntryView, SetCardData, 0, stage);
    auto data = StageEntryStage(stage);
    const tvrtemplate::PEOPLE* people = data ? data->GetPEOPLE() : nullptr;
    if (!people) return;
    StageEntry_UI_GameObjects* ui = mStageEntry_UIRoot->GetStageEntry_UI_GameObjects();
    if (engine::GameObject* character = ui->Character.get()) {
        SetSprite(character, data->GetIcon());
        if (auto* rect = dynamic_cast<engine::RectTransform*>(character->transform()))
            rect->SetAnchoredPosition({people->offset_x, people->offset_y});
        const float scale = people->offset_scale == 0 ? 1.0f : people->offset_scale;
        character->transform()->SetLocalScale({scale, scale, scale});
    }
    const uint32_t stars = data->GetStarCount();
    SetActive(ui->Star_1.get(), stars >= 1);
    SetActive(ui->Star_2.get(), stars >= 2);
    SetActive(ui->Star_3.get(), stars >= 3);
    SetText(ui->LevelName.get(), data->GetName());
}

// Derives each button from plays left, star count and the largest quick-finish count. A single
// quick finish needs a cleared stage with plays left. The multiple one needs plays left and a
// count above 1, since with 1 it would do the same as the single one.
void StageEntryView::SetButtonStatus(uint32_t stage) {
    HOTFIX_VOID(StageEntryView, SetButtonStatus, 0, stage);
    auto data = StageEntryStage(stage);
    if (!data) return;
    StageEntry_UI_GameObjects* ui = mStageEntry_UIRoot->GetStageEntry_UI_GameObjects();
    const uint32_t left = data->GetOverplusTimes();
    const uint32_t max = data->GteMaxQuickCompleteTimes();
    const uint32_t stars = data->GetStarCount();
    const uint32_t free = StageEntryTree()->GetFreeQuickBattleMinStar();
    const tvrtemplate::BATTLE* battle = data->GetTemplate();
    const uint32_t cost = battle && !battle->cost_item_num.empty() ? battle->cost_item_num.front() : 0;
    SetText(ui->DeductionText.get(), StageEntryFormat(StageEntryText(kEntryTextStamina), {std::to_string(cost)}));
    const bool once = data->IsAlreadySuccessComplete() && left != 0;
    const bool many = left != 0 && max > 1;
    SetActive(ui->ButtonOnce.get(), once);
    SetActive(ui->ButtonMultiple.get(), many);
    // A battle_times of 0 means there is no play limit to show, so the counter is hidden.
    const bool limited = battle && battle->battle_times != 0;
    SetActive(ui->Remaining.get(), limited);
    if (limited) SetText(ui->Remaining.get(), StageEntryFormat(StageEntryText(kEntryTextPlaysLeft), {std::to_string(left)}));
    SetText(ui->ButtonMultipleText.get(), StageEntryFormat(StageEntryText(kEntryTextQuickNTimes), {std::to_string(max)}));
    // Below the star minimum a quick finish is paid with an item, the same test QuickFinish makes.
    // With a minimum of 3, a stage at 2 stars shows the cost and one at 3 stars does not.
    const bool costly = stars < free;
    if (costly) {
        SetText(ui->DeductionQuickFinishOnceText.get(), StageEntryFormat(StageEntryText(kEntryTextItemCost), {"1"}));
        SetText(ui->DeductionQuickFinishManyTimesText.get(), StageEntryFormat(StageEntryText(kEntryTextItemCost), {std::to_string(max)}));
    }
    SetActive(ui->DeductionQuickFinishOnce.get(), costly && once);
    SetActive(ui->DeductionQuickFinishManyTimes.get(), costly && many);
    const bool canReset = data->IsCanResetTimes();
    // The two conditions are opposites, so one of the two buttons is shown at any time. With no
    // plays left and no reset allowed, start stays visible and its handler explains why it cannot
    // begin.
    SetActive(ui->ButtonReset.get(), left == 0 && canReset);
    SetActive(ui->ButtonStart.get(), left != 0 || !canReset);
}

// Cell order is first-time drops, then extra drops; once the stage is cleared only the extra ones
// remain. On an uncleared stage with n = 2 first-time drops, cell 1 shows first-time slot 1 and
// cell 3 shows extra slot 3 - 2 = 1. An index past the last drop leaves the cell as it was.
void StageEntryView::OnRefreshRewardNodeListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(StageEntryView, OnRefreshRewardNodeListCellCallback, 0, cell, index);
    auto stage = StageEntryStage(stageId);
    if (!stage || !cell) return;
    engine::GameObject* mark = nullptr;
    if (engine::Transform* t = cell->transform()->Find("FirstTime")) mark = t->gameObject();
    const tvrtemplate::DROP* drop = stage->GetDROP();
    if (index < 0 || !drop) return;
    const size_t k = static_cast<size_t>(index);
    if (stage->IsAlreadySuccessComplete()) {
        if (StageEntryNonZero(drop->drop_exb_type) <= k) return;
        StageEntryFillCell(cell, StageEntryAt(drop->drop_exb_type, k), StageEntryAt(drop->drop_exb_id, k), StageEntryAt(drop->drop_exb_num, k));
        if (mark) mark->SetActive(false);
        return;
    }
    const size_t n = StageEntryNonZero(drop->f_drop_type);
    if (k < n) {
        StageEntryFillCell(cell, StageEntryAt(drop->f_drop_type, k), StageEntryAt(drop->f_drop_id, k), StageEntryAt(drop->f_drop_num, k));
        // The mark is switched both on and off by this callback, because the same cell may show an
        // extra drop at a later refresh.
        if (mark) {
            mark->SetActive(true);
            mark->transform()->SetAsLastSibling();
        }
    } else if (StageEntryNonZero(drop->drop_exb_type) > k - n) {
        StageEntryFillCell(cell, StageEntryAt(drop->drop_exb_type, k - n), StageEntryAt(drop->drop_exb_id, k - n),
                           StageEntryAt(drop->drop_exb_num, k - n));
        if (mark) mark->SetActive(false);
    }
}

void StageEntryView::OnInitRewardNodeListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(StageEntryView, OnInitRewardNodeListCellCallback, 0, cell);
}

// Has three outcomes. With plays left it checks the entry conditions for one run and sends the
// request; the view stays open until the acknowledgement closes it. With none left it either shows
// a tip, when no reset is allowed, or asks whether to pay for one.
void StageEntryView::OnButtonStartCallBack(engine::GameObject* go) {
    HOTFIX_VOID(StageEntryView, OnButtonStartCallBack, 0, go);
    auto stage = StageEntryStage(stageId);
    if (!stage) return;
    if (stage->GetOverplusTimes() != 0) {
        if (StageEntryTree()->CheckEnterTollgateCondition(stageId, 1, true))
            MsgProxyManager::GetRequired<TollgateMsgProxy>()->SendPBTollgateRequest(stageId);
        return;
    }
    if (!stage->IsCanResetTimes()) {
        BubbleTipsModel::Show(StageEntryText(kEntryTextNoPlaysLeft), {});
        return;
    }
    TemplateManager* templates = TemplateManager::GetInstance();
    auto price = ItemDataManager::GetInstance()->GetItem(templates->GetGlobalValueUint(Constant::STAGE_GLOBAL_battle_reset_cost_type),
                                                         templates->GetGlobalValueUint(Constant::STAGE_GLOBAL_battle_reset_cost_id), 0);
    const std::string amount = std::to_string(templates->GetGlobalValueUint(Constant::STAGE_GLOBAL_battle_reset_cost_amount));
    // If the item or its name is unknown, the question shows the amount alone.
    const std::string name = price && price->NameKey != 0 ? StageEntryText(price->NameKey) : std::string();
    // The answer may come after this view is gone, so the delegate copies the id and does not use
    // the view.
    const uint32_t id = stageId;
    MsgBoxView::Show(StageEntryFormat(StageEntryText(kEntryTextBuyBack), {amount + name}), DelegateUtils::BoolDelegate([id](bool yes) {
                         if (yes) MsgProxyManager::GetRequired<TollgateMsgProxy>()->SendPBTollgateReset(id);
                     }),
                     true, "", "");
}

void StageEntryView::OnButtonOnceCallBack(engine::GameObject* go) {
    HOTFIX_VOID(StageEntryView, OnButtonOnceCallBack, 0, go);
    QuickFinish(1);
}

// The count is read again at the tap, so it may differ from the number painted on the button.
void StageEntryView::OnButtonMultipleCallBack(engine::GameObject* go) {
    HOTFIX_VOID(StageEntryView, OnButtonMultipleCallBack, 0, go);
    auto stage = StageEntryStage(stageId);
    QuickFinish(stage ? stage->GteMaxQuickCompleteTimes() : 0);
}

// Both quick-finish buttons end here. Once the conditions hold, a stage with enough stars sends
// the request at once and uses no item. Below that the item is needed: a stored preference of -1
// shows the question first, and any other value goes straight to the payment check.
void StageEntryView::QuickFinish(uint32_t runs) {
    HOTFIX_VOID(StageEntryView, QuickFinish, 0, runs);
    TollgateDataRoot* tree = StageEntryTree();
    if (!tree->CheckQuickCompleteCondition(stageId, runs, true)) return;
    auto stage = StageEntryStage(stageId);
    if (!stage) return;
    if (stage->GetStarCount() >= tree->GetFreeQuickBattleMinStar()) {
        MsgProxyManager::GetRequired<TollgateMsgProxy>()->SendPBQuickBattleREQ(stageId, runs);
        return;
    }
    if (ModelManager::GetRequired<UserPrefsModel>()->FirstBattleQuickFinishUseItemTips() == -1)
        ShowUseItemTips(runs);
    else
        MsgBoxButtonBack(true, runs);
}

void StageEntryView::ShowUseItemTips(uint32_t runs) {
    HOTFIX_VOID(StageEntryView, ShowUseItemTips, 0, runs);
    std::weak_ptr<StageEntryView*> alive = mAlive;
    UIQuickBattleUseItemMsgBox::Show(GetTextFromLanguage(kEntryTextUseItemMessage),
                                     UIQuickBattleUseItemMsgBox::ResultDelegate([alive, runs](std::shared_ptr<QuickBattleUseItemMsgBoxReturn> answer) {
                                         if (auto p = alive.lock(); p && *p) (*p)->MsgBoxButtonBackPrefs(std::move(answer), runs);
                                     }),
                                     true, GetTextFromLanguage(kEntryTextUseItemConfirm), GetTextFromLanguage(kEntryTextUseItemCancel),
                                     GetTextFromLanguage(kEntryTextUseItemStarTip));
}

// Acts only on a confirmed answer; otherwise nothing is sent and the preference stays. A ticked
// toggle stores 1, which makes later calls of QuickFinish skip the question, while -1 keeps it
// coming.
void StageEntryView::MsgBoxButtonBackPrefs(std::shared_ptr<QuickBattleUseItemMsgBoxReturn> answer, uint32_t runs) {
    HOTFIX_VOID(StageEntryView, MsgBoxButtonBackPrefs, 0, answer, runs);
    if (!answer || !answer->Operation) return;
    ModelManager::GetRequired<UserPrefsModel>()->SetFirstBattleQuickFinishUseItemTips(answer->ToggleState ? 1 : -1);
    MsgBoxButtonBack(true, runs);
}

// Checks that the bag covers runs times the cost of one run. For 10 runs at 2 each, 20 items are
// enough, while 19 lead to the purchase offer. An item missing from the bag counts as short. The
// amount is only compared here and not taken off.
void StageEntryView::MsgBoxButtonBack(bool confirmed, uint32_t runs) {
    HOTFIX_VOID(StageEntryView, MsgBoxButtonBack, 0, confirmed, runs);
    if (!confirmed) return;
    TemplateManager* templates = TemplateManager::GetInstance();
    const uint32_t type = templates->GetGlobalValueUint(Constant::STAGE_GLOBAL_battle_cost_type);
    const uint32_t id = templates->GetGlobalValueUint(Constant::STAGE_GLOBAL_battle_cost_id);
    const uint32_t per = templates->GetGlobalValueUint(Constant::STAGE_GLOBAL_battle_cost_amount);
    auto item = ModelManager::GetRequired<UserDataModel>()->GetPBItem(type, id);
    // In 64 bits: a large per-run amount must not wrap round to a cost the bag covers.
    if (!item || item->num < static_cast<uint64_t>(runs) * per) {
        ShowItemNotEnoughTips();
        return;
    }
    MsgProxyManager::GetRequired<TollgateMsgProxy>()->SendPBQuickBattleREQ(stageId, runs);
}

// Offers to buy the missing item. The global list must have exactly three entries, and the shop
// must know the item; if either fails, no box appears. In the message {0} is the price and {1} the
// number of items received.
void StageEntryView::ShowItemNotEnoughTips() {
    HOTFIX_VOID(StageEntryView, ShowItemNotEnoughTips, 0);
    const std::vector<uint32_t> offer = TemplateManager::GetInstance()->GetGlobalValueUintList(kEntryGlobalItemOffer);
    if (offer.size() != 3) return;
    std::optional<ShopOffer> item = sShopOfferHook(offer[0], offer[1]);
    if (!item) return;
    const std::string message = StageEntryFormat(GetTextFromLanguage(kEntryTextPurchaseOffer),
                                                 {std::to_string(item->priceCount), std::to_string(item->itemCount)});
    // Offer and item are captured by value, since the box is answered after this method has
    // returned and its locals are gone.
    MsgBoxView::Show(message, DelegateUtils::BoolDelegate([offer, item](bool yes) {
                         if (!yes) return;
                         // An offer without a canBuy function is treated like one the player
                         // cannot afford. The quantity tested is the same offer[2] that is then
                         // bought.
                         if (item->canBuy && item->canBuy(offer[2])) {
                             sShopBuyHook(offer[0], offer[1], offer[2], 1);
                             return;
                         }
                         MsgBoxOkView::Show(StageEntryFormat(StageEntryText(kEntryTextCannotPay), {StageEntryText(item->costName)}), {}, true,
                                            kEntryTextOk);
                     }),
                     true, "", "");
}

// Table texts spell a line break as two characters, a backslash and the letter n; each such pair
// becomes one real newline. The search goes on one character later because the replacement is one
// character long.
std::string StageEntryView::GetTextFromLanguage(uint32_t textId) {
    HOTFIX_FN(StageEntryView, GetTextFromLanguage, 0, textId);
    std::string text = StageEntryText(textId);
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

// Reacts to what the tollgate model announces. An accepted stage request closes the view, record
// and reset messages repaint it, and a quick battle result opens the sweep view without repainting
// this one.
void StageEntryView::TollgateModelRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(StageEntryView, TollgateModelRefresh, 0, kind, param);
    switch (static_cast<TollgateModelType>(kind)) {
    case TollgateModelType::PBTollgateRequestACK:
        CloseSelf();
        break;
    case TollgateModelType::PBTollgateRecordACK:
    case TollgateModelType::PBTollgateRecordModifyNOTIFY:
    case TollgateModelType::PBTollgateResetACK:
        RefreshShowUI();
        break;
    case TollgateModelType::PBQuickBattleACK:
        // The parameter must hold a shared pointer to the acknowledgement; another type or a null
        // pointer opens nothing.
        if (const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBQuickBattleACK>>(&param); ack && *ack)
            UIManager::GetInstance()->Show(SWEEP_VIEW_NAME, std::any(*ack));
        break;
    default:
        break;
    }
}

void StageEntryView::StageEntryModelRefresh(int32_t kind, std::any param) {
    HOTFIX_VOID(StageEntryView, StageEntryModelRefresh, 0, kind, param);
}

// This and the helpers below pass over dead nodes, so callers can hand in layout nodes without
// testing them first.
void StageEntryView::SetText(engine::GameObject* node, const std::string& text) {
    HOTFIX_VOID(StageEntryView, SetText, 0, node, text);
    if (engine::IsAlive(node)) SetItemText(node, text);
}

void StageEntryView::SetText(engine::GameObject* node, uint32_t textId) {
    HOTFIX_VOID(StageEntryView, SetText, 1, node, textId);
    if (engine::IsAlive(node)) SetItemText(node, StageEntryText(textId));
}

void StageEntryView::SetSprite(engine::GameObject* node, uint32_t pictureId) {
    HOTFIX_VOID(StageEntryView, SetSprite, 0, node, pictureId);
    if (engine::IsAlive(node)) LoadAndSetImage(static_cast<int32_t>(pictureId), {}, node, false);
}

void StageEntryView::SetSprite(engine::GameObject* node, int32_t pictureId) {
    HOTFIX_VOID(StageEntryView, SetSprite, 1, node, pictureId);
    if (engine::IsAlive(node)) LoadAndSetImage(pictureId, {}, node, false);
}

void StageEntryView::SetActive(engine::GameObject* node, bool show) {
    HOTFIX_VOID(StageEntryView, SetActive, 0, node, show);
    if (engine::IsAlive(node)) node->SetActive(show);
}

uint32_t StageEntryView::GetStageId() {
    HOTFIX_FN(StageEntryView, GetStageId, 0);
    return stageId;
}

// Returns the member itself, so the contents change at the next SetAttrData.
const std::vector<uint32_t>& StageEntryView::GetFeelingList() {
    HOTFIX_FN(StageEntryView, GetFeelingList, 0);
    return feelingList;
}

// A flat list of pairs, tag id then genre id, so its size is even and entry 2k + 1 belongs to
// entry 2k.
const std::vector<uint32_t>& StageEntryView::GetFoodList() {
    HOTFIX_FN(StageEntryView, GetFoodList, 0);
    return foodList;
}

// Subscribes to both models under this view's GUID, the key OnDisable uses to unsubscribe.
// Messages that arrive while the view is disabled are missed and not repeated here.
void StageEntryView::OnEnable() {
    HOTFIX_VOID(StageEntryView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<StageEntryModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &StageEntryView::StageEntryModelRefresh));
    ModelManager::GetRequired<TollgateModel>()->AddDelegate(GetGUID(),
                                                            ModelUtils::TypeDelegate::Method(this, &StageEntryView::TollgateModelRefresh));
}

void StageEntryView::OnDisable() {
    HOTFIX_VOID(StageEntryView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<StageEntryModel>()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<TollgateModel>()->RemoveDelegate(GetGUID());
}

void StageEntryView::Update() {
    HOTFIX_VOID(StageEntryView, Update, 0);
    UIDialog::Update();
}

HOTFIX_EXPOSE(StageEntryView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, BaseProxy_Update, stageId, isInitData);

}  // namespace client
