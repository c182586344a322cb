/*
 * Shows the choices of one option row as a list of buttons and lets the story go on after a pick.
 * Init takes the row, the review flag and the "OnSelected" callback from the bundle and clones one
 * button per choice that has a story. A click only passes the choice to StoryModel; the dialog
 * closes and runs the callback when the model reports SelectedOption. When nothing can be offered,
 * the dialog closes itself and runs the callback directly, so the story does not stall.
 */
#include "features/story/StoryOptionView.h"

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/StoryTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/dating/Company_Album_CharactorListModel.h"
#include "features/story/StoryModel.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/tween/AttachInfo.h"

namespace client::Story {

namespace {

using BagPtr = std::shared_ptr<Bundle>;

// Any number outside 1 to 4 gives the fifth event; GetOptionItems asks for 1 to 5 only.
const std::string& EventOf(const tvrtemplate::OPTION& o, uint32_t n) {
    switch (n) {
        case 1: return o.option_event_1;
        case 2: return o.option_event_2;
        case 3: return o.option_event_3;
        case 4: return o.option_event_4;
        default: return o.option_event_5;
    }
}

uint32_t StoryOptionViewTextOf(const tvrtemplate::OPTION& o, uint32_t n) {
    switch (n) {
        case 1: return o.txt_option_1;
        case 2: return o.txt_option_2;
        case 3: return o.txt_option_3;
        case 4: return o.txt_option_4;
        default: return o.txt_option_5;
    }
}

}  // namespace

StoryOptionView::StoryOptionView() = default;

void StoryOptionView::Awake() {
    UIDialog::Awake();
    m_Model = ModelManager::GetRequired<StoryModel>();
    // The layout's button serves as the pattern: it stays hidden, and its clones go under the same
    // parent.
    if (engine::GameObject* proto = GetItem("Btn_Select_Item")) {
        m_OptionItemProto = engine::Ref<engine::GameObject>(proto);
        m_OptionParent = engine::Ref<engine::Transform>(proto->transform()->parent());
        proto->SetActive(false);
    }
}

void StoryOptionView::OnEnable() {
    UIDialog::OnEnable();
    // Listens only while enabled; the GUID is the key by which OnDisable removes the entry.
    if (m_Model)
        m_Model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &StoryOptionView::OnSelectedSuccessRefresh));
}

void StoryOptionView::OnDisable() {
    UIDialog::OnDisable();
    if (m_Model) m_Model->RemoveDelegate(GetGUID());
}

void StoryOptionView::OnDestoryGameObject() {
    UIDialog::OnDestoryGameObject();
    DestroyItems();
}

void StoryOptionView::DestroyItems() {
    for (auto& item : m_Objs)
        if (item) engine::Destroy(item.get());
    m_Objs.clear();
}

std::vector<StoryOptionView::OptionItem> StoryOptionView::GetOptionItems(const tvrtemplate::OPTION* option) {
    std::vector<OptionItem> items;
    if (!option) return items;
    for (uint32_t n = 1; n <= 5; ++n) {
        const std::string& story = EventOf(*option, n);
        // Unused slots are left out, but the others keep their number: with events 1 and 3 filled,
        // the items are 1 and 3, not 1 and 2. The model needs that number to find the branch.
        if (story.empty() || story == "0") continue;
        OptionItem item(n);
        item.eventId = story;
        item.optionText = StoryOptionViewTextOf(*option, n);
        items.push_back(item);
    }
    return items;
}

