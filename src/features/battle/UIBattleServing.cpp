/*
 * Runs the screen on which the player serves a food or a card for one battle event. Init reads the
 * unit id from the open parameter, and SetData sets the customer's look and creates the helper for
 * the event type, BattleServingFood or BattleServingCard. The customer's story talk comes first
 * with the controls hidden, and its end callback shows them. Score updates move the counters,
 * whose text OnPlayerSelected later reads back to choose the customer's comment. When that comment
 * ends, FinishComment unlocks the screen and runs the close callbacks. While isServing is set,
 * taps are ignored.
 */
#include "features/battle/UIBattleServing.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PresentationTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/SimpleStateMachine.h"
#include "core/SoundUtil.h"
#include "core/global/Global.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/battle/BattleServingBase.h"
#include "features/battle/BattleServingCard.h"
#include "features/battle/BattleServingFood.h"
#include "features/battle/BattleServingModule.h"
#include "features/battle/BattleServingPlateItem.h"
#include "features/battle/BattleServingPropertyItem.h"
#include "features/battle/BattleServingSliderStar.h"
#include "features/battle/BattleServingTalks.h"
#include "features/battle/CoffeeShopBattleData.h"
#include "features/battle/CoffeeShopBattleModule.h"
#include "features/battle/CoffeeShopBattleStates.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/tutorial/TutorialModel.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxView.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Toggle.h"

