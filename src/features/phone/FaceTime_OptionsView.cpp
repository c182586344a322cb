/*
 * Shows up to four answers and reports the picked one through the callback in the view's
 * parameter. Init binds the buttons once and stores the parameter, RefreshShowUI reads the answer
 * row and SetOption fills or hides each button. A click reads the row again, asks for confirmation
 * where a repeated answer calls for it, and ends in ReportOption, which invokes the callback and
 * closes the view. Answers are numbered 1 to 4 towards the callback and the model but 0 to 3 in
 * the arrays, so each crossing subtracts or adds one.
 */
#include "features/phone/FaceTime_OptionsView.h"

#include <array>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/PhoneTables.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTime_OptionsModel.h"
#include "features/phone/FaceTime_OptionsViewParam.h"
#include "features/phone/FaceTime_Options_UI_GameObjects.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

// An event of 0 marks an answer that is not offered.
struct CallOptionEntry {
    uint32_t text = 0;
    uint32_t event = 0;
};

// The four answers of a CHOICE or SELECT row, label and event each.
template <class Row>
std::array<CallOptionEntry, 4> CallOptionsOf(const Row& row) {
    // The order must follow the row's numbering, as the array position plus one is the answer
    // number that gets reported.
    return {{{row.txt_option_1, row.option_event_1},
             {row.txt_option_2, row.option_event_2},
             {row.txt_option_3, row.option_event_3},
             {row.txt_option_4, row.option_event_4}}};
}

}  // namespace