void StoryOptionView::Init(std::any param) {
    UIDialog::Init(param);
    // The pointer form of any_cast gives null for another type instead of throwing, which ends in
    // FinishWithoutChoice below.
    auto* bag = std::any_cast<BagPtr>(&param);
    paramBundle = bag ? *bag : nullptr;
    m_Option = paramBundle ? paramBundle->GetValue<tvrtemplate::OPTION*>("OPTION") : nullptr;
    isReview = paramBundle && paramBundle->GetValue<bool>("isReview");
    if (!m_Option || !m_OptionItemProto) {
        FinishWithoutChoice(!m_Option ? "no option row" : "no Btn_Select_Item");
        return;
    }
    // Init may run again on the same dialog, so the buttons of the former option go first.
    DestroyItems();
    std::vector<OptionItem> items = GetOptionItems(m_Option);
    if (m_Model && m_Model->StorySource == StorySourceType::Accompany) {
        // Draws items at random without putting them back: with three, from 0 to 2, then 0 to 1,
        // then 0. The upper bound of Range has to be exclusive here. Each item carries its own
        // index, so the order shown does not change which branch is played.
        std::vector<OptionItem> shuffled;
        while (!items.empty()) {
            const int pick = engine::Random::Range(0, static_cast<int>(items.size()));
            shuffled.push_back(items[static_cast<size_t>(pick)]);
            items.erase(items.begin() + pick);
        }
        items = std::move(shuffled);
    }
    // Fetched for a review only; without it no choice is locked.
    auto album = isReview ? ModelManager::GetRequired<Company_Album_CharactorListModel>() : nullptr;
    for (const OptionItem& item : items) {
        engine::GameObject* go = InstantiateGameObject(m_OptionItemProto.get(), m_OptionParent.get());
        if (!go) continue;
        go->SetActive(true);
        m_Objs.emplace_back(go);
        if (engine::GameObject* text = GetItem(go, "text_dialogue"))
            if (auto* label = text->GetComponent<engine::Text>())
                label->SetText(TextManager::GetInstance()->GetLocalizationString(item.optionText, true));
        bool locked = false;
        if (engine::GameObject* lock = GetItem(go, "OptionLock")) {
            // In a review, a choice that the album does not report as completed is locked: its
            // button is disabled, and a click on the lock shows a tip.
            locked = album && !album->isAlreadyCompleteOption(album->m_SelectedOptions2_EventId, item.index);
            lock->SetActive(locked);
            EventTriggerClick::Register(lock, DelegateUtils::GameObjectDelegate([](engine::GameObject*) {
                                            BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(kLockedTipText, true), {});
                                        }),
                                        true);
        }
        // Has to be stored as uint32_t, because OnClickOptionItem casts to exactly that type and
        // would otherwise read 0.
        Global::AddComponentIfNotExist<AttachInfo>(go)->mParam = item.index;
        if (!locked) EventTriggerClick::Register(go, DelegateUtils::GameObjectDelegate::Method(this, &StoryOptionView::OnClickOptionItem), true);
        if (auto* button = go->GetComponent<engine::Button>()) button->SetInteractable(!locked);
    }
    if (m_Objs.empty()) FinishWithoutChoice("option " + std::to_string(m_Option->id) + " has no choice with a story");
}

void StoryOptionView::FinishWithoutChoice(const std::string& why) {
    Log::LogError("StoryOptionView.Init: " + why + ", the story goes on without a branch.");
    UIManager::GetInstance()->Close(UIPaths::UI_STORY_OPTION);
    // The model ignores a null option and reports nothing, so the callback has to be run here.
    if (m_Model) m_Model->SelectOptionItem(nullptr, 0);
    RunOnSelected();
}

void StoryOptionView::OnClickOptionItem(engine::GameObject* go) {
    uint32_t index = 0;
    if (auto* info = go ? go->GetComponent<AttachInfo>() : nullptr)
        if (const auto* value = std::any_cast<uint32_t>(&info->mParam)) index = *value;
    // The dialog stays open here: a recorded choice is reported only after the server's reply.
    // Index 0, left when the button has no number, matches no branch.
    if (m_Model) m_Model->SelectOptionItem(m_Option, index);
}

void StoryOptionView::OnSelectedSuccessRefresh(int32_t ty, const std::any& param) {
    (void)param;
    if (ty != static_cast<int32_t>(StoryRefreshType::SelectedOption)) return;
    UIManager::GetInstance()->Close(UIPaths::UI_STORY_OPTION);
    RunOnSelected();
}

void StoryOptionView::RunOnSelected() {
    if (!paramBundle) return;
    // Once: a later report of the model finds nothing to run.
    auto callback = paramBundle->GetValue<DelegateUtils::VoidDelegate>("OnSelected");
    // Taken out before the call, so a report raised inside the callback cannot run it again.
    paramBundle->RemoveValue("OnSelected");
    Global::SafelyInvoke(callback);
}

}  // namespace client::Story