namespace client {

namespace {

// Reads the leading decimal digits of a label, which makes the label itself the store of the
// score. "120" gives 120; an empty text, one that starts with another character or a number too
// large for 32 bits leaves the 0 set beforehand. A text must therefore begin with the number,
// without a prefix.
uint32_t ServingTextNumber(engine::GameObject* go) {
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    if (!text) return 0;
    const std::string& s = text->text();
    uint32_t value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

std::string ServingText(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

void ServingShow(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

}  // namespace

UIBattleServing::UIBattleServing() { HOTFIX_CTOR(UIBattleServing, 0); }

// Defined here because the unique_ptr members need the full types of the helpers to delete them,
// and this is where their headers are included.
UIBattleServing::~UIBattleServing() = default;

// The view keeps ownership of the item. The result is null when Awake found no Position_1 node.
BattleServingPlateItem* UIBattleServing::GetPlateItem() {
    HOTFIX_FN(UIBattleServing, GetPlateItem, 0);
    return plateItem.get();
}

// The pointer is good until the next SetData, which destroys the helper and makes a new one, so
// callers should ask again and not store it. It is null before the first SetData and after one
// that met an unknown event type.
BattleServingBase* UIBattleServing::GetBattleServingBase() {
    HOTFIX_FN(UIBattleServing, GetBattleServingBase, 0);
    return battleServingBase.get();
}

NormalCircleList* UIBattleServing::GetNormalCircleListFood() {
    HOTFIX_FN(UIBattleServing, GetNormalCircleListFood, 0);
    return normalCircleListFood.get();
}

NormalCircleList* UIBattleServing::GetNormalCircleListCard() {
    HOTFIX_FN(UIBattleServing, GetNormalCircleListCard, 0);
    return normalCircleListCard.get();
}

// Replaces the row of attribute toggles with clones of the hidden template, placed under the
// template's parent. The old items are told to clean up before the list drops them. The index in
// each clone's name is what SetReqAttributesTrue searches for, so two attributes give
// PropertyItem_0 and PropertyItem_1.
void UIBattleServing::SetReqAttributes(uint32_t eventType, const std::vector<uint32_t>& reqAttributes) {
    HOTFIX_VOID(UIBattleServing, SetReqAttributes, 0, eventType, reqAttributes);
    for (auto& item : propertyItemList) item->Destory();
    propertyItemList.clear();
    if (!toggle) return;
    engine::Transform* holder = toggle->transform()->parent();
    for (size_t i = 0; i < reqAttributes.size(); ++i) {
        engine::GameObject* clone = engine::Instantiate(toggle.get(), holder, false);
        if (!clone) continue;
        auto item = std::make_unique<BattleServingPropertyItem>(clone);
        // The item gets its data and its callback while the clone is still inactive, so the toggle
        // is not shown before it is filled in.
        item->SetData(eventType, reqAttributes[i], DelegateUtils::Int2Delegate::Method(this, &UIBattleServing::OnToggleValueChanged));
        clone->SetName("PropertyItem_" + std::to_string(i));
        clone->SetActive(true);
        propertyItemList.push_back(std::move(item));
    }
}

// Switches toggles on by position and not by attribute value: a list of two entries turns on
// PropertyItem_0 and PropertyItem_1, whatever the entries are. It needs the clones that
// SetReqAttributes made, and an index without a clone is passed over.
void UIBattleServing::SetReqAttributesTrue(const std::vector<uint32_t>& reqAttributes) {
    HOTFIX_VOID(UIBattleServing, SetReqAttributesTrue, 0, reqAttributes);
    if (!toggle) return;
    engine::Transform* holder = toggle->transform()->parent();
    for (size_t i = 0; i < reqAttributes.size(); ++i) {
        engine::Transform* found = holder ? GameActor::FindChildTransform(holder, "PropertyItem_" + std::to_string(i)) : nullptr;
        if (auto* t = found ? found->gameObject()->GetComponent<engine::Toggle>() : nullptr) t->SetIsOn(true);
    }
}

// The toggles belong to the view but their meaning depends on the event type, so the change is
// passed to the current helper. Without a helper it is dropped.
void UIBattleServing::OnToggleValueChanged(int32_t isOn, int32_t attribute) {
    HOTFIX_VOID(UIBattleServing, OnToggleValueChanged, 0, isOn, attribute);
    if (battleServingBase) battleServingBase->OnToggleValueChanged(isOn, attribute);
}

// Shows the score meter in the talk area, with the data packed under the keys of the meter type. A
// name id of 0 stands in when no unit is set, and isAutoHide is false, so the caller has
// HideCurrentTalk to remove the meter.
void UIBattleServing::SetTalkSlider(uint32_t scoreTextId, uint32_t scoreNum, const std::vector<uint32_t>& thresholdValus) {
    HOTFIX_VOID(UIBattleServing, SetTalkSlider, 0, scoreTextId, scoreNum, thresholdValus);
    if (!battleServingTalks) return;
    auto bag = std::make_shared<Bundle>();
    bag->SetValue("type", BattleServingTalks::kTypeMeter);
    bag->SetValue("scoreTextId", scoreTextId);
    bag->SetValue("nameId", battleUnit ? battleUnit->txt_customer_name : 0u);
    bag->SetValue("scoreNum", scoreNum);
    bag->SetValue("thresholdValus", thresholdValus);
    bag->SetValue("isAutoHide", false);
    battleServingTalks->SetData(bag);
}

void UIBattleServing::HideCurrentTalk() {
    HOTFIX_VOID(UIBattleServing, HideCurrentTalk, 0);
    if (BattleServingTalkBase* current = battleServingTalks ? battleServingTalks->GetCurrentBattleServingTalk() : nullptr)
        current->SetActive(false);
}

BattleServingTalks* UIBattleServing::GetBattleServingTalks() {
    HOTFIX_FN(UIBattleServing, GetBattleServingTalks, 0);
    return battleServingTalks.get();
}

// A food event can be confirmed once the plate holds a dish whose record has a nonzero fGroupId;
// an empty plate or a dish without a record turns the button off. A card event has no such
// condition.
void UIBattleServing::UpdateConfirmButtonState() {
    HOTFIX_VOID(UIBattleServing, UpdateConfirmButtonState, 0);
    if (!battleUnit) return;
    if (battleUnit->event_type == CoffeeShopBattleConfig::EventType::FOOD) {
        std::shared_ptr<CoffeeBuildFoodData> dish = plateItem ? plateItem->GetCoffeeBuildFoodData() : nullptr;
        std::shared_ptr<tvrprotocol::PBCafeFood> record = dish ? dish->GetPBCafeFood() : nullptr;
        SetOkButtonState(record && record->fGroupId != 0);
    } else if (battleUnit->event_type == CoffeeShopBattleConfig::EventType::CARD) {
        SetOkButtonState(true);
    }
}

// Collects the nodes, registers the listeners and builds the helpers that last as long as the
// view: the talks, the star slider and the plate item. The event helper is missing here because
// its kind is known only once SetData has read the unit.
void UIBattleServing::Awake() {
    HOTFIX_VOID(UIBattleServing, Awake, 0);
    UIDialog::Awake();
    // The screen's own background, a child of its root: the card and food cells' labels have
    // backgrounds of that name too.
    engine::Transform* background = gameObject()->transform()->Find("Bg");
    bg = background ? background->gameObject() : nullptr;
    guestImage = GetItem("GuestImage");
    backButton = GetItem("BackButton");
    plateNode = GetItem("PlateNode");
    requireNode = GetItem("RequireNode");
    cardListBg = GetItem("CardListBg");
    cardListBgFood = GetItem("CardListBgFood");
    // Both lists have a child named Button, so each is searched for under its own list. The two
    // list nodes must have been looked up before this.
    foodOkButton = GetItem(cardListBgFood.get(), "Button");
    cardOkButton = GetItem(cardListBg.get(), "Button");
    scoreCardNode = GetItem("ScoreCardNode");
    scoreCard = GetItem("ScoreCard");
    scoreCardAdd = GetItem("ScoreCardAdd");
    scoreFoodNode = GetItem("ScoreFoodNode");
    scoreFood = GetItem("ScoreFood");
    scoreFoodAdd = GetItem("ScoreFoodAdd");
    foodSlider = GetItem("FoodSlider");
    fX_UI_xinman_01 = GetItem(foodSlider.get(), "FX_UI_xinman_01");
    toggle = GetItem("Toggle");
    sliderAll = GetItem("SliderAll");
    roleModel = GetItem("RoleModel");
    position_1 = GetItem("Position_1");
    if (engine::GameObject* food = GetItem("ScrollViewListFood")) normalCircleListFood = food->GetComponent<NormalCircleList>();
    if (engine::GameObject* card = GetItem("ScrollViewListCard")) normalCircleListCard = card->GetComponent<NormalCircleList>();
    auto click = DelegateUtils::GameObjectDelegate::Method(this, &UIBattleServing::OnButtonClick);
    for (engine::GameObject* go : {bg.get(), backButton.get(), foodOkButton.get(), cardOkButton.get()})
        if (go) RegisterButtonClick(go, click);
    if (foodSlider) RegisterSliderValueChanged(foodSlider.get(), DelegateUtils::FloatDelegate::Method(this, &UIBattleServing::OnSliderValueChange));
    // Holds the nodes that are hidden while the customer talks. The food or card list joins later
    // in SetData, when the event type is known.
    hideObjectList.clear();
    for (engine::GameObject* go : {plateNode.get(), requireNode.get()})
        if (go) hideObjectList.emplace_back(go);
    isServing = false;
    // The toggle is a template for cloning, so it stays hidden itself; SetReqAttributes activates
    // the clones.
    ServingShow(toggle.get(), false);
    talks = GetItem("Talks");
    if (talks) battleServingTalks = std::make_unique<BattleServingTalks>(talks.get(), this);
    if (sliderAll) battleServingSliderStar = std::make_unique<BattleServingSliderStar>(sliderAll.get(), this);
    if (position_1) plateItem = std::make_unique<BattleServingPlateItem>(position_1.get(), this, 0);
}

// Adds the item template, the unit's background and the battle's music to the base list. The unit
// comes from the open parameter and not from battleUnit, which is set only later in SetData.
std::vector<LoadAssetDesc> UIBattleServing::GetPreloadList(std::any param) {
    HOTFIX_FN(UIBattleServing, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list = UIDialog::GetPreloadList(param);
    list.emplace_back(kServingItemAsset, engine::AssetKind::Template);
    auto* open = std::any_cast<std::shared_ptr<BattleViewInitParam>>(&param);
    // The pointer form of any_cast gives null unless initParam holds exactly a uint32_t; a plain
    // int would not match, and the background would then be left out.
    const uint32_t* unitId = open && *open ? std::any_cast<uint32_t>(&(*open)->initParam) : nullptr;
    if (unitId)
        if (const tvrtemplate::BATTLEUNIT* unit = TemplateManager::GetInstance()->GetBattleUnitById(*unitId); unit && unit->bg_pic)
            list.emplace_back(static_cast<int32_t>(unit->bg_pic), engine::AssetKind::Sprite);
    auto data = ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData();
    // A battle without music loads none.
    if (data && data->GetSound())
        if (const int32_t sound = SoundUtil::GetSoundAssetID(data->GetSound()); sound > 0)
            list.emplace_back(sound, engine::AssetKind::AudioClip);
    return list;
}

// Brings a new or reopened screen to its start before SetData fills it. The counters, the plate
// and the star slider are reset first, because SetData may go on to the talk and its callback,
// which already work with them.
void UIBattleServing::Init(std::any param) {
    HOTFIX_VOID(UIBattleServing, Init, 0, param);
    UIDialog::Init(param);
    coffeeShopBattleData = ModelManager::GetRequired<CoffeeShopBattleModule>()->GetCoffeeShopBattleData();
    auto* open = std::any_cast<std::shared_ptr<BattleViewInitParam>>(&param);
    openParam = open ? *open : nullptr;
    const uint32_t* unitId = openParam ? std::any_cast<uint32_t>(&openParam->initParam) : nullptr;
    battleUnitId = unitId ? *unitId : 0;
    // Disabling drops the slider's listener; a reopened screen listens again.
    if (foodSlider) RegisterSliderValueChanged(foodSlider.get(), DelegateUtils::FloatDelegate::Method(this, &UIBattleServing::OnSliderValueChange));
    for (engine::GameObject* go : {scoreCard.get(), scoreCardAdd.get(), scoreFood.get(), scoreFoodAdd.get()})
        if (go) {
            // The running count has to stop before the text is set, or its next step would write
            // over the 0. The 0 matters beyond looks, since CountTo and OnPlayerSelected read
            // these labels as numbers.
            engine::Tweens::Kill(go);
            Global::SetItemText(go, "0");
        }
    ServingShow(scoreCardNode.get(), false);
    ServingShow(scoreFoodNode.get(), false);
    if (plateItem) {
        plateItem->SetData(nullptr);
        plateItem->SetCoffeeBuildFoodData(nullptr);
    }
    SetObjectHide(false);
    if (battleServingSliderStar) battleServingSliderStar->InitData(coffeeShopBattleData);
    SetData(battleUnitId);
}

void UIBattleServing::LoadDialogFinish() {
    HOTFIX_VOID(UIBattleServing, LoadDialogFinish, 0);
    UIDialog::LoadDialogFinish();
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    if (tutorial && tutorial->IsNewPlayer()) tutorial->SendMsgToTutorial(static_cast<TutorialMessageType>(kTutorialWarNewSection), std::any(), std::any());
}

void UIBattleServing::Close() {
    HOTFIX_VOID(UIBattleServing, Close, 0);
    UIDialog::Close();
}

// Works on a copy of the delegate, so the list being walked stays valid even if a callback closes
// this screen or opens it again with another parameter.
void UIBattleServing::CallCloseCallBack() {
    HOTFIX_VOID(UIBattleServing, CallCloseCallBack, 0);
    if (!openParam) return;
    const Delegate<void()> callback = openParam->closeCallBack;
    for (const auto& c : callback.callables())
        if (c.IsCallable()) c.fn();
}

// Sets the screen up for one battle unit: background, customer, event helper and then the talk. If
// the unit is not in the table or its event type is unknown, it logs the case and runs the close
// callbacks, so that the battle is not left waiting for this screen.
void UIBattleServing::SetData(uint32_t unitId) {
    HOTFIX_VOID(UIBattleServing, SetData, 0, unitId);
    TemplateManager* tables = TemplateManager::GetInstance();
    battleUnit = tables->GetBattleUnitById(unitId);
    if (!battleUnit) {
        Log::LogError("---------battleUnit == null---------------battleUnitId-- " + std::to_string(unitId));
        CallCloseCallBack();
        return;
    }
    if (bg && battleUnit->bg_pic) LoadAndSetImage(static_cast<int32_t>(battleUnit->bg_pic), {}, bg.get(), false);
    // if_live2d chooses the look: 0 shows the customer's picture and 1 the Live2D model. Any other
    // value, or a customer who is not in the table, leaves the look as it was.
    if (const tvrtemplate::PEOPLE* customer = tables->GetPeople(battleUnit->customer_id)) {
        // The customer starts with the middle look.
        if (battleUnit->if_live2d == 0) {
            SetExpressionBgImage(static_cast<int32_t>(customer->feels_good));
        } else if (battleUnit->if_live2d == 1) {
            if (const tvrtemplate::LIVE2D* model = tables->GetLive2DById(customer->live2d_id))
                SetExpressionBgModel(model->assetid, customer->l2d_good_motion, customer->l2d_good_expr);
        }
    }
    // Takes the list of the other event type out of hideObjectList. If it stayed there,
    // SetObjectHide(true) would show it again after the talk, next to the list in use.
    auto dropFromHide = [this](engine::GameObject* go) {
        std::erase_if(hideObjectList, [go](const engine::Ref<engine::GameObject>& r) { return r.raw() == go; });
    };
    // The old helper clears up before it is destroyed, and before the new one starts to work with
    // the same view.
    if (battleServingBase) {
        battleServingBase->Clear();
        battleServingBase.reset();
    }
    engine::GameObject* listRoot = nullptr;
    if (battleUnit->event_type == CoffeeShopBattleConfig::EventType::FOOD) {
        ServingShow(cardListBg.get(), false);
        dropFromHide(cardListBg.get());
        listRoot = cardListBgFood.get();
        if (listRoot) battleServingBase = std::make_unique<BattleServingFood>(listRoot, this);
    } else if (battleUnit->event_type == CoffeeShopBattleConfig::EventType::CARD) {
        ServingShow(cardListBgFood.get(), false);
        dropFromHide(cardListBgFood.get());
        listRoot = cardListBg.get();
        if (listRoot) battleServingBase = std::make_unique<BattleServingCard>(listRoot, this);
    } else {
        Log::LogError("-----Unknow event typd-------");
        CallCloseCallBack();
        return;
    }
    // Two events of the same type in a row find their list already entered, so it is added only
    // when absent; otherwise the entries would grow with each event.
    if (listRoot) {
        bool listed = false;
        for (const auto& r : hideObjectList) listed = listed || r.raw() == listRoot;
        if (!listed) hideObjectList.emplace_back(listRoot);
    }
    if (battleServingBase) battleServingBase->SetData(battleUnit);
    // The talk must be started last. Without a talk area SetCustomerTalk calls its end callback at
    // once, and that callback needs the helper with its data and shows the nodes again; hiding
    // them after it would leave the screen without controls.
    SetObjectHide(false);
    SetCustomerTalk();
}

// The argument is the new active state, so false hides the nodes and true shows them.
void UIBattleServing::SetObjectHide(bool isActive) {
    HOTFIX_VOID(UIBattleServing, SetObjectHide, 0, isActive);
    for (const auto& go : hideObjectList)
        if (go) go->SetActive(isActive);
}

// Plays the unit's story lines and hands over OnCustomerTalkCallBack for their end. When there is
// nothing to play them on, the callback is run directly, or the controls would stay hidden.
void UIBattleServing::SetCustomerTalk() {
    HOTFIX_VOID(UIBattleServing, SetCustomerTalk, 0);
    if (!battleServingTalks || !battleUnit) {
        OnCustomerTalkCallBack();
        return;
    }
    auto bag = std::make_shared<Bundle>();
    bag->SetValue("type", BattleServingTalks::kTypeStory);
    bag->SetValue("storyGroupId", battleUnit->battle_story_ids);
    bag->SetValue("nameId", battleUnit->txt_customer_name);
    bag->SetValue("FinishCallBack", DelegateUtils::VoidDelegate::Method(this, &UIBattleServing::OnCustomerTalkCallBack));
    battleServingTalks->SetData(bag);
}

// The point from which the player can act: the helper is told first and then the hidden nodes
// appear. The tutorial message comes last, so that a new player is guided on a screen that already
// shows its controls.
void UIBattleServing::OnCustomerTalkCallBack() {
    HOTFIX_VOID(UIBattleServing, OnCustomerTalkCallBack, 0);
    if (battleServingBase) battleServingBase->OnCustomerTalkCallBack();
    SetObjectHide(true);
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    if (tutorial && tutorial->IsNewPlayer())
        tutorial->SendMsgToTutorial(static_cast<TutorialMessageType>(kTutorialWarChooseCardUIOK), std::any(), std::any());
}

const tvrtemplate::BATTLEUNIT* UIBattleServing::GetBattleUnit() {
    HOTFIX_FN(UIBattleServing, GetBattleUnit, 0);
    return battleUnit;
}

void UIBattleServing::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(UIBattleServing, OnButtonClick, 0, go);
    // While a serving is under way this stops the back button as well as the two confirm buttons.
    // The flag is set through SetIsServing and cleared in FinishComment.
    if (isServing || !go || go == bg.get()) return;
    if (go == foodOkButton.get() || go == cardOkButton.get()) {
        // The food button is turned off before the helper runs, so a quick second tap does not
        // hand in the dish twice. FinishComment turns the button on again for a food event.
        if (foodOkButton) Global::SetButtonInteractable(foodOkButton.get(), false);
        if (battleServingBase) battleServingBase->OnButtonClick(go);
        return;
    }
    if (go == backButton.get()) {
        Log::log("----backButton----------");
        MsgBoxView::Show(kLeaveConfirmText, DelegateUtils::BoolDelegate::Method(this, &UIBattleServing::OnLeaveAnswer), true, "", "");
    }
}

// Leaving goes through the battle's end state. isBack is set before GotoState, so the state
// already has it when it is entered. If there is no machine or the state is of another type, the
// flag is skipped and the change is still requested.
void UIBattleServing::OnLeaveAnswer(bool yes) {
    HOTFIX_VOID(UIBattleServing, OnLeaveAnswer, 0, yes);
    if (!yes) return;
    auto module = ModelManager::GetRequired<CoffeeShopBattleModule>();
    auto machine = module->GetStateMachine();
    if (auto end = std::dynamic_pointer_cast<CoffeeShopBattleStateEndBattle>(
            machine ? machine->GetState(CoffeeShopBattleStatesId::SetBattleEndBattle) : nullptr))
        end->isBack = true;
    module->GotoState(CoffeeShopBattleStatesId::SetBattleEndBattle);
    UIManager::GetInstance()->Close(UIPaths::UI_BATTLE_SERVING);
}

// Picks the button by the event type of the current unit, so it has no effect until SetData has
// found one.
void UIBattleServing::SetOkButtonState(bool state) {
    HOTFIX_VOID(UIBattleServing, SetOkButtonState, 0, state);
    if (!battleUnit) return;
    if (battleUnit->event_type == CoffeeShopBattleConfig::EventType::FOOD) {
        if (foodOkButton) Global::SetButtonInteractable(foodOkButton.get(), state);
    } else if (battleUnit->event_type == CoffeeShopBattleConfig::EventType::CARD) {
        if (cardOkButton) Global::SetButtonInteractable(cardOkButton.get(), true);
    }
}

// Counts a label from the number it shows now to the new score. A count from 40 to 100 that is
// interrupted at 70 goes on from 70, because the start is read from the text. The old tween is
// killed by its target, so the label must be set as the target of the new one as well.
void UIBattleServing::CountTo(engine::GameObject* counter, uint32_t scoreNum) {
    HOTFIX_VOID(UIBattleServing, CountTo, 0, counter, scoreNum);
    if (!counter) return;
    engine::Ref<engine::GameObject> ref = counter;
    engine::Tweens::Kill(counter);
    // Shared between the two lambdas, which still run after this method has returned.
    auto shown = std::make_shared<float>(static_cast<float>(ServingTextNumber(counter)));
    auto tween = engine::Tweens::Float([shown] { return *shown; },
                                       [ref, shown](float v) {
                                           *shown = v;
                                           // The float count rounds 2^32 - 1 up to 2^32: read back within the count.
                                           const double whole = std::min(std::floor(static_cast<double>(v) + 0.5), 4294967295.0);
                                           // Rounding to the nearest whole number shows 12.5 as
                                           // 13. The value is held between 0 and the largest
                                           // uint32_t before the cast, because converting a
                                           // floating value outside that range is undefined in
                                           // C++.
                                           if (ref) Global::SetItemText(ref.get(), std::to_string(static_cast<uint32_t>(std::max(whole, 0.0))));
                                       },
                                       static_cast<float>(scoreNum), kCountTime);
    tween->SetTarget(counter);
}

// Shows the score of one event type and hides the other's. The type argument decides and not the
// unit's event type; an unknown type changes nothing. For food the slider follows too, and its
// full mark is the third of exactly three thresholds.
void UIBattleServing::UpdateScore(uint32_t scoreNum, uint32_t addNum, uint32_t type) {
    HOTFIX_VOID(UIBattleServing, UpdateScore, 0, scoreNum, addNum, type);
    engine::GameObject* counter = nullptr;
    engine::GameObject* bonus = nullptr;
    uint32_t prefix = 0;
    if (type == CoffeeShopBattleConfig::EventType::FOOD) {
        ServingShow(scoreCardNode.get(), false);
        ServingShow(scoreFoodNode.get(), true);
        counter = scoreFood.get();
        bonus = scoreFoodAdd.get();
        prefix = kFoodBonusPrefixText;
        if (battleUnit && battleUnit->threshold_values.size() == 3) {
            const uint32_t full = battleUnit->threshold_values[2];
            // A full mark of 0 fills the slider.
            float p = full > 0 ? static_cast<float>(scoreNum) / static_cast<float>(full) : 1.0f;
            // With a full mark of 300 a score of 150 gives 0.5, while 450 gives 1.5 and is cut to
            // 1. The cut yields exactly 1.0f, the value that OnSliderValueChange compares with.
            SetSliderPercent(p > 1.0f ? 1.0f : p);
        } else {
            Log::LogError("-----数据不足----------");
        }
    } else if (type == CoffeeShopBattleConfig::EventType::CARD) {
        ServingShow(scoreCardNode.get(), true);
        ServingShow(scoreFoodNode.get(), false);
        counter = scoreCard.get();
        bonus = scoreCardAdd.get();
        prefix = kCardBonusPrefixText;
    } else {
        return;
    }
    CountTo(counter, scoreNum);
    // A bonus of 0 empties the label instead of showing "+0"; a bonus of 12 gives the prefix
    // followed by "+12".
    if (bonus) Global::SetItemText(bonus, addNum == 0 ? std::string() : ServingText(prefix) + "+" + std::to_string(addNum));
}

// Moves the slider from its present value, so a new score continues the movement instead of
// starting from 0. The earlier tween is killed first, or both would pull the slider to different
// ends.
void UIBattleServing::SetSliderPercent(float percent) {
    HOTFIX_VOID(UIBattleServing, SetSliderPercent, 0, percent);
    engine::Ref<engine::Slider> slider = foodSlider ? foodSlider->GetComponent<engine::Slider>() : nullptr;
    if (!slider) return;
    engine::Tweens::Kill(slider.get());
    auto tween = engine::Tweens::Float([slider] { return slider ? slider->value() : 0.0f; },
                                       [slider](float v) {
                                           if (slider) slider->SetValue(v);
                                       },
                                       percent, kCountTime);
    tween->SetTarget(slider.get());
}

// The full effect is shown at exactly 1 and hidden again as soon as the value is below it, so it
// also goes off when a later score lowers the slider.
void UIBattleServing::OnSliderValueChange(float value) {
    HOTFIX_VOID(UIBattleServing, OnSliderValueChange, 0, value);
    ServingShow(fX_UI_xinman_01.get(), value == 1.0f);
}

// Sorts a score into low (0), middle (1) or high (2). With thresholds of 100, 200 and 300 a score
// of 199 gives 0, 200 gives 1, 299 gives 1 and 300 gives 2; the first threshold plays no part.
// Without a unit or with another number of thresholds it gives -1, which the callers turn into an
// empty result.
int32_t UIBattleServing::ScoreBand(uint32_t scoreNum) {
    HOTFIX_FN(UIBattleServing, ScoreBand, 0, scoreNum);
    if (!battleUnit || battleUnit->threshold_values.size() != 3) return -1;
    if (scoreNum < battleUnit->threshold_values[1]) return 0;
    if (scoreNum < battleUnit->threshold_values[2]) return 1;
    return 2;
}

// The cases read battleUnit without a test of their own, because ScoreBand gives -1 when it is
// null. A text id of 0 means that no comment was found.
uint32_t UIBattleServing::GetScoreComment(uint32_t scoreNum) {
    HOTFIX_FN(UIBattleServing, GetScoreComment, 0, scoreNum);
    switch (ScoreBand(scoreNum)) {
        case 0: return battleUnit->txt_low_comment;
        case 1: return battleUnit->txt_mid_comment;
        case 2: return battleUnit->txt_high_comment;
        default: return 0;
    }
}

// Uses the same bands as the comment, so the face and the words agree. The pictures come from the
// battle data and the bands from the unit, so both are needed for a nonzero id.
uint32_t UIBattleServing::GetScoreExpressionImg(uint32_t scoreNum) {
    HOTFIX_FN(UIBattleServing, GetScoreExpressionImg, 0, scoreNum);
    if (!coffeeShopBattleData) return 0;
    switch (ScoreBand(scoreNum)) {
        case 0: return coffeeShopBattleData->GetCustomerLowExpression();
        case 1: return coffeeShopBattleData->GetCustomerMidExpression();
        case 2: return coffeeShopBattleData->GetCustomerHighExpression();
        default: return 0;
    }
}

// Gives the motion name first and the expression name second. Two empty names come back without a
// customer or a band, and OnModelRenderReady then starts neither.
std::pair<std::string, std::string> UIBattleServing::GetScoreMotionAndExpressionModel(uint32_t scoreNum) {
    HOTFIX_FN(UIBattleServing, GetScoreMotionAndExpressionModel, 0, scoreNum);
    const tvrtemplate::PEOPLE* customer = battleUnit ? TemplateManager::GetInstance()->GetPeople(battleUnit->customer_id) : nullptr;
    if (!customer) return {};
    switch (ScoreBand(scoreNum)) {
        case 0: return {customer->l2d_bad_motion, customer->l2d_bad_expr};
        case 1: return {customer->l2d_good_motion, customer->l2d_good_expr};
        case 2: return {customer->l2d_great_motion, customer->l2d_great_expr};
        default: return {};
    }
}

// Adds the player's own bonus to the score on the label and lets the customer comment on the sum.
// With thresholds of 100, 200 and 300 a label of 180 and a bonus of 30 give 210, so the middle
// comment is used although 180 alone would get the low one. An unknown type counts as a score of
// 0.
void UIBattleServing::OnPlayerSelected(uint32_t type) {
    HOTFIX_VOID(UIBattleServing, OnPlayerSelected, 0, type);
    auto serving = ModelManager::GetRequired<BattleServingModule>();
    uint32_t score = 0;
    if (type == CoffeeShopBattleConfig::EventType::FOOD) {
        score = ServingTextNumber(scoreFood.get()) + serving->CalculatePlayerCookingAdd();
    } else if (type == CoffeeShopBattleConfig::EventType::CARD) {
        // Hiding the node does not change the label's text, so the score can still be read on the
        // next line.
        ServingShow(scoreCardNode.get(), false);
        score = ServingTextNumber(scoreCard.get()) + serving->CalculatePlayerCardAdd();
    }
    SetCustomerCommentTalk(GetScoreComment(score));
}

// Shows the comment in the right-hand talk and hands over FinishComment for its end. Without a
// talk area it calls FinishComment itself, because isServing would otherwise stay set and the
// screen would take no more taps.
void UIBattleServing::SetCustomerCommentTalk(uint32_t comment) {
    HOTFIX_VOID(UIBattleServing, SetCustomerCommentTalk, 0, comment);
    if (!battleServingTalks) {
        FinishComment();
        return;
    }
    auto bag = std::make_shared<Bundle>();
    bag->SetValue("type", BattleServingTalks::kTypeRight);
    bag->SetValue("IsComment", true);
    bag->SetValue("comment", ServingText(comment));
    bag->SetValue("name", battleUnit ? ServingText(battleUnit->txt_customer_name) : std::string());
    bag->SetValue("FinishCallBack", DelegateUtils::VoidDelegate::Method(this, &UIBattleServing::FinishComment));
    battleServingTalks->SetData(bag);
}

// The screen is unlocked before the callbacks run. They may close it or open it for the next
// event, and unlocking afterwards would write over the state they have set.
void UIBattleServing::FinishComment() {
    HOTFIX_VOID(UIBattleServing, FinishComment, 0);
    SetOkButtonState(true);
    isServing = false;
    CallCloseCallBack();
}

// Hides both looks until the picture has loaded, so that an old picture or model is not seen with
// the new mood. The callback keeps its own Ref to the node and shows it only if there is a load
// operation and the node still exists.
void UIBattleServing::SetExpressionBgImage(int32_t expressionId) {
    HOTFIX_VOID(UIBattleServing, SetExpressionBgImage, 0, expressionId);
    ServingShow(guestImage.get(), false);
    ServingShow(roleModel.get(), false);
    if (!guestImage) return;
    engine::Ref<engine::GameObject> image = guestImage;
    LoadAndSetImage(expressionId, LoadAssetByIDCallBack::Bind(this, [image](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any) {
                        if (op && image) image->SetActive(true);
                    }),
                    guestImage.get(), false);
}

// Stores the asset id for SetExpressionBgModelByCurAssetId, then hides both looks and asks for the
// model. An id of 0 returns before all this, so the present look stays. The names go along in the
// bag, since the pose is set in OnModelRenderReady.
void UIBattleServing::SetExpressionBgModel(uint32_t assetid, const std::string& motionName, const std::string& expressionName) {
    HOTFIX_VOID(UIBattleServing, SetExpressionBgModel, 0, assetid, motionName, expressionName);
    if (assetid == 0) return;
    curModelAssetId = assetid;
    ServingShow(guestImage.get(), false);
    ServingShow(roleModel.get(), false);
    if (!roleModel) return;
    if (!m_Render) m_Render = Live2DRenderSpecify::CreateAttachParent(roleModel.get());
    if (!m_Render) return;
    auto bag = std::make_shared<Bundle>();
    bag->SetValue("motionName", motionName).SetValue("expressionName", expressionName);
    m_Render->SetAssetID(assetid, OnLive2DRenderReady::Method(this, &UIBattleServing::OnModelRenderReady), std::any(bag));
}

// Changes the mood of the model that was set last, so SetExpressionBgModel must have run with a
// nonzero id before. Unlike that method it shows the model's node at once instead of hiding it
// until the ready callback, so the customer does not vanish between two moods.
void UIBattleServing::SetExpressionBgModelByCurAssetId(const std::string& motionName, const std::string& expressionName) {
    HOTFIX_VOID(UIBattleServing, SetExpressionBgModelByCurAssetId, 0, motionName, expressionName);
    if (curModelAssetId == 0 || !roleModel) return;
    ServingShow(guestImage.get(), false);
    ServingShow(roleModel.get(), true);
    if (!m_Render) m_Render = Live2DRenderSpecify::CreateAttachParent(roleModel.get());
    if (!m_Render) return;
    auto bag = std::make_shared<Bundle>();
    bag->SetValue("motionName", motionName).SetValue("expressionName", expressionName);
    m_Render->SetAssetID(curModelAssetId, OnLive2DRenderReady::Method(this, &UIBattleServing::OnModelRenderReady), std::any(bag));
}

// Reads the names back from the bag under the keys used by the two methods above. An empty name
// starts nothing, and a missing bag or animation control skips the pose, but the node is shown in
// each case so that the customer does not stay hidden.
void UIBattleServing::OnModelRenderReady(Live2DRender* render) {
    HOTFIX_VOID(UIBattleServing, OnModelRenderReady, 0, render);
    const auto* bag = render ? std::any_cast<std::shared_ptr<Bundle>>(&render->Param()) : nullptr;
    Live2DComponent* model = render ? render->Live2DComp() : nullptr;
    if (model && bag && *bag && model->aniCtrl()) {
        const std::string motion = (*bag)->GetValue<std::string>("motionName");
        const std::string expression = (*bag)->GetValue<std::string>("expressionName");
        if (!motion.empty()) model->aniCtrl()->PlayMotion(motion, false);
        if (!expression.empty()) model->aniCtrl()->PlayExpression(expression);
    }
    ServingShow(roleModel.get(), true);
}

// Gives the customer the look that fits a score, by picture or by model as the unit's if_live2d
// says. If the model is not in the table the present look stays.
void UIBattleServing::SetExpressionBgImageOrModel(uint32_t scoreNum) {
    HOTFIX_VOID(UIBattleServing, SetExpressionBgImageOrModel, 0, scoreNum);
    TemplateManager* tables = TemplateManager::GetInstance();
    const tvrtemplate::PEOPLE* customer = battleUnit ? tables->GetPeople(battleUnit->customer_id) : nullptr;
    if (!customer) return;
    if (battleUnit->if_live2d == 0) {
        SetExpressionBgImage(static_cast<int32_t>(GetScoreExpressionImg(scoreNum)));
    } else if (battleUnit->if_live2d == 1) {
        if (const tvrtemplate::LIVE2D* model = tables->GetLive2DById(customer->live2d_id)) {
            auto [motion, expression] = GetScoreMotionAndExpressionModel(scoreNum);
            SetExpressionBgModel(model->assetid, motion, expression);
        }
    }
}

BattleServingSliderStar* UIBattleServing::GetSliderStar() {
    HOTFIX_FN(UIBattleServing, GetSliderStar, 0);
    return battleServingSliderStar.get();
}

bool UIBattleServing::IsServing() {
    HOTFIX_FN(UIBattleServing, IsServing, 0);
    return isServing;
}

// Locks or unlocks the taps for code outside this class, such as a helper that starts a serving.
// After true, something must lead to FinishComment or pass false here, or the screen stays locked.
void UIBattleServing::SetIsServing(bool serving) {
    HOTFIX_VOID(UIBattleServing, SetIsServing, 0, serving);
    isServing = serving;
}

// Lets the helpers clean up but keeps the objects themselves, because Init uses the same star
// slider, talks and plate item when the screen is opened again.
void UIBattleServing::OnDisable() {
    HOTFIX_VOID(UIBattleServing, OnDisable, 0);
    UIDialog::OnDisable();
    if (battleServingSliderStar) battleServingSliderStar->Destory();
    if (battleServingTalks) battleServingTalks->Destory();
    if (foodSlider)
        if (auto* slider = foodSlider->GetComponent<engine::Slider>()) slider->onValueChanged.RemoveAllListeners();
    if (plateItem) plateItem->Destory();
}

void UIBattleServing::OnDestroy() {
    HOTFIX_VOID(UIBattleServing, OnDestroy, 0);
    UIDialog::OnDestroy();
    if (battleServingSliderStar) battleServingSliderStar->Destory();
    // The model's holder goes back to the pool with the node it is tied to.
    if (m_Render) m_Render->ReturnToPool();
    // Clearing the reference after the return keeps this view from using a render that the pool
    // now holds.
    m_Render.reset();
}

HOTFIX_EXPOSE(UIBattleServing, BaseProxy_GetPreloadList, BaseProxy_Init, BaseProxy_LoadDialogFinish, BaseProxy_Close, BaseProxy_Awake,
              BaseProxy_OnDisable, BaseProxy_OnDestroy, isServing, battleUnitId, curModelAssetId);

}  // namespace client