HOTFIX_EXPOSE(FaceTime_OptionsView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

FaceTime_OptionsView::FaceTime_OptionsView() { HOTFIX_CTOR(FaceTime_OptionsView, 0); }

// Kept out of the header, where the root class is incomplete and unique_ptr could not delete it.
FaceTime_OptionsView::~FaceTime_OptionsView() = default;

FaceTime_Options_UI_GameObjects* FaceTime_OptionsView::Binding() {
    HOTFIX_FN(FaceTime_OptionsView, Binding, 0);
    return mFacetime_Options_UIRoot ? mFacetime_Options_UIRoot->GetFaceTime_Options_UI_GameObjects() : nullptr;
}

void FaceTime_OptionsView::OnEnable() {
    HOTFIX_VOID(FaceTime_OptionsView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<FaceTime_OptionsModel>()->AddDelegate(GetGUID(), [this](const std::any& ty, const std::any& param) {
        // Only a change type stored as exactly int32_t gets through; an enum value put in the any
        // unconverted would be dropped.
        if (const auto* v = std::any_cast<int32_t>(&ty)) FaceTime_OptionsModelRefresh(*v, param);
    });
}

void FaceTime_OptionsView::OnDisable() {
    HOTFIX_VOID(FaceTime_OptionsView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<FaceTime_OptionsModel>()->RemoveDelegate(GetGUID());
}

void FaceTime_OptionsView::FaceTime_OptionsModelRefresh(int32_t ty, const std::any& param) {
    HOTFIX_VOID(FaceTime_OptionsView, FaceTime_OptionsModelRefresh, 0, ty, param);
}

void FaceTime_OptionsView::Init(std::any param) {
    HOTFIX_VOID(FaceTime_OptionsView, Init, 0, param);
    UIDialog::Init(param);
    // Guards against a second Init on the same instance, which would otherwise register each
    // button's click again.
    if (!isInitData) {
        mFacetime_Options_UIRoot = std::make_unique<FaceTime_Options_UIRoot>(gameObject());
        FaceTime_Options_UI_GameObjects* ui = Binding();
        for (int32_t i = 0; i < FaceTime_Options_UI_GameObjects::kOptionCount; ++i) {
            engine::GameObject* button = ui->ButtonOption[static_cast<size_t>(i)].get();
            if (!button) continue;
            // Captured by value, so each button keeps its own number: the button at position 2
            // reports 3.
            const int32_t index = i + 1;
            RegisterButtonClick(button, DelegateUtils::GameObjectDelegate::Bind(
                                            this, [this, index](engine::GameObject*) { OnButtonOptionCallBack(index); }));
        }
        isInitData = true;
    }
    const auto* option = std::any_cast<std::shared_ptr<FaceTime_OptionsViewParam>>(&param);
    // A parameter of another type or an empty pointer leaves the earlier one in place and skips
    // the redraw.
    if (!option || !*option) return;
    mFacetime_OptionsViewParam = *option;
    RefreshShowUI();
}

void FaceTime_OptionsView::RefreshShowUI() {
    HOTFIX_VOID(FaceTime_OptionsView, RefreshShowUI, 0);
    // Only a phone call is drawn from here. The click handler accepts MESSAGE as well and reads
    // the SELECT table for it.
    if (!mFacetime_OptionsViewParam || mFacetime_OptionsViewParam->storyType != TemplateConst::TELEPHONE) return;
    const tvrtemplate::CHOICE* row = TemplateManager::GetInstance()->GetCHOICEById(mFacetime_OptionsViewParam->choice);
    if (!row) return;
    const auto options = CallOptionsOf(*row);
    for (int32_t i = 0; i < FaceTime_Options_UI_GameObjects::kOptionCount; ++i)
        SetOption(i + 1, options[static_cast<size_t>(i)].text, options[static_cast<size_t>(i)].event);
}

// Takes the 1-based answer number. Past the hide case it dereferences the view's parameter, so
// that must be set first; RefreshShowUI checks it before calling.
void FaceTime_OptionsView::SetOption(int32_t index, uint32_t textId, uint32_t eventId) {
    HOTFIX_VOID(FaceTime_OptionsView, SetOption, 0, index, textId, eventId);
    FaceTime_Options_UI_GameObjects* ui = Binding();
    if (!ui || index < 1 || index > FaceTime_Options_UI_GameObjects::kOptionCount) return;
    const size_t at = static_cast<size_t>(index - 1);
    engine::GameObject* button = ui->ButtonOption[at].get();
    if (!button) return;
    // The event decides, not the text: a row with events 11, 12, 0, 0 shows two buttons and hides
    // the last two, even if they have labels.
    if (eventId == 0) {
        Global::ShowItem(button, false);
        return;
    }
    SetText(ui->Text[at].get(), textId);
    Global::ShowItem(button, true);
    const FaceTime_OptionsViewParam& p = *mFacetime_OptionsViewParam;
    // The model tells whether the answer can still earn its love value; when it cannot, the answer
    // counts as chosen before and the mark is shown.
    const bool chosenBefore =
        !ModelManager::GetRequired<FaceTimeModel>()->IsCanGetLoveValue(p.storyType, p.storyId, p.contentId, static_cast<uint32_t>(index));
    if (engine::GameObject* mark = ui->Image_love[at].get()) Global::ShowItem(mark, chosenBefore);
}

void FaceTime_OptionsView::OnButtonOptionCallBack(int32_t index) {
    HOTFIX_VOID(FaceTime_OptionsView, OnButtonOptionCallBack, 0, index);
    if (!mFacetime_OptionsViewParam || index < 1 || index > FaceTime_Options_UI_GameObjects::kOptionCount) return;
    const FaceTime_OptionsViewParam& p = *mFacetime_OptionsViewParam;
    TemplateManager* tables = TemplateManager::GetInstance();
    std::array<CallOptionEntry, 4> options;
    // The id in choice means a different table for each conversation type, so the type must be
    // tested before the lookup.
    if (p.storyType == TemplateConst::MESSAGE) {
        const tvrtemplate::SELECT* row = tables->GetSELECTById(p.choice);
        if (!row) return;
        options = CallOptionsOf(*row);
    } else {
        const tvrtemplate::CHOICE* row = tables->GetCHOICEById(p.choice);
        if (!row) return;
        options = CallOptionsOf(*row);
    }
    const uint32_t eventId = options[static_cast<size_t>(index - 1)].event;
    auto model = ModelManager::GetRequired<FaceTimeModel>();
    // Asks only while some answer of the line is untried and this one is not. With answers 1 and 3
    // tried, picking 1 asks and picking 2 reports at once; when all have been tried, 1 also
    // reports at once.
    if (!model->IsAlreadySelectAllOption(p.storyType, p.storyId, p.contentId) &&
        !model->IsCanGetLoveValue(p.storyType, p.storyId, p.contentId, static_cast<uint32_t>(index))) {
        // The box answers later, when the view may be gone, so the reference is tested again
        // before the report. The event and number are copied now and stay those of this click.
        engine::Ref<FaceTime_OptionsView> self(this);
        MsgBoxView::Show(kAgainText, DelegateUtils::BoolDelegate([self, eventId, index](bool yes) {
                             if (yes && self) self->ReportOption(eventId, index);
                         }),
                         true, "", "");
        return;
    }
    ReportOption(eventId, index);
}

void FaceTime_OptionsView::ReportOption(uint32_t eventId, int32_t index) {
    HOTFIX_VOID(FaceTime_OptionsView, ReportOption, 0, eventId, index);
    // The parameter is held here: the callback may open the next options and replace it.
    std::shared_ptr<FaceTime_OptionsViewParam> param = mFacetime_OptionsViewParam;
    // Without a callback nothing is reported and the view stays open.
    if (!param || !param->callback) return;
    // The callback gets event and answer number in this order, and runs before the view closes.
    Global::SafelyInvoke(param->callback, static_cast<int>(eventId), static_cast<int>(index));
    UIManager::GetInstance()->Close(mWindowName);
}

void FaceTime_OptionsView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(FaceTime_OptionsView, SetText, 0, obj, text);
    if (engine::IsAlive(obj)) Global::SetItemText(obj, text);
}

void FaceTime_OptionsView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(FaceTime_OptionsView, SetText, 1, obj, languageId);
    TextManager* texts = TextManager::GetInstance();
    // The text manager is tested too, so without one the label keeps its current text.
    if (engine::IsAlive(obj) && texts) Global::SetItemText(obj, texts->GetLocalizationString(languageId, true));
}

void FaceTime_OptionsView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(FaceTime_OptionsView, SetSprite, 0, obj, assetId);
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assetId, false, nullptr);
}

}  // namespace client
