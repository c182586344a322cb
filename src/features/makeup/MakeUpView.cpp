/*
 * Runs the dress-up screen: a list of categories, a grid of values for the open one, and a Live2D
 * model that wears the choice. Edits go into the operation data, while the current data holds the
 * last saved state; saving copies the first onto the second, leaving copies back. A clicked value
 * is either put on at once or rubbed or tapped on, and that second way moves through Unstarted,
 * Processing and Finished. Init builds the cells and starts loading the model, whose arrival sets
 * up hit testing and hints.
 */
#include "features/makeup/MakeUpView.h"

#include <algorithm>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/MakeupTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/base/Time.h"
#include "features/charactermodel/Live2DAnimationControl.h"
#include "features/charactermodel/Live2DHitTest.h"
#include "features/charactermodel/Live2DPartsControl.h"
#include "features/makeup/MakeUpMsgProxy.h"
#include "features/player/UserPrefsModel.h"
#include "net/MsgProxyManager.h"
#include "net/sdk/RecordingModel.h"
#include "platform/model2d/Model2D.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/MsgBoxView.h"
#include "core/global/Global.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/dating/AccompanyTypes.h"
#include "features/makeup/MakeUpFilterView.h"
#include "features/makeup/MakeUpHints.h"
#include "features/player/ProtagonistAttributeItem.h"
#include "features/player/ProtagonistItemInfoGO.h"
#include "ui/framework/Bundle.h"
#include "ui/tween/ColorUtil.h"
#include "ui/widgets/FilterViewInitParam.h"
#include "features/makeup/MakeUpTips.h"
#include "features/makeup/MakeUpUIRoot.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

// These are ids of global values, not measurements: the numbers they stand for are read with
// GetGlobalValueFloat when a camera move starts.
constexpr uint32_t kMakeUpPanelHeight = 91, kMakeUpPanelSize = 92, kNecklaceHeight = 125, kNecklaceSize = 126;
constexpr uint32_t kSavedText = 153, kUnsavedText = 145;
constexpr const char* kModelImage = "live2d_image";

// Eyeball colour, necklace and earrings are put on by a tap, the others by rubbing.
bool MakeUpViewIsTap(MakeUpDescType type) {
    return type == MakeUpDescType::MeiTong || type == MakeUpDescType::XiangLian || type == MakeUpDescType::ErShi;
}

// A missing component or model is ignored, so the fades can be reset before the heroine has loaded
// or after she was released.
void MakeUpViewPartOpacity(Live2DComponent* comp, const std::string& part, float opacity) {
    if (platform::Model2D* model = comp ? comp->GetLive2DModel() : nullptr) model->setPartsOpacity(part, opacity);
}

engine::GameObject* MakeUpViewChild(engine::GameObject* go, const std::string& name) {
    return go ? Global::GetGameObject(go, name) : nullptr;
}

void MakeUpViewShow(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

}  // namespace

MakeUpView::MakeUpView() : mMakeUpModel(ModelManager::GetRequired<MakeUpModel>()), mHints(std::make_unique<MakeUpHints>()) {
    HOTFIX_CTOR(MakeUpView, 0);
}

// Clearing the flag stops callbacks that still hold a weak pointer to it, and the tweens are
// killed because their setters would go on moving the camera, the model and the scroll position
// after the view is gone.
MakeUpView::~MakeUpView() {
    *mAlive = false;
    if (CameraTweener) CameraTweener->Kill(false);
    if (LIVE2DTweener) LIVE2DTweener->Kill(false);
    if (mTypesScrollTweener) mTypesScrollTweener->Kill(false);
}

MakeUpUIGameObjects* MakeUpView::UIObjects() {
    HOTFIX_FN(MakeUpView, UIObjects, 0);
    // Null until Init has built the root; code that can run earlier or during teardown checks for
    // it, the rest counts on Init having run.
    return mMakeUpUIRoot ? mMakeUpUIRoot->GetMakeUpUIGameObjects() : nullptr;
}

// Gives the owned values of a category, or null when the storage isn't set yet or has no entry for
// it. The list is the model's own, not a copy, which is why clearing a node's new mark through it
// lasts beyond this view. Indices into this list are what mSelectedValueIndex stores.
std::vector<std::shared_ptr<MakeUpModel::MakeUpDataNode>>* MakeUpView::StorageList(int32_t type) {
    HOTFIX_FN(MakeUpView, StorageList, 0, type);
    if (!mMakeUpUserStorage) return nullptr;
    auto& storage = const_cast<std::map<MakeUpDescType, std::vector<std::shared_ptr<MakeUpModel::MakeUpDataNode>>>&>(
        mMakeUpUserStorage->DicMakeUpStorage());
    auto it = storage.find(static_cast<MakeUpDescType>(type));
    return it == storage.end() ? nullptr : &it->second;
}

void MakeUpView::Init(std::any param) {
    HOTFIX_VOID(MakeUpView, Init, 0, param);
    UIDialog::Init(param);
    // A second call stops here, so cells, click handlers and the renderer aren't created twice.
    if (isInitData) return;
    isInitData = true;
    // The pointer form of any_cast gives null for an empty or differently typed parameter, so in
    // that case the init type keeps its default and no callback is stored.
    if (const auto* init = std::any_cast<std::shared_ptr<MakeUpInitParam>>(&param); init && *init) {
        mMakeUpInitParam = *init;
        mMakeUpInitType = (*init)->initType;
    }
    // Both are shared with MakeUpModel, so edits made here are visible to the model at once and
    // have to be undone explicitly when the view closes unsaved.
    mCurrentData = mMakeUpModel->GetMakeUpCurrentData();
    mCurrentOperationData = mMakeUpModel->GetMakeUpOperationData();
    mMakeUpUserStorage = &mMakeUpModel->UserStorage();
    mLabelStorage = &mMakeUpUserStorage->ListStorageLabel();
    // Must exist before the steps below, since they all reach their nodes through UIObjects.
    mMakeUpUIRoot = std::make_unique<MakeUpUIRoot>(gameObject());
    mMakeUpUIRoot->Init();
    mRootRect = dynamic_cast<engine::RectTransform*>(gameObject()->transform());
    MakeUpUIGameObjects* ui = UIObjects();
    MakeUpViewShow(ui->ButtonOneKeyQuick.get(), false);
    if (!param.has_value()) MakeUpViewShow(ui->Recommandation.get(), false);
    // In Company mode the store and cancel buttons go away and the quick button appears.
    // RefreshView leaves the first two as they are for the Initial state of this mode, so this
    // setting holds.
    if (mMakeUpInitType == MakeUpInitType::Company) {
        MakeUpViewShow(ui->ButtonStore.get(), false);
        MakeUpViewShow(ui->ButtonCancel.get(), false);
        MakeUpViewShow(ui->ButtonOneKeyQuick.get(), true);
    }
    mMakeUpModel->SetHasNewItemLobby(false);
    // Started after the init type and the nodes are set, because a cached model can answer inside
    // this call and LoadLive2DFinish reads both.
    InitHeroineLive2D();
    InitMakeUpGoods();
    InitHints();
    InitInstantToggle();
    InitSelectedLabels();
    InitTypesScrollView();
    InitValueScrollView();
    InitLabelView();
    // Has to follow both scroll views: the red dots are children of the type and value cells built
    // there.
    UpdateAllNewInfo();
    InitCharmInfo();
    ShowValueScroll(false);
    mViewState = MakeUpViewState::Initial;
    // Runs after the cells exist and decides which buttons the opening state shows, overriding the
    // visibility the nodes were authored with.
    RefreshView(MakeUpViewState::Initial);
    RegisterEvent();
    LoadMakeUpGlobalValue();
}

void MakeUpView::InitHeroineLive2D() {
    HOTFIX_VOID(MakeUpView, InitHeroineLive2D, 0);
    // One renderer per view; a second call while it is held would load another model into the same
    // image.
    if (m_render) return;
    engine::GameObject* holder = MakeUpViewChild(gameObject(), kModelImage);
    if (!holder) return;
    // Loading may finish after the view is gone, so the callback checks the flag before touching
    // this.
    std::weak_ptr<bool> alive = mAlive;
    m_render = Live2DRender::LoadGirlLive2D(holder, false, OnLive2DRenderReady([this, alive](Live2DRender* r) {
                                                if (auto a = alive.lock(); a && *a) LoadLive2DFinish(r);
                                            }),
                                            true, {}, E_LIVE2D::HALF);
}

void MakeUpView::InitSelectedLabels() {
    HOTFIX_VOID(MakeUpView, InitSelectedLabels, 0);
    // Starting with all stored labels selected amounts to no filter for values that carry at least
    // one of them. An empty selection would show no values at all.
    mSelectedLabels = *mLabelStorage;
}

void MakeUpView::InitLabelView() {
    HOTFIX_VOID(MakeUpView, InitLabelView, 0);
    engine::GameObject* panel = UIObjects()->GroupTipsBg.get();
    if (!panel) return;
    Tips = panel->GetComponent<MakeUpTips>();
    // The component is reused when the panel already has one and added otherwise, so the prefab
    // may come either way.
    if (!Tips) Tips = panel->AddComponent<MakeUpTips>();
    Tips->Init(*mLabelStorage);
    if (!mMakeUpInitParam || mMakeUpInitType != MakeUpInitType::Company) return;
    const auto* labels = std::any_cast<std::vector<uint32_t>>(&mMakeUpInitParam->param);
    // A parameter of another type leaves the list unset, which OnButtonOneKeyQuick passes on as
    // null, as opposed to an empty list that was really given.
    if (!labels) {
        recommendLabelList.reset();
        return;
    }
    recommendLabelList = *labels;
    MakeUpUIGameObjects* ui = UIObjects();
    // Handles zero, one and two recommended labels. With three or more the nodes keep the
    // visibility they had, and the labels still count when OnButtonOneKeyQuick scores the values.
    switch (labels->size()) {
        case 0: MakeUpViewShow(ui->Recommandation.get(), false); break;
        case 1:
            MakeUpViewShow(ui->Recommandation.get(), true), MakeUpViewShow(ui->Recommandation1.get(), true);
            MakeUpViewShow(ui->Recommandation2.get(), false);
            MakeUpTips::SetTagString(ui->Recommandation1.get(), (*labels)[0]);
            break;
        case 2:
            for (auto* node : {&ui->Recommandation, &ui->Recommandation1, &ui->Recommandation2}) MakeUpViewShow(node->get(), true);
            MakeUpTips::SetTagString(ui->Recommandation1.get(), (*labels)[0]);
            MakeUpTips::SetTagString(ui->Recommandation2.get(), (*labels)[1]);
            break;
        default: break;
    }
}

void MakeUpView::UpdateAllNewInfo() {
    HOTFIX_VOID(MakeUpView, UpdateAllNewInfo, 0);
    for (int32_t type = 0; type < MakeUpModel::MAXMakeUpPartNum; ++type) UpdateNewInfo(static_cast<MakeUpDescType>(type));
}

// Sets the dot on each value cell and gathers them into one for the category: three values of
// which one is new show one value dot and the type dot. Called again after a new value is clicked,
// so the type dot goes out with its last new value.
void MakeUpView::UpdateNewInfo(MakeUpDescType type) {
    HOTFIX_VOID(MakeUpView, UpdateNewInfo, 0, type);
    const auto index = static_cast<size_t>(type);
    // The type cells may not be built, for instance when the template is missing.
    if (index >= mTypeList.size()) return;
    bool anyNew = false;
    if (auto* list = StorageList(static_cast<int32_t>(type)))
        for (const auto& node : *list) {
            if (!node) continue;
            if (engine::GameObject* cell = ValueCell(type, node->ID)) MakeUpViewShow(MakeUpViewChild(cell, "ValueRedDot"), node->isNew);
            anyNew = anyNew || node->isNew;
        }
    MakeUpViewShow(MakeUpViewChild(mTypeList[index].get(), "TypeRedDot"), anyNew);
}

void MakeUpView::InitCharmInfo() {
    HOTFIX_VOID(MakeUpView, InitCharmInfo, 0);
    MakeUpUIGameObjects* ui = UIObjects();
    auto item = std::make_shared<ProtagonistAttributeItem>(ProtagonistAttributeType::Charm);
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("ProtagonistAttributeItem", item);
    if (engine::GameObject* info = ui->CharmItemInfo.get()) {
        // Hidden again right after the data is set, so it is not left open; OnButtonCharm is what
        // opens it.
        info->SetActive(true);  // the widget binds its texts when it wakes
        auto* widget = info->GetComponent<ProtagonistItemInfoGO>();
        if (!widget) widget = info->AddComponent<ProtagonistItemInfoGO>();
        widget->SetItemData(bundle);
        info->SetActive(false);
        if (engine::GameObject* bg = MakeUpViewChild(info, "AllBg"))
            RegisterButtonClick(bg, DelegateUtils::GameObjectDelegate([this](engine::GameObject*) {
                                    MakeUpViewShow(UIObjects()->CharmItemInfo.get(), false);
                                }));
    }
    engine::GameObject* charm = ui->Charm.get();
    if (!charm) return;
    // A full value of 0 would divide by zero, so the bar is left empty then. Otherwise 30 of 120
    // points fills a quarter.
    const uint32_t full = item->GetFullEXP();
    if (engine::GameObject* fill = MakeUpViewChild(charm, "Fill"))
        if (auto* image = fill->GetComponent<engine::Image>())
            image->SetFillAmount(full == 0 ? 0.0f : static_cast<float>(item->GetCurrentLevelEXP()) / static_cast<float>(full));
    SetItemText(MakeUpViewChild(charm, "EnergyLevelText"), "等级:" + std::to_string(item->GetLevel()));
}

void MakeUpView::OnButtonCharm(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnButtonCharm, 0, go);
    MakeUpViewShow(UIObjects()->CharmItemInfo.get(), true);
}

void MakeUpView::OnButtonFilter(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnButtonFilter, 0, go);
    // A value that is still being put on is finished at once. CancelUninstantProcess sets the
    // state to Finished, so the repeated call goes past this branch and opens the filter; it can't
    // recurse a second time.
    if (mUninstantMakeUpState == UninstantMakeUpState::Unstarted || mUninstantMakeUpState == UninstantMakeUpState::Processing) {
        StartMakeUpInstant();
        CancelUninstantProcess();
        OnButtonFilter(go);
        return;
    }
    CancelUninstantProcess();
    auto param = std::make_shared<FilterViewInitParam>();
    // The dialog gets a label's name and colour when its row exists; without a row the entry still
    // appears with its id, so the choice that comes back can include it.
    param->nodestringList = std::make_shared<std::vector<FilterViewInitParam::NodeString>>();
    TemplateManager* tables = TemplateManager::GetInstance();
    for (uint32_t label : *mLabelStorage) {
        FilterViewInitParam::NodeString node;
        node.id = label;
        if (const tvrtemplate::LABEL* row = tables->GetMakeUpLabelByID(label)) {
            node.str = TextManager::GetInstance()->GetLocalizationString(row->txt_name, true);
            if (!row->color.empty()) {
                node.col = ColorUtil::HexToColor(row->color);
                node.isColorful = true;
            }
        }
        // After a filter with nothing chosen both lists hold all labels, and without the flag each
        // box would open ticked. The separate list for the dialog survives OnButtonBackToPhone,
        // which resets mSelectedLabels alone, so an earlier choice is still marked.
        node.InitialSelected = !misNoneTagFiltered && !mSelectedLabels.empty() &&
                               std::find(mSelectedLabelsForFilterParam.begin(), mSelectedLabelsForFilterParam.end(), label) !=
                                   mSelectedLabelsForFilterParam.end();
        param->nodestringList->push_back(std::move(node));
    }
    param->isLanguageID = false;
    param->isMultiToggle = true;
    // The filter dialog is a view of its own and can answer late, hence the check of the flag.
    std::weak_ptr<bool> alive = mAlive;
    param->selectCallBack = Delegate<void(std::any)>([this, alive](std::any chosen) {
        if (auto a = alive.lock(); a && *a) FilterOutput(std::move(chosen));
    });
    UIManager::GetInstance()->Show(MakeUpFilterView::VIEW_NAME, std::any(param));
}

// Nothing chosen, or a result of another type, means all labels: the selection is then filled with
// the full list and misNoneTagFiltered records that nobody picked them one by one.
void MakeUpView::FilterOutput(std::any labels) {
    HOTFIX_VOID(MakeUpView, FilterOutput, 0, labels);
    mSelectedLabels.clear();
    mSelectedLabelsForFilterParam.clear();
    const auto* chosen = std::any_cast<std::vector<uint32_t>>(&labels);
    if (chosen && !chosen->empty()) {
        mSelectedLabels = *chosen;
        misNoneTagFiltered = false;
        mSelectedLabelsForFilterParam = mSelectedLabels;
    } else {
        misNoneTagFiltered = true;
        mSelectedLabels = *mLabelStorage;
        mSelectedLabelsForFilterParam = *mLabelStorage;
    }
    mViewState = MakeUpViewState::MakeUpFiltered;
    RefreshView(mViewState);
    // The open category is passed as both old and new, so its cells are hidden first and then
    // shown according to the new selection. With no category open the index is -1 and nothing
    // appears.
    RefreshValueScroll(mSelectedTypeIndex);
}

// Sets visibility by state and doesn't store the state itself; callers assign mViewState
// alongside. Nodes a state doesn't mention keep what the previous state gave them, so a new state
// must name each node it depends on.
void MakeUpView::RefreshView(MakeUpViewState state) {
    HOTFIX_VOID(MakeUpView, RefreshView, 0, state);
    MakeUpUIGameObjects* ui = UIObjects();
    if (!ui) return;
    const bool def = mMakeUpInitType == MakeUpInitType::Default;
    const bool recording = RecordingModel::IsRecordingAvailable();
    auto show = [](engine::Ref<engine::GameObject>& node, bool on) { MakeUpViewShow(node.get(), on); };
    switch (state) {
        case MakeUpViewState::Initial:
        case MakeUpViewState::MirrorWithButtons: {
            const bool initial = state == MakeUpViewState::Initial;
            show(ui->ButtonSave, true), show(ui->ButtonDoMakeUp, true), show(ui->ButtonHide, true), show(ui->Charm, true);
            show(ui->ButtonInteraction, false), show(ui->GroupUIMaking, false);
            // Skipped for the Initial state in Company mode, which keeps the buttons as Init set
            // them. MirrorWithButtons sets them in either mode.
            if (!initial || def) {
                show(ui->ButtonCancel, false), show(ui->ButtonStore, true), show(ui->ButtonBackToPhone, true);
            }
            // When recording is unavailable, Initial has hidden the button already and
            // MirrorWithButtons leaves it alone.
            if (initial || recording) show(ui->ButtonRecording, recording);
            break;
        }
        case MakeUpViewState::MirrorWithoutButtons:
        case MakeUpViewState::MirrorRecording:
            for (auto* node : {&ui->ButtonSave, &ui->ButtonDoMakeUp, &ui->ButtonHide, &ui->Charm, &ui->GroupUIMaking,
                               &ui->ButtonCancel, &ui->ButtonStore, &ui->ButtonBackToPhone, &ui->ButtonRecording})
                show(*node, false);
            // With the buttons hidden, the interaction layer catches the tap that brings them
            // back. While recording it stays off, so a tap can't end that state.
            show(ui->ButtonInteraction, state == MakeUpViewState::MirrorWithoutButtons);
            break;
        case MakeUpViewState::MakeUpTypeUnselected:
        case MakeUpViewState::MakeUpFiltered: {
            // The two states differ in the value tools: after a filter the toggle, the filter and
            // clear buttons and the value list are visible, while with no category chosen they are
            // hidden.
            const bool filtered = state == MakeUpViewState::MakeUpFiltered;
            show(ui->ButtonSave, true), show(ui->GroupUIMaking, true), show(ui->ScrollViewTypes, true);
            for (auto* node : {&ui->ButtonDoMakeUp, &ui->ButtonHide, &ui->Charm, &ui->ButtonInteraction, &ui->ButtonRecording})
                show(*node, false);
            if (def) show(ui->ButtonCancel, true), show(ui->ButtonStore, true), show(ui->ButtonBackToPhone, false);
            for (auto* node : {&ui->ToggleInstant, &ui->ButtonFilter, &ui->ButtonClear, &ui->ScrollViewValues})
                show(*node, filtered);
            break;
        }
        default: break;
    }
}

void MakeUpView::ShowValueScroll(bool show) {
    HOTFIX_VOID(MakeUpView, ShowValueScroll, 0, show);
    MakeUpUIGameObjects* ui = UIObjects();
    for (auto* node : {&ui->ButtonClear, &ui->ButtonFilter, &ui->ToggleInstant, &ui->ScrollViewValues})
        MakeUpViewShow(node->get(), show);
    // Hiding the values takes the label panel along, but showing them doesn't bring it back:
    // SetValueNodeTag decides that, since a value without a cell has no place for it.
    if (!show) MakeUpViewShow(ui->GroupTipsBg.get(), false);
}

void MakeUpView::RegisterEvent() {
    HOTFIX_VOID(MakeUpView, RegisterEvent, 0);
    MakeUpUIGameObjects* ui = UIObjects();
    using D = DelegateUtils::GameObjectDelegate;
    // Nodes that weren't found are skipped, so a prefab lacking a button still opens.
    auto reg = [this](engine::Ref<engine::GameObject>& node, D handler) {
        if (node) RegisterButtonClick(node.get(), std::move(handler));
    };
    // The handler is chosen once, so mMakeUpInitType must be final before this runs. In Company
    // mode the caller has to hear about the close, which OnCloseForAccompany does.
    reg(ui->ButtonBackToPhone, mMakeUpInitType == MakeUpInitType::Company ? D::Method(this, &MakeUpView::OnCloseForAccompany)
                                                                           : D::Method(this, &MakeUpView::OnButtonBackToPhone));
    reg(ui->ButtonRecording, D::Method(this, &MakeUpView::OnButtonRecording));
    reg(ui->ButtonCancel, D::Method(this, &MakeUpView::OnButtonBackToPhone));
    reg(ui->ButtonHide, D::Method(this, &MakeUpView::OnButtonHide));
    reg(ui->ButtonInteraction, D::Method(this, &MakeUpView::OnClickButtonInteraction));
    reg(ui->ButtonStore, D::Method(this, &MakeUpView::OnClickButtonStore));
    reg(ui->ButtonDoMakeUp, D::Method(this, &MakeUpView::OnButtonDoMakeUp));
    reg(ui->ButtonFilter, D::Method(this, &MakeUpView::OnButtonFilter));
    reg(ui->ButtonClear, D::Method(this, &MakeUpView::OnButtonClear));
    reg(ui->ButtonSave, D::Method(this, &MakeUpView::OnButtonSave));
    reg(ui->ButtonOneKeyQuick, D::Method(this, &MakeUpView::OnButtonOneKeyQuick));
    if (ui->ToggleInstant)
        RegisterToggleValueChanged(ui->ToggleInstant.get(), DelegateUtils::BoolDelegate::Method(this, &MakeUpView::OnToggleInstant));
    // The pointer's place on a tap, for the tap categories.
    if (ui->ButtonInteraction)
        RegisterPointerUpEvent(ui->ButtonInteraction.get(), PointerDelegate([this](engine::GameObject*, engine::PointerEventData* data) {
                                   // OnClickButtonInteraction gets no position of its own, so the
                                   // release point is stored here for PointerOver to test.
                                   if (data) mPointerScreen = {data->position.x, data->position.y, 0};
                               }));
    if (engine::GameObject* info = ui->Charm ? MakeUpViewChild(ui->Charm.get(), "ButtonInfo") : nullptr)
        RegisterButtonClick(info, D::Method(this, &MakeUpView::OnButtonCharm));
}

void MakeUpView::LoadMakeUpGlobalValue() {
    HOTFIX_VOID(MakeUpView, LoadMakeUpGlobalValue, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    // Durations of the rubbed categories, in seconds, as they are compared with summed frame
    // times. The tapped ones have no entry; CleanUpOnDrag takes a missing entry as 0, and 0 ends
    // the rub before it starts.
    const std::pair<MakeUpDescType, uint32_t> times[] = {
        {MakeUpDescType::YanXian, 32}, {MakeUpDescType::YanYing, 33}, {MakeUpDescType::MeiXing, 34},
        {MakeUpDescType::SaiHong, 35}, {MakeUpDescType::ChunSe, 36},  {MakeUpDescType::FaSe, 37},
        {MakeUpDescType::TiaoRan, 37}};
    for (const auto& [type, id] : times) mUninstantMaxTime[static_cast<int32_t>(type)] = tables->GetGlobalValueFloat(id);
}

void MakeUpView::InitTypesScrollView() {
    HOTFIX_VOID(MakeUpView, InitTypesScrollView, 0);
    MakeUpUIGameObjects* ui = UIObjects();
    engine::GameObject* proto = ui->ProtoType.get();
    mTypeList.clear();
    if (!proto) return;
    proto->SetActive(false);
    for (int32_t index = 0; index < MakeUpModel::MAXMakeUpPartNum; ++index) {
        // Table ids start at 1 while categories start at 0, so category 0 reads row 1. A missing
        // row leaves the text empty and the icons unset, but the cell is still made.
        const tvrtemplate::MAKEUPPART* row = TemplateManager::GetInstance()->GetMakeUpPartInfoByID(static_cast<uint32_t>(index) + 1);
        engine::GameObject* cell = InstantiateGameObject(proto, proto->transform()->parent());
        if (!cell) continue;
        cell->transform()->SetParent(proto->transform()->parent(), false);
        cell->SetName("type_" + std::to_string(index));
        cell->SetActive(true);
        if (engine::GameObject* text = MakeUpViewChild(cell, "Text"))
            SetItemText(text, row ? TextManager::GetInstance()->GetLocalizationString(row->txt_name, true) : "");
        if (row) {
            LoadAndSetImage(static_cast<int32_t>(row->IconAsset), {}, MakeUpViewChild(cell, "Background"), false);
            LoadAndSetImage(static_cast<int32_t>(row->IconAsset), {}, MakeUpViewChild(cell, "Checkmark"), false);
        }
        cell->SetActive(true);
        // The index is captured by value, because the loop variable is gone by the time of the
        // click.
        RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate([this, index](engine::GameObject* go) {
                                OnButtonTypeProto(go, index);
                            }));
        MakeUpViewShow(MakeUpViewChild(cell, "TypeRedDot"), false);
        // UpdateNewInfo and OnButtonTypeProto index this list by category, so cells have to be
        // added in category order.
        mTypeList.emplace_back(cell);
    }
}

void MakeUpView::InitValueScrollView() {
    HOTFIX_VOID(MakeUpView, InitValueScrollView, 0);
    MakeUpUIGameObjects* ui = UIObjects();
    engine::GameObject* proto = ui->ProtoValue.get();
    if (!proto) return;
    engine::Transform* parent = proto->transform()->parent();
    if (auto* grid = ui->ContentValues ? ui->ContentValues->GetComponent<engine::GridLayoutGroup>() : nullptr) {
        auto* content = dynamic_cast<engine::RectTransform*>(ui->ContentValues->transform());
        if (content) {
            // Spreads the leftover width over the gaps between the columns: with a width of 1000,
            // five cells of 180 take 900, and the remaining 100 makes four gaps of 25. The
            // vertical spacing is kept.
            const float spacing = (content->sizeDelta().x - grid->cellSize().x * cellsPerRow) / (cellsPerRow - 1);
            grid->SetSpacing({spacing, grid->spacing().y});
        }
    }
    proto->SetActive(false);
    // Quality counts from 1 and the frame list from 0, so quality 1 takes the first entry. Zero or
    // a quality beyond the list gives asset id 0 instead of reading outside it.
    auto frameOf = [this](uint32_t quality) {
        return quality >= 1 && quality <= FrameAssetIDList.size() ? FrameAssetIDList[quality - 1] : 0u;
    };
    // The default cell, shown for every category before its values.
    engine::GameObject* def = InstantiateGameObject(proto, parent);
    if (def) {
        def->transform()->SetParent(parent, false);
        def->SetName("value_default");
        def->SetActive(true);
        // Bind doesn't fill this node, as it is created here; until then DefaultCell gives null,
        // which the highlight helpers accept.
        ui->ValueDefault = engine::Ref<engine::GameObject>(def);
        MakeUpViewShow(MakeUpViewChild(def, "ValueRedDot"), false);
        LoadAndSetImage(static_cast<int32_t>(kDefaultIcon), {}, MakeUpViewChild(def, "Icon"), false);
        // One default cell serves all categories, so its frame comes from the default of a single
        // one, ChunSe.
        MakeUpModel::MakeUpDataNode lip;
        lip.SetDefaultMakeUpNodeByDesc(MakeUpDescType::ChunSe);
        LoadAndSetImage(static_cast<int32_t>(frameOf(lip.quality)), {}, MakeUpViewChild(def, "ImageFrame"), false);
        MakeUpViewShow(MakeUpViewChild(def, "StyleIcon"), false);
        def->SetActive(true);
        if (engine::GameObject* text = MakeUpViewChild(def, "Text")) SetItemText(text, "无");
        RegisterButtonClick(def, DelegateUtils::GameObjectDelegate::Method(this, &MakeUpView::OnButtonValueDefault));
    }
    MakeUpViewShow(ui->CommonText.get(), false);
    for (int32_t type = 0; type < MakeUpModel::MAXMakeUpPartNum; ++type) {
        auto& cells = mDictAllValue[type];
        // The map entry is created even for a category without stored values, so the later loops
        // find an empty list there.
        cells.clear();
        auto* list = StorageList(type);
        if (!list) continue;
        for (size_t i = 0; i < list->size(); ++i) {
            const auto& node = (*list)[i];
            engine::GameObject* cell = node ? InstantiateGameObject(proto, parent) : nullptr;
            if (!cell) continue;
            cell->transform()->SetParent(parent, false);
            cell->SetName("value_" + std::to_string(type) + "_" + std::to_string(i));
            cell->SetActive(true);  // woken once, so that its texts keep what is set now
            if (engine::GameObject* text = MakeUpViewChild(cell, "Text")) SetItemText(text, node->name_localization);
            cell->SetActive(false);
            LoadAndSetImage(static_cast<int32_t>(node->icon), {}, MakeUpViewChild(cell, "Icon"), false);
            LoadAndSetImage(static_cast<int32_t>(frameOf(node->quality)), {}, MakeUpViewChild(cell, "ImageFrame"), false);
            // Cells are added in the order of the storage list. SortValueGOByQuality relies on
            // that match, and it moves the objects on screen without reordering this vector.
            cells.emplace_back(node->ID, engine::Ref<engine::GameObject>(cell));
            MakeUpViewShow(MakeUpViewChild(cell, "ValueRedDot"), false);
            engine::GameObject* style = MakeUpViewChild(cell, "StyleIcon");
            MakeUpViewShow(style, node->style_icon != 0);
            if (node->style_icon != 0) LoadAndSetImage(static_cast<int32_t>(node->style_icon), {}, style, false);
            const auto category = static_cast<MakeUpDescType>(type);
            const auto at = static_cast<int32_t>(i);
            // The click carries the index in the storage list, not the place in the grid, so it
            // still names the right value after the cells are sorted.
            RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate([this, category, at](engine::GameObject* go) {
                                    OnButtonValueProto(go, category, at);
                                }));
        }
    }
    SortAllValueGOByQuality();
    if (ui->ScrollViewValues)
        RegisterBeginDragEvent(ui->ScrollViewValues.get(), DelegateUtils::GameObjectDelegate([this](engine::GameObject*) {
                                   // The panel hangs under one of the cells and would scroll along
                                   // with it, so it is hidden when a drag begins and returns with
                                   // the next selection.
                                   MakeUpViewShow(UIObjects()->GroupTipsBg.get(), false);
                               }));
}

void MakeUpView::SortAllValueGOByQuality() {
    HOTFIX_VOID(MakeUpView, SortAllValueGOByQuality, 0);
    for (int32_t type = 0; type < MakeUpModel::MAXMakeUpPartNum; ++type) SortValueGOByQuality(static_cast<MakeUpDescType>(type));
    if (engine::GameObject* content = UIObjects()->ContentValues.get()) {
        // Switching the content off and on makes the layout run again with the new sibling order.
        content->SetActive(false);
        content->SetActive(true);
    }
}

// Takes the sibling places the category's cells already occupy and hands them out again, best
// quality first, so other categories and the default cell don't move. Cells at places 5, 6 and 7
// with qualities 2, 4 and 4 end with the second cell at 5, the third at 6 and the first at 7.
void MakeUpView::SortValueGOByQuality(MakeUpDescType type) {
    HOTFIX_VOID(MakeUpView, SortValueGOByQuality, 0, type);
    auto& cells = mDictAllValue[static_cast<int32_t>(type)];
    auto* list = StorageList(static_cast<int32_t>(type));
    // Cells are skipped for null nodes, so equal sizes also mean that cell i belongs to node i and
    // that no node is null, which the comparison below needs.
    if (!list || cells.size() < 2 || cells.size() != list->size()) return;
    // The sibling places the cells hold, reassigned in descending quality (stable).
    std::vector<int> places;
    std::vector<size_t> order;
    for (size_t i = 0; i < cells.size(); ++i) {
        places.push_back(cells[i].second ? cells[i].second->transform()->GetSiblingIndex() : 0);
        order.push_back(i);
    }
    std::sort(places.begin(), places.end());
    // Sorting indices instead of cells leaves mDictAllValue in storage order; the stable sort
    // keeps values of equal quality in the order they were stored.
    std::stable_sort(order.begin(), order.end(), [list](size_t a, size_t b) { return (*list)[a]->quality > (*list)[b]->quality; });
    for (size_t k = 0; k < order.size(); ++k)
        if (auto& cell = cells[order[k]].second) cell->transform()->SetSiblingIndex(places[k]);
}

// Searches one category for a value's cell and gives null for an unknown id. Id 0 stands for the
// default and has no entry here, so callers choose DefaultCell for it themselves.
engine::GameObject* MakeUpView::ValueCell(MakeUpDescType type, uint32_t id) {
    HOTFIX_FN(MakeUpView, ValueCell, 0, type, id);
    for (auto& [cellId, cell] : mDictAllValue[static_cast<int32_t>(type)])
        if (cellId == id) return cell.get();
    return nullptr;
}

engine::GameObject* MakeUpView::DefaultCell() {
    HOTFIX_FN(MakeUpView, DefaultCell, 0);
    MakeUpUIGameObjects* ui = UIObjects();
    return ui ? ui->ValueDefault.get() : nullptr;
}

// "Check" marks the value that was clicked, which may not be worn yet; the worn one has the
// separate "Now" mark. The two differ while a value is still being rubbed on.
void MakeUpView::SetValueHighlight(engine::GameObject* cell, bool on) {
    HOTFIX_VOID(MakeUpView, SetValueHighlight, 0, cell, on);
    MakeUpViewShow(MakeUpViewChild(cell, "Check"), on);
}

void MakeUpView::SetValueNowHighlight(engine::GameObject* cell, bool on) {
    HOTFIX_VOID(MakeUpView, SetValueNowHighlight, 0, cell, on);
    MakeUpViewShow(MakeUpViewChild(cell, "Now"), on);
}

void MakeUpView::SetAllValueHighlight(bool on) {
    HOTFIX_VOID(MakeUpView, SetAllValueHighlight, 0, on);
    for (int32_t type = 0; type < MakeUpModel::MAXMakeUpPartNum; ++type)
        for (auto& [id, cell] : mDictAllValue[type]) SetValueHighlight(cell.get(), on);
    // The default cell is shared by the categories and isn't in mDictAllValue, so it has to be
    // cleared by hand here and in the overload for a single category.
    SetValueHighlight(DefaultCell(), on);
}

void MakeUpView::SetAllValueHighlight(MakeUpDescType type, bool on) {
    HOTFIX_VOID(MakeUpView, SetAllValueHighlight, 1, type, on);
    for (auto& [id, cell] : mDictAllValue[static_cast<int32_t>(type)]) SetValueHighlight(cell.get(), on);
    SetValueHighlight(DefaultCell(), on);
}

void MakeUpView::SetAllValueNowHighlight(bool on) {
    HOTFIX_VOID(MakeUpView, SetAllValueNowHighlight, 0, on);
    for (int32_t type = 0; type < MakeUpModel::MAXMakeUpPartNum; ++type)
        for (auto& [id, cell] : mDictAllValue[type]) SetValueNowHighlight(cell.get(), on);
    SetValueNowHighlight(DefaultCell(), on);
}

void MakeUpView::SetAllValueNowHighlight(MakeUpDescType type, bool on) {
    HOTFIX_VOID(MakeUpView, SetAllValueNowHighlight, 1, type, on);
    for (auto& [id, cell] : mDictAllValue[static_cast<int32_t>(type)]) SetValueNowHighlight(cell.get(), on);
    SetValueNowHighlight(DefaultCell(), on);
}

// Reads the operation data, so it must be called after a change has been written there; an id of 0
// lights the default cell.
void MakeUpView::ShowSelectedNowHighLight(MakeUpDescType type) {
    HOTFIX_VOID(MakeUpView, ShowSelectedNowHighLight, 0, type);
    SetAllValueNowHighlight(type, false);
    const uint32_t id = MakeUpModel::GetMakeUpID(mCurrentOperationData.get(), type);
    SetValueNowHighlight(id == 0 ? DefaultCell() : ValueCell(type, id), true);
}

void MakeUpView::SetTypeProtoHighLight(engine::GameObject* cell, bool on) {
    HOTFIX_VOID(MakeUpView, SetTypeProtoHighLight, 0, cell, on);
    // Set without notification, so restoring the look doesn't run the toggle's listeners as if the
    // player had pressed it.
    if (auto* toggle = cell ? cell->GetComponent<engine::Toggle>() : nullptr) toggle->SetIsOnWithoutNotify(on);
}

void MakeUpView::HideAllValueInScroll() {
    HOTFIX_VOID(MakeUpView, HideAllValueInScroll, 0);
    for (int32_t type = 0; type < MakeUpModel::MAXMakeUpPartNum; ++type)
        for (auto& [id, cell] : mDictAllValue[type]) MakeUpViewShow(cell.get(), false);
}

// Returns to having no category open. The previous index is not needed for hiding, because the
// cells of all categories are hidden.
void MakeUpView::UnselectAllTypes() {
    HOTFIX_VOID(MakeUpView, UnselectAllTypes, 0);
    mSelectedTypeIndex = -1;
    mSelectedValueIndex = -1;
    HideAllValueInScroll();
    for (auto& cell : mTypeList) SetTypeProtoHighLight(cell.get(), false);
}

// Moves camera size and model height together over one second towards two global values, given by
// id. Used when the necklace category is entered or left; it does nothing before the model is
// loaded.
void MakeUpView::TweenCamera(uint32_t sizeGlobal, uint32_t heightGlobal) {
    HOTFIX_VOID(MakeUpView, TweenCamera, 0, sizeGlobal, heightGlobal);
    engine::Camera* camera = m_render ? m_render->GetCamera() : nullptr;
    if (!camera) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    const float size = tables->GetGlobalValueFloat(sizeGlobal), height = tables->GetGlobalValueFloat(heightGlobal);
    std::weak_ptr<bool> alive = mAlive;
    CameraTweener = engine::Tweens::Float([camera] { return camera->orthographicSize(); },
                                          [camera](float v) { camera->SetOrthographicSize(v); }, size, 1.0f);
    CameraTweener->OnComplete([this, alive, camera, size, height] {
        if (auto a = alive.lock(); !a || !*a) return;
        // The end values are set once more before the hit test is refreshed, so the touch areas
        // are computed for the final picture and not for the last animated step.
        camera->SetOrthographicSize(size);
        if (m_render) m_render->SetLive2DGoLocalPosisiton({Live2dInitPos.x, height, Live2dInitPos.z});
        RefreshLive2DHitTest();
    });
    if (engine::GameObject* model = m_render->GetLive2DGo()) {
        engine::Transform* t = model->transform();
        // Only the height is animated; x and z are read back at each step and kept.
        LIVE2DTweener = engine::Tweens::Float([t] { return t->localPosition().y; },
                                              [t](float v) {
                                                  engine::Vector3 p = t->localPosition();
                                                  p.y = v;
                                                  t->SetLocalPosition(p);
                                              },
                                              height, 1.0f);
    }
}

// Brings a running move to its end before the next one is created or the view closes. Otherwise
// the old and the new tween would write the same camera size and model height in turn.
void MakeUpView::CompleteTweens() {
    HOTFIX_VOID(MakeUpView, CompleteTweens, 0);
    if (CameraTweener && CameraTweener->IsActive()) CameraTweener->Complete();
    if (LIVE2DTweener && LIVE2DTweener->IsActive()) LIVE2DTweener->Complete();
}

void MakeUpView::SetValueNodeTag(uint32_t id, int32_t index) {
    HOTFIX_VOID(MakeUpView, SetValueNodeTag, 0, id, index);
    // The panel is created in InitLabelView, so there is nothing to place before that.
    if (!Tips || index < 0 || index >= MakeUpModel::MAXMakeUpPartNum) return;
    const auto type = static_cast<MakeUpDescType>(index);
    if (id == 0) {
        SetDefaultValueTagAndDesc(index);
        return;
    }
    engine::GameObject* cell = ValueCell(type, id);
    if (!cell) {
        MakeUpViewShow(UIObjects()->GroupTipsBg.get(), false);
        return;
    }
    // The cell's place in the grid as the filter shows it, the default cell first.
    int32_t position = 1;
    const int cellPlace = cell->transform()->GetSiblingIndex();
    // Counts by the label filter and not by which cells are active, because OnButtonTypeProto
    // calls this before RefreshValueScroll has shown them. With four matching cells in front, the
    // result is 5, which starts the second row and is mirrored.
    for (auto& [otherId, other] : mDictAllValue[index])
        if (other && other.get() != cell && other->transform()->GetSiblingIndex() < cellPlace &&
            IsAddonNodeAvalibleInSelectedLabels(otherId))
            ++position;
    SetAddonValueTagAndDesc(cell, id, position);
}

void MakeUpView::SetAddonValueTagAndDesc(engine::GameObject* cell, uint32_t id, int32_t position) {
    HOTFIX_VOID(MakeUpView, SetAddonValueTagAndDesc, 0, cell, id, position);
    auto node = mMakeUpUserStorage->GetAddonNodeInStorageByID(id);
    if (!node || !Tips) return;
    MakeUpViewShow(UIObjects()->GroupTipsBg.get(), true);
    // An empty description is passed as "0", the form ShowSelectedLabels takes as a sign to hide
    // the text node.
    Tips->ShowLabels(node->labelList, node->desc_special.empty() ? "0" : node->desc_special);
    // Placed after the panel is turned on; the position also decides the mirroring.
    Tips->SetTagPosition(cell, position);
}

// One shared label is enough: a value with labels 2 and 5 passes a selection of 5 and 8. Values
// without labels never pass, nor does anything when the selection is empty.
bool MakeUpView::IsAddonNodeAvalibleInSelectedLabels(uint32_t id) {
    HOTFIX_FN(MakeUpView, IsAddonNodeAvalibleInSelectedLabels, 0, id);
    if (mSelectedLabels.empty()) return false;
    auto node = mMakeUpUserStorage->GetAddonNodeInStorageByID(id);
    if (!node) return false;
    for (uint32_t label : mSelectedLabels)
        if (std::find(node->labelList.begin(), node->labelList.end(), label) != node->labelList.end()) return true;
    return false;
}

void MakeUpView::HideAllLabels() {
    HOTFIX_VOID(MakeUpView, HideAllLabels, 0);
    if (Tips) Tips->HideAllLabels();
}

// Defaults aren't in the storage, so a temporary node is filled for the category to get its labels
// and description. The cell is first in the grid, hence position 0 and the mirrored panel.
void MakeUpView::SetDefaultValueTagAndDesc(int32_t index) {
    HOTFIX_VOID(MakeUpView, SetDefaultValueTagAndDesc, 0, index);
    if (!Tips || index < 0) return;
    MakeUpModel::MakeUpDataNode node;
    node.SetDefaultMakeUpNodeByDesc(static_cast<MakeUpDescType>(index));
    MakeUpViewShow(UIObjects()->GroupTipsBg.get(), true);
    Tips->ShowLabels(node.labelList, node.desc_special.empty() ? "0" : node.desc_special);
    Tips->SetTagPosition(DefaultCell(), 0);
}

void MakeUpView::RefreshValueScroll(int32_t index) {
    HOTFIX_VOID(MakeUpView, RefreshValueScroll, 0, index);
    // Hides the cells of the category that was open until now, so it has to run before
    // mSelectedTypeIndex is changed to the new one.
    if (mSelectedTypeIndex >= 0 && mSelectedTypeIndex < MakeUpModel::MAXMakeUpPartNum)
        for (auto& [id, cell] : mDictAllValue[mSelectedTypeIndex]) MakeUpViewShow(cell.get(), false);
    if (index < 0 || index >= MakeUpModel::MAXMakeUpPartNum) return;
    if (mSelectedLabels.empty()) return;
    for (auto& [id, cell] : mDictAllValue[index]) MakeUpViewShow(cell.get(), IsAddonNodeAvalibleInSelectedLabels(id));
}

void MakeUpView::OnButtonTypeProto(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(MakeUpView, OnButtonTypeProto, 0, cell, index);
    if (index < 0 || index >= MakeUpModel::MAXMakeUpPartNum) return;
    // Leaving a category in the middle of a rub completes the value first. StartMakeUpInstant
    // writes it to the operation data, so CancelOnProcessing then finds it as the worn value and
    // puts it on again instead of the old one. The state is Finished afterwards, and the repeated
    // call does the switch.
    if (mUninstantMakeUpState == UninstantMakeUpState::Processing) {
        StartMakeUpInstant();
        CancelOnProcessing(true);
        OnButtonTypeProto(cell, index);
        BubbleTipsModel::ShowExtern(GetTextFromLanguage(kBusyText), EBTipsDuration::SHORT);
        return;
    }
    CompleteTweens();
    MakeUpUIGameObjects* ui = UIObjects();
    auto* animator = ui->TypeValueAnimator.get();
    const int32_t necklace = static_cast<int32_t>(MakeUpDescType::XiangLian);
    // A press on the open category closes it: the values and their tools vanish and the index goes
    // back to -1. The necklace's camera position is undone as well.
    if (index == mSelectedTypeIndex) {
        ShowBangs(false);
        if (mSelectedTypeIndex == necklace) TweenCamera(kMakeUpPanelSize, kMakeUpPanelHeight);
        SetTypeProtoHighLight(cell, false);
        for (auto& [id, value] : mDictAllValue[index]) MakeUpViewShow(value.get(), false);
        mSelectedTypeIndex = -1;
        for (auto* node : {&ui->ButtonClear, &ui->ButtonFilter, &ui->ToggleInstant, &ui->GroupTipsBg})
            MakeUpViewShow(node->get(), false);
        if (animator) animator->SetBool("TypesExpand", true), animator->SetBool("ValuesExpand", false);
    } else {
        // A position of 1 is the top, so a newly opened category starts at its first row wherever
        // the last one was scrolled to.
        if (auto* scroll = ui->ScrollViewValues ? ui->ScrollViewValues->GetComponent<engine::ScrollRect>() : nullptr)
            scroll->SetVerticalNormalizedPosition(1);
        // Categories in front of FaSe in the order use the long fringe; FaSe and those behind it
        // use the short one.
        ShowBangs(index < static_cast<int32_t>(MakeUpDescType::FaSe));
        // The camera moves on entering the necklace or on leaving it. Switching between two other
        // categories starts no tween.
        if (index == necklace) TweenCamera(kNecklaceSize, kNecklaceHeight);
        else if (mSelectedTypeIndex == necklace) TweenCamera(kMakeUpPanelSize, kMakeUpPanelHeight);
        const auto type = static_cast<MakeUpDescType>(index);
        SetAllValueHighlight(type, false);
        SetAllValueNowHighlight(type, false);
        const uint32_t id = MakeUpModel::GetMakeUpID(mCurrentOperationData.get(), type);
        engine::GameObject* worn = id == 0 ? DefaultCell() : ValueCell(type, id);
        // On opening, the clicked mark and the worn mark fall on the same cell, because nothing
        // new has been picked yet.
        SetValueHighlight(worn, true);
        SetValueNowHighlight(worn, true);
        SetValueNodeTag(id, index);
        SetTypeProtoHighLight(cell, true);
        // Clears the mark of the previous category and therefore needs the old index, which is
        // replaced a few lines further down.
        if (mSelectedTypeIndex >= 0 && mSelectedTypeIndex < static_cast<int32_t>(mTypeList.size()))
            SetTypeProtoHighLight(mTypeList[static_cast<size_t>(mSelectedTypeIndex)].get(), false);
        RefreshValueScroll(index);
        mSelectedTypeIndex = index;
        ShowValueScroll(true);
        if (animator) animator->SetBool("TypesExpand", true), animator->SetBool("ValuesExpand", true);
    }
    if (engine::GameObject* content = ui->ContentTypes.get()) {
        // Re-enabling makes the list of types lay itself out again.
        content->SetActive(false);
        content->SetActive(true);
    }
    // In this state the chosen value hasn't been touched yet, so it is dropped and not applied, in
    // contrast to the Processing case at the top.
    if (mUninstantMakeUpState == UninstantMakeUpState::Unstarted) CancelUninstantProcess();
}

void MakeUpView::OnButtonValueProto(engine::GameObject* cell, MakeUpDescType type, int32_t index) {
    HOTFIX_VOID(MakeUpView, OnButtonValueProto, 0, cell, type, index);
    auto* list = StorageList(static_cast<int32_t>(type));
    // The index belongs to the storage list and is checked against it, since a category may have
    // no list at all.
    const bool inList = list && index >= 0 && static_cast<size_t>(index) < list->size();
    if (inList && (*list)[static_cast<size_t>(index)]->isNew) {
        (*list)[static_cast<size_t>(index)]->SetNew(false);
        UpdateNewInfo(type);
    }
    if (mUninstantMakeUpState == UninstantMakeUpState::Processing) {
        // A click on the value being put on is ignored. Another value ends the running one:
        // CancelOnProcessing restores what was worn, and the repeated call starts the new choice
        // with the state at Finished.
        if (index != mSelectedValueIndex) {
            CancelOnProcessing(true);
            OnButtonValueProto(cell, type, index);
            BubbleTipsModel::ShowExtern(GetTextFromLanguage(kBusyText), EBTipsDuration::SHORT);
        }
        return;
    }
    if (mSelectedTypeIndex < 0 || !inList) return;
    const uint32_t worn = MakeUpModel::GetMakeUpID(mCurrentOperationData.get(), type);
    const auto& clicked = (*list)[static_cast<size_t>(index)];
    MakeUpGoodsHideAll();
    SetAllValueHighlight(type, false);
    SetValueHighlight(cell, true);
    SetValueNodeTag(clicked->ID, static_cast<int32_t>(type));
    // The value is on already, so there is nothing to rub: a choice still waiting is ended by
    // hiding the layer and the hint. The operation data needs no change.
    if (clicked->ID == worn) {
        mUninstantMakeUpState = UninstantMakeUpState::Finished;
        MakeUpViewShow(UIObjects()->ButtonInteraction.get(), false);
        HintKill();
        return;
    }
    // Must be set before either start below, because both the instant and the rubbed way find
    // their value through GetSelectedDataNode.
    mSelectedValueIndex = index;
    if (mIsInstant) StartMakeUpInstant();
    else StartCleanUpUninstant();
}

void MakeUpView::OnButtonValueDefault(engine::GameObject* cell) {
    HOTFIX_VOID(MakeUpView, OnButtonValueDefault, 0, cell);
    if (mUninstantMakeUpState == UninstantMakeUpState::Processing) {
        // Here -1 means the default itself is being put on, so a second click on it is ignored;
        // any other value is cancelled and the click repeated.
        if (mSelectedValueIndex != -1) {
            CancelOnProcessing(true);
            OnButtonValueDefault(cell);
            BubbleTipsModel::ShowExtern(GetTextFromLanguage(kBusyText), EBTipsDuration::SHORT);
        }
        return;
    }
    if (mSelectedTypeIndex < 0) return;
    const auto type = static_cast<MakeUpDescType>(mSelectedTypeIndex);
    MakeUpGoodsHideAll();
    const uint32_t worn = MakeUpModel::GetMakeUpID(mCurrentOperationData.get(), type);
    SetAllValueHighlight(type, false);
    SetValueHighlight(DefaultCell(), true);
    SetDefaultValueTagAndDesc(mSelectedTypeIndex);
    if (worn == 0) {
        mUninstantMakeUpState = UninstantMakeUpState::Finished;
        MakeUpViewShow(UIObjects()->ButtonInteraction.get(), false);
        HintKill();
        return;
    }
    // From here on -1 selects the default, for which GetSelectedDataNode builds a node.
    mSelectedValueIndex = -1;
    if (!mIsInstant) {
        StartCleanUpUninstant();
        return;
    }
    // The instant way writes the data and the model directly, then moves the worn mark to the
    // default cell.
    mCurrentOperationData->SetPartDefault(type);
    mMakeUpModel->SetLive2DPartDefault(m_comp, type, false);
    SetAllValueNowHighlight(type, false);
    SetValueNowHighlight(DefaultCell(), true);
}

// Turns the selected indices into a node. With no category open it gives null, as it does for an
// index outside the list. Value index -1 gives a new default node, so the caller gets a usable
// node even when nothing was picked; the state has to tell those two cases apart.
std::shared_ptr<MakeUpModel::MakeUpDataNode> MakeUpView::GetSelectedDataNode() {
    HOTFIX_FN(MakeUpView, GetSelectedDataNode, 0);
    if (mSelectedTypeIndex < 0) return nullptr;
    if (mSelectedValueIndex == -1) {
        auto node = std::make_shared<MakeUpModel::MakeUpDataNode>();
        node->DescType = static_cast<MakeUpDescType>(mSelectedTypeIndex);
        node->SetDefaultMakeUpNodeByDesc(node->DescType);
        return node;
    }
    auto* list = StorageList(mSelectedTypeIndex);
    if (!list || mSelectedValueIndex < 0 || static_cast<size_t>(mSelectedValueIndex) >= list->size()) return nullptr;
    return (*list)[static_cast<size_t>(mSelectedValueIndex)];
}

// Puts the selected value on in one step, for the instant mode and for finishing a rub early. It
// updates the model, the operation data and the worn mark but doesn't touch the state, so callers
// that interrupt a rub follow it with a cancel.
void MakeUpView::StartMakeUpInstant() {
    HOTFIX_VOID(MakeUpView, StartMakeUpInstant, 0);
    auto node = GetSelectedDataNode();
    if (!node) return;
    mMakeUpModel->SetLive2DPart(m_comp, node, false);
    // Only owned values are recorded by id; a default is written as 0 whatever id its node
    // carries.
    mCurrentOperationData->ChangeMakeUpDataByID(node->DescType, node->ValueType == MakeUpValueType::Addon ? node->ID : 0);
    SetAllValueNowHighlight(node->DescType, false);
    SetValueNowHighlight(node->ID == 0 ? DefaultCell() : ValueCell(node->DescType, node->ID), true);
}

// Ends the rubbing mode without deciding about the value: neither the operation data nor the worn
// parts are restored here. A caller that wants to keep the value applies it before this call,
// because the selected index is lost in the first step.
void MakeUpView::CancelUninstantProcess() {
    HOTFIX_VOID(MakeUpView, CancelUninstantProcess, 0);
    mSelectedValueIndex = -1;
    MakeUpGoodsHideAll();
    if (MakeUpUIGameObjects* ui = UIObjects()) MakeUpViewShow(ui->ButtonInteraction.get(), false);
    HookInteractionDrags(false);
    ClearTimer();
    // Set before the switch below, which enables the lists again only in the Finished state.
    mUninstantMakeUpState = UninstantMakeUpState::Finished;
    UninstantTransformSwitch();
    HintKill();
    // Entry 1 of both name lists is the overlay that RubHair and RubTiaoRan fade in. An
    // interrupted rub may leave it half visible, so it is made transparent here.
    MakeUpViewPartOpacity(m_comp, MakeUpModel::HairPartsName[1], 0);
    MakeUpViewPartOpacity(m_comp, MakeUpModel::TiaoRanPartsName[1], 0);
}

void MakeUpView::CancelOnProcessing(bool cancel) {
    HOTFIX_VOID(MakeUpView, CancelOnProcessing, 0, cancel);
    // Does nothing when the answer was no or when no rub is in progress, so the answer of a
    // message box can be passed straight in.
    if (!cancel || mUninstantMakeUpState != UninstantMakeUpState::Processing) return;
    if (mSelectedTypeIndex < 0 || mSelectedTypeIndex >= MakeUpModel::MAXMakeUpPartNum) return;
    const auto type = static_cast<MakeUpDescType>(mSelectedTypeIndex);
    // The operation data isn't written until a rub is complete, so it still names the value worn
    // before.
    auto worn = mCurrentOperationData->GetMakeUpCurrentDataByDescType(type);
    const uint32_t id = worn && worn->ValueType == MakeUpValueType::Addon ? worn->ID : 0;
    mCurrentOperationData->ChangeMakeUpDataByID(type, id);
    // Puts the worn value on the model again, which replaces parts left half faded by the rub.
    mMakeUpModel->SetLive2DPart(m_comp, mCurrentOperationData->GetMakeUpCurrentDataByDescType(type), false);
    SetAllValueHighlight(false);
    HideAllLabels();
    int32_t wornIndex = -1;
    if (id != 0) {
        if (auto* list = StorageList(mSelectedTypeIndex))
            for (size_t i = 0; i < list->size(); ++i)
                if ((*list)[i] && (*list)[i]->ID == id) wornIndex = static_cast<int32_t>(i);
        engine::GameObject* cell = wornIndex >= 0 ? ValueCell(type, id) : nullptr;
        if (cell) SetValueHighlight(cell, true), mSelectedValueIndex = wornIndex;
    } else {
        SetValueHighlight(DefaultCell(), true);
        mSelectedValueIndex = -1;
    }
    // The clicked mark and the label panel have to return to the worn value too, since both moved
    // to the new one at the click.
    SetValueNodeTag(id, mSelectedTypeIndex);
    CancelUninstantProcess();
    mUninstantMakeUpState = UninstantMakeUpState::Finished;
    UninstantTransformSwitch();
}

void MakeUpView::OnButtonBackToPhone(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnButtonBackToPhone, 0, go);
    // A value waiting or in progress counts as chosen, so it is applied before the view decides
    // where to go and before the data is compared.
    if (mUninstantMakeUpState == UninstantMakeUpState::Unstarted || mUninstantMakeUpState == UninstantMakeUpState::Processing) {
        StartMakeUpInstant();
        CancelUninstantProcess();
    }
    if (mMakeUpInitType == MakeUpInitType::Company) {
        CompleteTweens();
        CloseMakeUpView();
        return;
    }
    // The first press in the editing panels leads back to the mirror; closing takes another press
    // from there. The test relies on the numeric order of the states, so a new state must be
    // placed with that in mind.
    if (static_cast<int32_t>(mViewState) > static_cast<int32_t>(MakeUpViewState::MirrorWithButtons)) {
        UnselectAllTypes();
        ShowBangs(false);
        // The filter ends with the panel: all labels count again when a category is opened next
        // time.
        mSelectedLabels = *mLabelStorage;
        mViewState = MakeUpViewState::MirrorWithButtons;
        RefreshView(mViewState);
        MakeUpUIGameObjects* ui = UIObjects();
        if (auto* animator = ui->TypeValueAnimator.get()) animator->SetBool("TypesExpand", false), animator->SetBool("ValuesExpand", false);
        if (auto* types = ui->ContentTypes ? dynamic_cast<engine::RectTransform*>(ui->ContentTypes->transform()) : nullptr)
            types->SetAnchoredPosition({0, 0});
        MakeUpGoodsHideAll();
        // Running moves are ended first, so the way back to the resting position starts from
        // settled values.
        CompleteTweens();
        TweenModel(Live2dInitCameraOrtho, Live2dInitPos.y, true);
        SetLive2DTouch(true);
        HintKill();
        return;
    }
    // With nothing changed since the last save the view closes without asking.
    if (MakeUpModel::EqualMakeUpData(mCurrentOperationData.get(), mCurrentData.get())) {
        CompleteTweens();
        CloseMakeUpView();
        return;
    }
    // The message box can outlive the view, so its answer is checked against the flag.
    std::weak_ptr<bool> alive = mAlive;
    MsgBoxView::Show(GetTextFromLanguage(kUnsavedText), DelegateUtils::BoolDelegate([this, alive](bool yes) {
                         if (auto a = alive.lock(); a && *a) MsgBoxButtonBack(yes);
                     }),
                     true, GetTextFromLanguage(49), GetTextFromLanguage(50));
}

void MakeUpView::OnCloseForAccompany(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnCloseForAccompany, 0, go);
    // The callback is copied before the close, so the call below doesn't depend on what closing
    // does to the parameter.
    DelegateUtils::ObjectDelegate callBack = mMakeUpInitParam ? mMakeUpInitParam->CallBack : DelegateUtils::ObjectDelegate();
    UIManager::GetInstance()->Close(VIEW_NAME);
    // Leaving this way drops unsaved edits: the operation data goes back to the saved state. The
    // caller receives a result with isExist set and no score.
    mCurrentOperationData->CopyFromSrcData(mCurrentData.get());
    AccompanyExSkinCallBackParam result;
    result.isExist = true;
    if (callBack) Global::SafelyInvoke(callBack, std::any(result));
}

// Opens the editing panel, either from its button or directly from LoadLive2DFinish in Company
// mode. Touch control of the model is turned off here, so that rubbing doesn't also steer her.
void MakeUpView::OnButtonDoMakeUp(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnButtonDoMakeUp, 0, go);
    mViewState = MakeUpViewState::MakeUpTypeUnselected;
    RefreshView(mViewState);
    if (auto* animator = UIObjects()->TypeValueAnimator.get()) animator->SetBool("TypesExpand", true);
    CompleteTweens();
    TemplateManager* tables = TemplateManager::GetInstance();
    TweenModel(tables->GetGlobalValueFloat(kMakeUpPanelSize), tables->GetGlobalValueFloat(kMakeUpPanelHeight), false);
    SetLive2DTouch(false);
}

void MakeUpView::SetLive2DTouch(bool on) {
    HOTFIX_VOID(MakeUpView, SetLive2DTouch, 0, on);
    // Both the component on the image and the model's own input are switched: with the first left
    // on, the next press would enable the input again.
    if (engine::GameObject* image = MakeUpViewChild(gameObject(), kModelImage))
        if (auto* touch = image->GetComponent<Live2DTouchPointerDown>()) touch->SetEnabled(on);
    if (m_comp) m_comp->EnableTouchCtrlInput(on);
}

// Works like TweenCamera but takes the values themselves, not ids. With toRest set it also ends at
// the exact starting position, x and z included, and clears the marks of the clicked values.
void MakeUpView::TweenModel(float size, float height, bool toRest) {
    HOTFIX_VOID(MakeUpView, TweenModel, 0, size, height, toRest);
    engine::Camera* camera = m_render ? m_render->GetCamera() : nullptr;
    if (!camera) return;
    std::weak_ptr<bool> alive = mAlive;
    // Held as a reference that turns empty when the camera goes, so a step running after that has
    // nothing to write to.
    const engine::Ref<engine::Camera> cam(camera);
    CameraTweener = engine::Tweens::Float([cam] { return cam ? cam->orthographicSize() : 0.0f; },
                                          [cam](float v) {
                                              if (cam) cam->SetOrthographicSize(v);
                                          },
                                          size, 1.0f);
    CameraTweener->OnComplete([this, alive, cam, size, toRest] {
        if (auto a = alive.lock(); !a || !*a) return;
        RefreshLive2DHitTest();
        if (toRest) SetAllValueHighlight(false);
        if (cam) cam->SetOrthographicSize(size);
        if (toRest && m_render) m_render->SetLive2DGoLocalPosisiton(Live2dInitPos);
    });
    if (engine::GameObject* model = m_render->GetLive2DGo()) {
        engine::Transform* t = model->transform();
        LIVE2DTweener = engine::Tweens::Float([t] { return t->localPosition().y; },
                                              [t](float v) {
                                                  engine::Vector3 p = t->localPosition();
                                                  p.y = v;
                                                  t->SetLocalPosition(p);
                                              },
                                              height, 1.0f);
    }
}

// The fringe: the long one while a face category is open, the short one otherwise.
void MakeUpView::ShowBangs(bool show) {
    HOTFIX_VOID(MakeUpView, ShowBangs, 0, show);
    if (Live2DPartsControl* parts = m_comp ? m_comp->partsCtrl() : nullptr)
        parts->SetMutexPartsVisiable(show ? "PARTS_01_BANGS_002" : "PARTS_01_BANGS_001");
}

void MakeUpView::TutorialShowHair(float normalizedPosX) {
    HOTFIX_VOID(MakeUpView, TutorialShowHair, 0, normalizedPosX);
    // The nodes may not exist yet when this is called from outside, so both levels are tested.
    engine::GameObject* types = UIObjects() ? UIObjects()->ScrollViewTypes.get() : nullptr;
    auto* scroll = types ? types->GetComponent<engine::ScrollRect>() : nullptr;
    if (!scroll) return;
    // An earlier scroll is stopped first, or two tweens would pull the list to different places.
    if (mTypesScrollTweener) mTypesScrollTweener->Kill(false);
    const engine::Ref<engine::ScrollRect> target(scroll);
    mTypesScrollTweener = engine::Tweens::To<engine::Vector2>(
        [target] { return target ? target->normalizedPosition() : engine::Vector2{}; },
        [target](engine::Vector2 v) {
            if (target) target->SetNormalizedPosition(v);
        },
        engine::Vector2{normalizedPosX, 0}, 0.5f);
}

void MakeUpView::TutorialTypesScroll() {
    HOTFIX_VOID(MakeUpView, TutorialTypesScroll, 0);
    TutorialShowHair(1.0f);
}

std::string MakeUpView::GetTextFromLanguage(uint32_t key) {
    HOTFIX_STATIC_FN(MakeUpView, GetTextFromLanguage, 0, key);
    std::string text = TextManager::GetInstance()->GetLocalizationString(key, true);
    // Tables carry a line break as the two characters backslash and n. In a\nb the pair is found
    // at 1 and becomes one character, so the search goes on from 2.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

// ---- applying, saving and leaving

float MakeUpView::AdvanceTimer(float t, float d, float T, bool halving) {
    // Adds one frame's time without passing T. With halving it also stops once exactly at the
    // middle: for T = 2 and d = 0.3, 0.9 becomes 1.0 and not 1.2, then 1.3 follows. The rub code
    // tests for t == T / 2, and a frame that jumped over it would skip the change of texture.
    HOTFIX_STATIC_FN(MakeUpView, AdvanceTimer, 0, t, d, T, halving);
    if (!halving) return std::min(t + d, T);
    const float h = T / 2;
    if (t + d <= h) return t + d;
    // The returned value is computed just like the caller's h, so the comparison of floats there
    // is exact.
    if (t < h) return h;
    return t + d < T ? t + d : T;
}

void MakeUpView::HookInteractionDrags(bool on) {
    HOTFIX_VOID(MakeUpView, HookInteractionDrags, 0, on);
    engine::GameObject* layer = UIObjects() ? UIObjects()->ButtonInteraction.get() : nullptr;
    if (!layer) return;
    // Empty delegates are registered in place of the handlers, so the layer no longer reacts to
    // drags while its click handler remains.
    if (!on) {
        RegisterBeginDragEvent(layer, PointerDelegate());
        RegisterOnDragEvent(layer, PointerDelegate());
        RegisterEndDragEvent(layer, PointerDelegate());
        return;
    }
    RegisterBeginDragEvent(layer, PointerDelegate::Method(this, &MakeUpView::BeginDrag));
    RegisterOnDragEvent(layer, PointerDelegate::Method(this, &MakeUpView::CleanUpOnDrag));
    RegisterEndDragEvent(layer, PointerDelegate::Method(this, &MakeUpView::EndDrag));
}

// Begins the manual way for the value just selected. Nothing on the model changes yet: the layer
// is shown to catch the pointer, the tool is chosen and the hint plays. The lists stay usable in
// Unstarted, so the player can still pick something else.
void MakeUpView::StartCleanUpUninstant() {
    HOTFIX_VOID(MakeUpView, StartCleanUpUninstant, 0);
    MakeUpViewShow(UIObjects()->ButtonInteraction.get(), true);
    if (mSelectedTypeIndex < 0 || mSelectedTypeIndex >= MakeUpModel::MAXMakeUpPartNum) {
        Log::LogError("$$$ null Make Up View type or value index");
        return;
    }
    HookInteractionDrags(true);
    MakeUpGoodsShow(mSelectedTypeIndex);
    // Besides the timers this arms the capture of the old and new node at the first drag, which
    // must happen again for each new value.
    ClearTimer();
    mUninstantMakeUpState = UninstantMakeUpState::Unstarted;
    HintPlay(HintPlayType::Start);
}

void MakeUpView::StartMakeUpUninstant() {
    HOTFIX_VOID(MakeUpView, StartMakeUpUninstant, 0);
    MakeUpViewShow(UIObjects()->ButtonInteraction.get(), true);
    if (mSelectedTypeIndex < 0 || mSelectedTypeIndex >= MakeUpModel::MAXMakeUpPartNum) {
        Log::LogError("$$$ null Make Up View type or value index");
        return;
    }
    // Tapped categories need no drag handlers, as their work is done in the click.
    if (!MakeUpViewIsTap(static_cast<MakeUpDescType>(mSelectedTypeIndex))) {
        engine::GameObject* layer = UIObjects()->ButtonInteraction.get();
        RegisterBeginDragEvent(layer, PointerDelegate::Method(this, &MakeUpView::BeginDrag));
        RegisterOnDragEvent(layer, PointerDelegate::Method(this, &MakeUpView::MakeUpOnDrag));
        RegisterEndDragEvent(layer, PointerDelegate::Method(this, &MakeUpView::EndDrag));
    }
    MakeUpGoodsShow(mSelectedTypeIndex);
    ClearTimer();
    mUninstantMakeUpState = UninstantMakeUpState::Unstarted;
    HintPlay(HintPlayType::Start);
}

void MakeUpView::BeginDrag(engine::GameObject* go, engine::PointerEventData* eventData) {
    HOTFIX_VOID(MakeUpView, BeginDrag, 0, go, eventData);
}

void MakeUpView::MakeUpOnDrag(engine::GameObject* go, engine::PointerEventData* eventData) {
    HOTFIX_VOID(MakeUpView, MakeUpOnDrag, 0, go, eventData);
    // Shares the whole path with CleanUpOnDrag, so a change there affects both kinds of drag.
    CleanUpOnDrag(go, eventData);
}

void MakeUpView::CleanUpOnDrag(engine::GameObject* go, engine::PointerEventData* eventData) {
    HOTFIX_VOID(MakeUpView, CleanUpOnDrag, 0, go, eventData);
    if (mSelectedTypeIndex < 0 || mSelectedTypeIndex >= MakeUpModel::MAXMakeUpPartNum || !eventData) return;
    const auto type = static_cast<MakeUpDescType>(mSelectedTypeIndex);
    if (MakeUpViewIsTap(type)) return;
    // The tool follows the finger even while the model is loading; the makeup itself waits for
    // LoadFinished.
    MakeUpSetsOnDrag(go, eventData);
    if (mLive2DState != Live2DViewState::LoadFinished) return;
    mPointerScreen = {eventData->position.x, eventData->position.y, 0};
    // The old and new nodes are taken once per value and kept for all strokes, so the fade has
    // fixed ends. ClearTimer sets the flag again for the next value.
    if (isInit_MakeUpOnDrag) {
        originNodeOnDrag = mCurrentOperationData->GetMakeUpCurrentDataByDescType(type);
        destNodeOnDrag = GetSelectedDataNode();
        isInit_MakeUpOnDrag = false;
    }
    auto it = mUninstantMaxTime.find(mSelectedTypeIndex);
    MakeUpSwitchCheckOnDrag(it == mUninstantMaxTime.end() ? 0.0f : it->second, type);
}

void MakeUpView::EndDrag(engine::GameObject* go, engine::PointerEventData* eventData) {
    HOTFIX_VOID(MakeUpView, EndDrag, 0, go, eventData);
    // Lifting the finger hides the tool but leaves timers and state alone, so a rub can be
    // finished in several strokes.
    MakeUpViewShow(mCurrentMakeUpGood.get(), false);
}

void MakeUpView::MakeUpSetsOnDrag(engine::GameObject* go, engine::PointerEventData* eventData) {
    HOTFIX_VOID(MakeUpView, MakeUpSetsOnDrag, 0, go, eventData);
    engine::GameObject* tool = mCurrentMakeUpGood.get();
    if (!tool || !eventData) return;
    if (!tool->activeSelf()) tool->SetActive(true);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // Clamped to the screen, so the tool stops at the edge when the pointer leaves it.
    const float x = std::clamp(eventData->position.x, 0.0f, w), y = std::clamp(eventData->position.y, 0.0f, h);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(tool->transform()))
        rect->SetAnchoredPosition({(x - w / 2) * MakeUpSetsOnDrag_ParamX, (y - h / 2) * MakeUpSetsOnDrag_ParamY});
}

// False until the model has loaded and the hit tester exists, so no rub can advance before that.
bool MakeUpView::PointerOver(const std::string& hitArea) {
    HOTFIX_FN(MakeUpView, PointerOver, 0, hitArea);
    return m_hittest && m_hittest->HitTest(hitArea, mPointerScreen);
}

void MakeUpView::MakeUpSwitchCheckOnDrag(float MaxTime, MakeUpDescType descType) {
    HOTFIX_VOID(MakeUpView, MakeUpSwitchCheckOnDrag, 0, MaxTime, descType);
    // Without a node to fade to or a duration there is nothing to advance; the fades divide by the
    // duration.
    if (!destNodeOnDrag || MaxTime <= 0) return;
    switch (descType) {
        case MakeUpDescType::YanXian:
        case MakeUpDescType::YanYing:
        case MakeUpDescType::MeiXing:
        case MakeUpDescType::SaiHong: RubTwoSided(descType, MaxTime); break;
        case MakeUpDescType::ChunSe: RubMouth(MaxTime); break;
        case MakeUpDescType::FaSe: RubHair(MaxTime); break;
        case MakeUpDescType::TiaoRan: RubTiaoRan(MaxTime); break;
        default: break;
    }
}

// Rubs the left and right halves independently, each with its own hit area and timer. Time is
// added only for drag events over the area, so the player has to keep moving on it. The value
// counts as put on when both timers have reached T.
void MakeUpView::RubTwoSided(MakeUpDescType type, float T) {
    HOTFIX_VOID(MakeUpView, RubTwoSided, 0, type, T);
    const auto index = static_cast<size_t>(type);
    const std::string& area = MakeUpModel::HitTestName[index];
    const std::string& prefix = MakeUpModel::PartsName[index];
    const std::string po = StepTwo_PartShowParam(originNodeOnDrag), pd = StepTwo_PartShowParam(destNodeOnDrag);
    // Values that share an origin are drawn with the same part and differ in its texture, so they
    // can't be faded across each other. The part fades out, changes its texture while invisible
    // and fades in again.
    const bool sameOrigin = originNodeOnDrag && originNodeOnDrag->origin && destNodeOnDrag->origin &&
                            originNodeOnDrag->origin->id == destNodeOnDrag->origin->id;
    const float h = T / 2, d = engine::Time::deltaTime();
    struct Side {
        const char* s;
        float* t;
        int32_t texture;
    } sides[] = {{"L", &mUninstantTimer_Left, 1}, {"R", &mUninstantTimer_Right, 2}};
    for (const Side& side : sides) {
        if (*side.t >= T || !PointerOver(area + side.s)) continue;
        LockWhileProcessingUninstant();
        float& t = *side.t;
        t = AdvanceTimer(t, d, T, true);
        const std::string from = prefix + side.s + "_" + po, to = prefix + side.s + "_" + pd;
        if (sameOrigin) {
            // With T = 2, t = 0.5 gives opacity 0.5, t = 1 gives 0 along with the new texture, and
            // t = 1.5 gives 0.5 again on the way up.
            if (t < h) {
                MakeUpViewPartOpacity(m_comp, from, 1 - t / h);
            } else if (t == h) {
                MakeUpViewPartOpacity(m_comp, from, 0);
                StepOne_TextureColorChange(destNodeOnDrag, side.texture);
            } else {
                MakeUpViewPartOpacity(m_comp, to, t / h - 1);
            }
        } else {
            StepOne_TextureColorChange(destNodeOnDrag, side.texture);
            MakeUpViewPartOpacity(m_comp, to, t / T);
            // If both names are the same part, the line above has already set its opacity and this
            // one would reverse it.
            if (from != to) MakeUpViewPartOpacity(m_comp, from, 1 - t / T);
        }
    }
    // The flag lets the effect and the hint for the other side run once, although the finished
    // timer is seen again at later drags.
    if (mUninstantTimer_Left >= T && !mUninstantOneSideFinishFlag_left) {
        FX2_EndUninstant_Show(area + "L");
        mUninstantOneSideFinishFlag_left = true;
        HintPlay(HintPlayType::RightOnly);
    }
    if (mUninstantTimer_Right >= T && !mUninstantOneSideFinishFlag_right) {
        FX2_EndUninstant_Show(area + "R");
        mUninstantOneSideFinishFlag_right = true;
        HintPlay(HintPlayType::LeftOnly);
    }
    // If the second side ends now, the hint started just above is removed again by
    // EndMakeUpUninstant.
    if (mUninstantTimer_Left >= T && mUninstantTimer_Right >= T) {
        EndMakeUpUninstant();
        ClearTimer();
    }
}

// The one-sided form of RubTwoSided: a single area, the left timer and texture side 0, with the
// same two ways of fading.
void MakeUpView::RubMouth(float T) {
    HOTFIX_VOID(MakeUpView, RubMouth, 0, T);
    const auto index = static_cast<size_t>(MakeUpDescType::ChunSe);
    const std::string& prefix = MakeUpModel::PartsName[index];
    if (mUninstantTimer_Left >= T || !PointerOver(MakeUpModel::HitTestName[index])) return;
    LockWhileProcessingUninstant();
    const std::string from = prefix + StepTwo_PartShowParam(originNodeOnDrag), to = prefix + StepTwo_PartShowParam(destNodeOnDrag);
    const bool sameOrigin = originNodeOnDrag && originNodeOnDrag->origin && destNodeOnDrag->origin &&
                            originNodeOnDrag->origin->id == destNodeOnDrag->origin->id;
    float& t = mUninstantTimer_Left;
    const float h = T / 2;
    t = AdvanceTimer(t, engine::Time::deltaTime(), T, true);
    if (sameOrigin) {
        if (t < h) MakeUpViewPartOpacity(m_comp, from, 1 - t / h);
        else if (t == h) {
            MakeUpViewPartOpacity(m_comp, from, 0);
            StepOne_TextureColorChange(destNodeOnDrag, 0);
        } else MakeUpViewPartOpacity(m_comp, to, t / h - 1);
    } else {
        StepOne_TextureColorChange(destNodeOnDrag, 0);
        MakeUpViewPartOpacity(m_comp, to, t / T);
        if (from != to) MakeUpViewPartOpacity(m_comp, from, 1 - t / T);
    }
    if (t >= T) {
        // The end opacities are set explicitly once the time is up. The old part is left alone
        // when it is also the new one, which would otherwise vanish before the next line.
        if (from != to) MakeUpViewPartOpacity(m_comp, from, 0);
        MakeUpViewPartOpacity(m_comp, to, 1);
        EndMakeUpUninstant();
    }
}

void MakeUpView::RubHair(float T) {
    HOTFIX_VOID(MakeUpView, RubHair, 0, T);
    float& t = mUninstantTimer_Left;
    if (t >= T || !PointerOver(MakeUpModel::HitTestName[static_cast<size_t>(MakeUpDescType::FaSe)])) return;
    LockWhileProcessingUninstant();
    // On the first frame the overlay gets the new colour, or the default one, while it can't be
    // seen yet. From then on its opacity alone changes.
    if (t == 0 && m_comp) {
        if (destNodeOnDrag->ValueType == MakeUpValueType::Addon) m_comp->ChangeHairColor(false, true, destNodeOnDrag->value);
        else m_comp->ChangeHairColor(true, true, std::nullopt);
    }
    t = AdvanceTimer(t, engine::Time::deltaTime(), T, false);
    MakeUpViewPartOpacity(m_comp, MakeUpModel::HairPartsName[1], t / T);
    if (t >= T) {
        // The real hair takes the new colour before the overlay on top of it is hidden, so the old
        // colour doesn't show in between.
        StartMakeUpInstant();
        MakeUpViewPartOpacity(m_comp, MakeUpModel::HairPartsName[1], 0);
        EndMakeUpUninstant();
    }
}

void MakeUpView::RubTiaoRan(float T) {
    HOTFIX_VOID(MakeUpView, RubTiaoRan, 0, T);
    float& t = mUninstantTimer_Left;
    if (t >= T || !PointerOver(MakeUpModel::HitTestName[static_cast<size_t>(MakeUpDescType::TiaoRan)])) return;
    LockWhileProcessingUninstant();
    const bool fromOwned = originNodeOnDrag && originNodeOnDrag->ValueType == MakeUpValueType::Addon;
    const bool toOwned = destNodeOnDrag->ValueType == MakeUpValueType::Addon;
    // Remembered before the timer advances, since the colour is set just once and t is no longer 0
    // afterwards.
    const bool first = t == 0;
    t = AdvanceTimer(t, engine::Time::deltaTime(), T, false);
    // What fades depends on the two ends. Owned to default fades the strand part out; owned to
    // owned fades an overlay in over it and then recolours the part itself; default to owned
    // colours the part and fades it in. Default to default has nothing to fade and just runs the
    // time.
    if (fromOwned && !toOwned) {
        MakeUpViewPartOpacity(m_comp, MakeUpModel::TiaoRanPartsName[0], 1 - t / T);
    } else if (fromOwned && toOwned) {
        if (first && m_comp) m_comp->ChangeTiaoRanColor(false, true, destNodeOnDrag->value);
        if (t < T) MakeUpViewPartOpacity(m_comp, MakeUpModel::TiaoRanPartsName[1], t / T);
        else {
            if (m_comp) m_comp->ChangeTiaoRanColor(false, false, destNodeOnDrag->value);
            MakeUpViewPartOpacity(m_comp, MakeUpModel::TiaoRanPartsName[1], 0);
        }
    } else if (toOwned) {
        if (first && m_comp) m_comp->ChangeTiaoRanColor(false, false, destNodeOnDrag->value);
        MakeUpViewPartOpacity(m_comp, MakeUpModel::TiaoRanPartsName[0], t / T);
    }
    if (t >= T) {
        StartMakeUpInstant();
        EndMakeUpUninstant();
    }
}

// The tapped counterpart of the rub methods, called from the click on the interaction layer. The
// timers serve as flags here: 0 means not yet tapped, 1 means put on. It reads the tap from
// mPointerScreen, which the release of the pointer stored.
void MakeUpView::MakeUpMeiTongCheck(MakeUpDescType descType) {
    HOTFIX_VOID(MakeUpView, MakeUpMeiTongCheck, 0, descType);
    auto dest = GetSelectedDataNode();
    if (!dest) return;
    const auto index = static_cast<size_t>(descType);
    const std::string pd = StepTwo_PartShowParam(dest);
    const std::string& area = MakeUpModel::HitTestName[index];
    const std::string& prefix = MakeUpModel::PartsName[index];
    Live2DPartsControl* parts = m_comp ? m_comp->partsCtrl() : nullptr;
    bool finished = false;
    // The necklace has one area and one part, so a single hit completes it, with the left timer as
    // its flag.
    if (descType == MakeUpDescType::XiangLian) {
        if (PointerOver(area)) {
            LockWhileProcessingUninstant();
            if (mUninstantTimer_Left == 0) {
                mUninstantTimer_Left = 1;
                if (parts) parts->SetMutexPartsVisiable(prefix + pd);
            }
            if (!mUninstantOneSideFinishFlag_left && mUninstantTimer_Left >= 1) {
                FX2_EndUninstant_Show(area);
                mUninstantOneSideFinishFlag_left = true;
            }
        }
        finished = mUninstantTimer_Left == 1;
    } else if (descType == MakeUpDescType::MeiTong || descType == MakeUpDescType::ErShi) {
        struct Side {
            const char* s;
            float* t;
            bool* flag;
            int32_t texture;
            HintPlayType next;
        } sides[] = {{"L", &mUninstantTimer_Left, &mUninstantOneSideFinishFlag_left, 1, HintPlayType::RightOnly},
                     {"R", &mUninstantTimer_Right, &mUninstantOneSideFinishFlag_right, 2, HintPlayType::LeftOnly}};
        // Each side needs its own tap. A tap on L sets its timer to 1, shows the new part there
        // and points the hint to the right; the process ends once R is tapped as well.
        for (const Side& side : sides) {
            if (!PointerOver(area + side.s)) continue;
            LockWhileProcessingUninstant();
            // A second tap on a finished side changes nothing on the model.
            if (*side.t == 0) {
                *side.t = 1;
                StepOne_TextureColorChange(dest, side.texture);
                if (parts) parts->SetMutexPartsVisiable(prefix + side.s + "_" + pd);
            }
            if (!*side.flag) {
                FX2_EndUninstant_Show(area + side.s);
                *side.flag = true;
                HintPlay(side.next);
            }
        }
        finished = mUninstantTimer_Left == 1 && mUninstantTimer_Right == 1;
    }
    // A tap outside the areas, or one side alone, leaves the process open for the next tap.
    if (!finished) return;
    mUninstantMakeUpState = UninstantMakeUpState::Finished;
    ClearTimer();
    EndMakeUpUninstant();
}

// Completes a rubbed or tapped value. This is where it reaches the operation data; until now that
// data held the previous value, which is what makes cancelling possible. The layer and its
// handlers go first, so no further drag can arrive for a finished value.
void MakeUpView::EndMakeUpUninstant() {
    HOTFIX_VOID(MakeUpView, EndMakeUpUninstant, 0);
    MakeUpViewShow(UIObjects()->ButtonInteraction.get(), false);
    HookInteractionDrags(false);
    if (mSelectedTypeIndex < 0 || mSelectedTypeIndex >= MakeUpModel::MAXMakeUpPartNum) return;
    const auto type = static_cast<MakeUpDescType>(mSelectedTypeIndex);
    auto node = GetSelectedDataNode();
    // Index -1 stands for the default and is stored through SetPartDefault, just as a selection
    // that no longer yields a node.
    if (mSelectedValueIndex == -1 || !node) mCurrentOperationData->SetPartDefault(type);
    else mCurrentOperationData->ChangeMakeUpDataByID(type, node->ValueType == MakeUpValueType::Addon ? node->ID : 0);
    ClearTimer();
    mUninstantMakeUpState = UninstantMakeUpState::Finished;
    UninstantTransformSwitch();
    MakeUpGoodsHideAll();
    // Two-sided categories and the necklace have played their effect when each area was finished,
    // so only the remaining ones play theirs here.
    if (type == MakeUpDescType::ChunSe) FX2_EndUninstant_Show(MakeUpModel::HitTestName[static_cast<size_t>(type)]);
    else if (type == MakeUpDescType::TiaoRan) FX2_EndUninstant_Show(MakeUpModel::HitTestName[static_cast<size_t>(type)]);
    else if (type == MakeUpDescType::FaSe) FX3_EndUninstant_Show();
    // Must follow the change of the operation data, from which it reads the worn id.
    ShowSelectedNowHighLight(type);
    HintKill();
}

void MakeUpView::ShowCancelMsgBox() {
    HOTFIX_VOID(MakeUpView, ShowCancelMsgBox, 0);
    std::weak_ptr<bool> alive = mAlive;
    MsgBoxView::Show("当前部位未完成，是否放弃操作?", DelegateUtils::BoolDelegate([this, alive](bool yes) {
                         // The answer is passed on as it is: yes abandons the rub, and no returns
                         // at once inside CancelOnProcessing.
                         if (auto a = alive.lock(); a && *a) CancelOnProcessing(yes);
                     }),
                     false, "确认", "取消");
}

void MakeUpView::LockWhileProcessingUninstant() {
    HOTFIX_VOID(MakeUpView, LockWhileProcessingUninstant, 0);
    // Acts on the first contact alone; later calls during the same rub find Processing and return,
    // so the walk over the cells isn't repeated at each drag event.
    if (mUninstantMakeUpState != UninstantMakeUpState::Unstarted) return;
    mUninstantMakeUpState = UninstantMakeUpState::Processing;
    UninstantTransformSwitch();
}

// Disables the cells of both lists while a value is being put on and enables them when it is done.
// In Unstarted nothing is touched, so whatever was set before still holds.
void MakeUpView::UninstantTransformSwitch() {
    HOTFIX_VOID(MakeUpView, UninstantTransformSwitch, 0);
    if (mUninstantMakeUpState == UninstantMakeUpState::Unstarted) return;
    const bool enable = mUninstantMakeUpState == UninstantMakeUpState::Finished;
    MakeUpUIGameObjects* ui = UIObjects();
    for (engine::GameObject* list : {ui->ContentTypes.get(), ui->ContentValues.get()}) {
        if (!list) continue;
        // Inactive children are included, since the cells of closed categories are hidden and
        // would otherwise keep the wrong setting when shown later.
        for (auto* click : list->GetComponentsInChildren<EventTriggerClick>(true)) click->SetEnabled(enable);
        for (auto* toggle : list->GetComponentsInChildren<engine::Toggle>(true)) toggle->SetInteractable(enable);
    }
}

// Resets the whole progress of one value: both timers, both side flags and the capture of the
// nodes. These belong together; a side flag left set would suppress the effect and hint of the
// next value.
void MakeUpView::ClearTimer() {
    HOTFIX_VOID(MakeUpView, ClearTimer, 0);
    mUninstantTimer_Left = mUninstantTimer_Right = 0;
    mUninstantOneSideFinishFlag_left = mUninstantOneSideFinishFlag_right = false;
    isInit_MakeUpOnDrag = true;
}

// Side 0 stands for an undivided part, 1 for left and 2 for right, as the callers pass them. A
// node without an origin has no shared texture to recolour and is skipped.
void MakeUpView::StepOne_TextureColorChange(const std::shared_ptr<MakeUpModel::MakeUpDataNode>& node, int32_t side) {
    HOTFIX_VOID(MakeUpView, StepOne_TextureColorChange, 0, node, side);
    if (!node || !node->origin || !m_comp) return;
    // An owned value supplies its own colour only if its change is 2; the others get the origin's
    // default, with an empty string in place of a colour.
    const bool isDefault = node->ValueType != MakeUpValueType::Addon || node->change != 2;
    mMakeUpModel->ChangeOriginPartTexColor(m_comp, node->origin.get(), isDefault ? "" : node->value, isDefault, side);
}

// Gives the last piece of a part's name: the origin's param if the node is based on one, else its
// own value. Callers put the prefix, and the side if there is one, in front.
std::string MakeUpView::StepTwo_PartShowParam(const std::shared_ptr<MakeUpModel::MakeUpDataNode>& node) {
    HOTFIX_STATIC_FN(MakeUpView, StepTwo_PartShowParam, 0, node);
    if (!node) return "";
    return node->origin ? node->origin->param : node->value;
}

void MakeUpView::HintPlay(HintPlayType type) {
    HOTFIX_VOID(MakeUpView, HintPlay, 0, type);
    if (!m_comp || mSelectedTypeIndex < 0 || mSelectedTypeIndex >= MakeUpModel::MAXMakeUpPartNum) return;
    // Comes before the finger is shown, because killing the old hint hides the finger and clears
    // the animation name.
    HintKill();
    const auto category = static_cast<MakeUpDescType>(mSelectedTypeIndex);
    FingerPosStr = MakeUpModel::HitTestName[static_cast<size_t>(mSelectedTypeIndex)];
    MakeUpViewShow(UIObjects()->ImageFinger.get(), true);
    // The hint members of a two-sided category: _Left, _Right, _Both in that order.
    static const std::map<MakeUpDescType, HintType> kBoth = {
        {MakeUpDescType::YanXian, HintType::YanXian_Both}, {MakeUpDescType::MeiTong, HintType::MeiTong_Both},
        {MakeUpDescType::YanYing, HintType::YanYing_Both}, {MakeUpDescType::MeiXing, HintType::MeiXing_Both},
        {MakeUpDescType::SaiHong, HintType::SaiHong_Both}, {MakeUpDescType::ErShi, HintType::ErShi_Both}};
    static const std::map<MakeUpDescType, HintType> kSingle = {{MakeUpDescType::ChunSe, HintType::ChunSe},
                                                               {MakeUpDescType::FaSe, HintType::FaSe},
                                                               {MakeUpDescType::TiaoRan, HintType::TiaoRan},
                                                               {MakeUpDescType::XiangLian, HintType::XiangLian}};
    std::string anim = FingerAnimName[MakeUpViewIsTap(category) ? 1 : 0];
    // The three entries are for rubbing, for tapping and for TiaoRan, which replaces the choice
    // made in the line above.
    if (category == MakeUpDescType::TiaoRan) anim = FingerAnimName[2];
    if (auto both = kBoth.find(category); both != kBoth.end()) {
        const int32_t b = static_cast<int32_t>(both->second);
        HintType hint = both->second;
        // Relies on the members of HintType standing in the order left, right, both: two before
        // both is left, one before is right. Inserting a member between them would show the wrong
        // hint.
        if (type == HintPlayType::LeftOnly) hint = static_cast<HintType>(b - 2);
        else if (type == HintPlayType::RightOnly) hint = static_cast<HintType>(b - 1);
        // Update appends nothing itself, so the side must be part of the name here. A hint for
        // both sides rests on the left one.
        FingerPosStr += type == HintPlayType::RightOnly ? "R" : "L";
        mHints->ShowHint(hint);
    } else if (auto single = kSingle.find(category); single != kSingle.end()) {
        if (type == HintPlayType::Start || category == MakeUpDescType::ChunSe || category == MakeUpDescType::XiangLian)
            mHints->ShowHint(single->second);
    }
    mFingerAnimName = anim;
    if (mFingerAnim) mFingerAnim->Play(anim);
}

void MakeUpView::HintKill() {
    HOTFIX_VOID(MakeUpView, HintKill, 0);
    if (MakeUpUIGameObjects* ui = UIObjects()) MakeUpViewShow(ui->ImageFinger.get(), false);
    // An empty name is also the sign for Update to stop moving the finger.
    mFingerAnimName.clear();
    if (mFingerAnim) mFingerAnim->StopPlayback();
    if (m_comp) mHints->KillHint();
}

void MakeUpView::InitHints() {
    HOTFIX_VOID(MakeUpView, InitHints, 0);
    engine::GameObject* finger = UIObjects()->ImageFinger.get();
    mFingerAnim = engine::Ref<engine::Animator>(finger ? finger->GetComponent<engine::Animator>() : nullptr);
}

void MakeUpView::FX_EndUninstant_Show() {
    HOTFIX_VOID(MakeUpView, FX_EndUninstant_Show, 0);
    // Turning the object off and on starts its effect from the beginning, even if it is still
    // running from the last time; the other two effects do the same.
    if (engine::GameObject* fx = UIObjects()->FX_UI_exskin_01.get()) fx->SetActive(false), fx->SetActive(true);
}

void MakeUpView::FX2_EndUninstant_Show(const std::string& hitArea) {
    HOTFIX_VOID(MakeUpView, FX2_EndUninstant_Show, 0, hitArea);
    engine::GameObject* fx = UIObjects()->FX_UI_exskin_02.get();
    if (!fx) return;
    if (m_hittest) {
        // The effect is moved to the centre of the area on screen; without a hit tester it plays
        // where it last was.
        const engine::Vector2 centre = m_hittest->HitTestCenterPos(hitArea);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(fx->transform())) {
            const engine::Vector3 p = ScreenPosToUI(centre.x, centre.y);
            rect->SetAnchoredPosition({p.x, p.y});
        }
    }
    fx->SetActive(false);
    fx->SetActive(true);
}

void MakeUpView::FX3_EndUninstant_Show() {
    HOTFIX_VOID(MakeUpView, FX3_EndUninstant_Show, 0);
    if (engine::GameObject* fx = UIObjects()->FX_UI_exskin_03.get()) fx->SetActive(false), fx->SetActive(true);
}

void MakeUpView::InitMakeUpGoods() {
    HOTFIX_VOID(MakeUpView, InitMakeUpGoods, 0);
    MakeUpUIGameObjects* ui = UIObjects();
    // Listed in category order, with the hair tool used for both FaSe and TiaoRan. The last two
    // categories are tapped and have no tool.
    mMakeUpGoods = {ui->MakeUp_liner, ui->MakeUp_eyeball, ui->MakeUp_shadow, ui->MakeUp_brow,
                    ui->MakeUp_cheek, ui->MakeUp_lip,     ui->MakeUp_hair,   ui->MakeUp_hair};
    MakeUpGoodsHideAll();
}

void MakeUpView::MakeUpGoodsShow(int32_t index) {
    HOTFIX_VOID(MakeUpView, MakeUpGoodsShow, 0, index);
    // Categories beyond the list end here, so no tool is chosen for them.
    if (index < 0 || static_cast<size_t>(index) >= mMakeUpGoods.size()) return;
    for (auto& tool : mMakeUpGoods) MakeUpViewShow(tool.get(), false);
    // The tool is only remembered, with all of them hidden; MakeUpSetsOnDrag shows it at the first
    // drag, already under the finger.
    mCurrentMakeUpGood = mMakeUpGoods[static_cast<size_t>(index)];
}

void MakeUpView::MakeUpGoodsHideAll() {
    HOTFIX_VOID(MakeUpView, MakeUpGoodsHideAll, 0);
    for (auto& tool : mMakeUpGoods) MakeUpViewShow(tool.get(), false);
    mCurrentMakeUpGood = engine::Ref<engine::GameObject>();
}

void MakeUpView::InitInstantToggle() {
    HOTFIX_VOID(MakeUpView, InitInstantToggle, 0);
    mIsInstant = ModelManager::GetRequired<UserPrefsModel>()->MakeUpIsInstant();
    engine::GameObject* node = UIObjects()->ToggleInstant.get();
    // Set without notification, so loading the preference doesn't run OnToggleInstant and write it
    // back.
    if (auto* toggle = node ? node->GetComponent<engine::Toggle>() : nullptr) toggle->SetIsOnWithoutNotify(mIsInstant);
}

void MakeUpView::OnToggleInstant(bool isOn) {
    HOTFIX_VOID(MakeUpView, OnToggleInstant, 0, isOn);
    mIsInstant = isOn;
    // Switching to instant completes a value that is waiting or half done, since the player won't
    // be asked to rub it any more. Switching off leaves the worn values as they are.
    if (isOn && (mUninstantMakeUpState == UninstantMakeUpState::Unstarted || mUninstantMakeUpState == UninstantMakeUpState::Processing)) {
        StartMakeUpInstant();
        CancelUninstantProcess();
    }
    ModelManager::GetRequired<UserPrefsModel>()->SetMakeUpIsInstant(isOn);
}

void MakeUpView::OnButtonOneKeyQuick(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnButtonOneKeyQuick, 0, go);
    if (mMakeUpInitType != MakeUpInitType::Company) return;
    // A pending rub is dropped, not applied, as the search below replaces the values of all
    // categories anyway.
    CancelUninstantProcess();
    const std::vector<uint32_t>* wanted = recommendLabelList ? &*recommendLabelList : nullptr;
    for (int32_t index = 0; index < MakeUpModel::MAXMakeUpPartNum; ++index) {
        const auto type = static_cast<MakeUpDescType>(index);
        auto best = std::make_shared<MakeUpModel::MakeUpDataNode>();
        best->DescType = type;
        best->SetDefaultMakeUpNodeByDesc(type);
        // The default is the one to beat, and a value replaces it only with a strictly higher
        // score. With a default of 0 and values scoring 3, 5 and 5, the first of the two fives
        // wins; with all at 0 the default stays.
        float bestScore = best->CalculateNodeTagValue(wanted);
        int32_t bestIndex = -1;
        if (auto* list = StorageList(index))
            for (size_t i = 0; i < list->size(); ++i) {
                const float score = (*list)[i] ? (*list)[i]->CalculateNodeTagValue(wanted) : 0;
                if (score > bestScore) best = (*list)[i], bestScore = score, bestIndex = static_cast<int32_t>(i);
            }
        mMakeUpModel->SetLive2DPart(m_comp, best, false);
        mCurrentOperationData->ChangeMakeUpDataByID(type, best->ValueType == MakeUpValueType::Addon ? best->ID : 0);
        // The marks and the label panel concern the open category; the others get theirs when they
        // are opened.
        if (index != mSelectedTypeIndex) continue;
        SetAllValueNowHighlight(type, false);
        SetAllValueHighlight(type, false);
        engine::GameObject* cell = bestIndex < 0 ? DefaultCell() : ValueCell(type, best->ID);
        SetValueNowHighlight(cell, true);
        SetValueHighlight(cell, true);
        SetValueNodeTag(bestIndex < 0 ? 0 : best->ID, index);
    }
}

void MakeUpView::OnButtonClear(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnButtonClear, 0, go);
    // Clears the operation data only; the saved state remains until the player saves, so leaving
    // can still bring the old makeup back.
    mCurrentOperationData->SetAllPartDefault();
    mMakeUpModel->SetLive2DPartAllDefault(m_comp);
    mSelectedValueIndex = -1;
    // The marks are cleared over all categories before the default cell is lit, because clearing
    // includes that cell.
    SetAllValueHighlight(false);
    SetAllValueNowHighlight(false);
    SetValueHighlight(DefaultCell(), true);
    SetValueNowHighlight(DefaultCell(), true);
    HideAllLabels();
    if (mSelectedTypeIndex >= 0) SetDefaultValueTagAndDesc(mSelectedTypeIndex);
    CancelUninstantProcess();
}

void MakeUpView::OnButtonSave(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnButtonSave, 0, go);
    // A value still waiting or in progress is part of what the player sees as chosen, so it is
    // applied before the comparison and the request.
    if (mUninstantMakeUpState == UninstantMakeUpState::Unstarted || mUninstantMakeUpState == UninstantMakeUpState::Processing) {
        StartMakeUpInstant();
        CancelUninstantProcess();
    }
    CancelUninstantProcess();
    // Company mode asks for confirmation and sends a request of its own, so the saved everyday
    // makeup isn't touched on this path.
    if (mMakeUpInitType == MakeUpInitType::Company) {
        std::weak_ptr<bool> alive = mAlive;
        MsgBoxView::Show(GetTextFromLanguage(394), DelegateUtils::BoolDelegate([this, alive](bool yes) {
                             if (auto a = alive.lock(); a && *a) MsgBoxCompanyBack(yes);
                         }),
                         true, GetTextFromLanguage(49), GetTextFromLanguage(50));
        return;
    }
    if (!SaveMakeUpCheck()) return;
    if (MakeUpModel::EqualMakeUpData(mCurrentOperationData.get(), mCurrentData.get())) {
        BubbleTipsModel::ShowExtern(GetTextFromLanguage(kSavedText), EBTipsDuration::SHORT);
    } else {
        // The copy comes first, since the labels are then saved from the current data. After it
        // the two sets are equal, so another press shows the saved text and sends nothing.
        mCurrentData->CopyFromSrcData(mCurrentOperationData.get());
        mMakeUpModel->SaveLabelFromMakeUpCurrentData();
        MsgProxyManager::GetRequired<MakeUpMsgProxy>()->SendPBMakeUpSaveREQ();
    }
    // Plays for an unchanged makeup as well as for one just sent.
    FX_EndUninstant_Show();
}

// Checks that each owned value in the operation data is still in the storage, so that no id is
// sent which the player doesn't have. Defaults need no entry and pass.
bool MakeUpView::SaveMakeUpCheck() {
    HOTFIX_FN(MakeUpView, SaveMakeUpCheck, 0);
    static const char* const kNames[] = {"YanXian", "MeiTong", "YanYing", "MeiXing", "SaiHong",
                                         "ChunSe",  "FaSe",    "TiaoRan", "XiangLian", "ErShi"};
    auto operation = mMakeUpModel->GetMakeUpOperationData();
    for (int32_t index = 0; index < MakeUpModel::MAXMakeUpPartNum; ++index) {
        const auto type = static_cast<MakeUpDescType>(index);
        auto node = operation->GetMakeUpCurrentDataByDescType(type);
        if (!node || node->ValueType != MakeUpValueType::Addon) continue;
        auto* list = StorageList(index);
        const bool owned = list && std::any_of(list->begin(), list->end(), [&node](const auto& n) { return n && n->ID == node->ID; });
        if (!owned) {
            Log::LogError(std::string("$$$ none ") + kNames[index] + " MakeUp storage founded. Failed to save");
            return false;
        }
    }
    return true;
}

void MakeUpView::MsgBoxCompanyBack(bool yes) {
    HOTFIX_VOID(MakeUpView, MsgBoxCompanyBack, 0, yes);
    if (!yes) return;
    // Null when no labels were given; the score then stays 0 while the record is still filled.
    const auto* wanted = mMakeUpInitParam ? std::any_cast<std::vector<uint32_t>>(&mMakeUpInitParam->param) : nullptr;
    bool isAllDefault = true;
    float score = 0;
    auto record = std::make_shared<tvrprotocol::PBMakeUpData>();
    for (int32_t index = 0; index < MakeUpModel::MAXMakeUpPartNum; ++index) {
        auto node = mCurrentOperationData->GetMakeUpCurrentDataByDescType(static_cast<MakeUpDescType>(index));
        const bool owned = node && node->ValueType == MakeUpValueType::Addon;
        isAllDefault = isAllDefault && !owned;
        // One entry is added per category, with 0 for a default or a missing node, because the
        // position in the list is what identifies the category.
        record->userData.push_back(owned ? static_cast<int32_t>(node->ID) : 0);
        if (!node || !wanted) continue;
        for (uint32_t label : *wanted)
            for (size_t i = 0; i < node->labelList.size(); ++i)
                if (node->labelList[i] == label && i < node->labelValueList.size()) score += static_cast<float>(node->labelValueList[i]);
    }
    MsgProxyManager::GetRequired<MakeUpMsgProxy>()->SendPBAccompanyMakeUpSaveREQ(record);
    auto accompany = mMakeUpModel->GetMakeUpAccompanyData();
    // The accompany data is updated before the styles are counted from it.
    accompany->CopyFromSrcData(mCurrentOperationData.get());
    AccompanyExSkinCallBackParam result;
    result.score = static_cast<uint32_t>(score);
    result.isAllDefault = isAllDefault;
    for (const auto& [type, node] : accompany->GetMakeUpData())
        if (node && node->style_id != 0) ++result.DictStyleData[node->style_id];
    if (mMakeUpInitParam && mMakeUpInitParam->CallBack) Global::SafelyInvoke(mMakeUpInitParam->CallBack, std::any(result));
}

void MakeUpView::OnClickButtonStore(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnClickButtonStore, 0, go);
    CancelUninstantProcess();
    // Unsaved edits are given up on the way to the shop, so the operation data matches the saved
    // state from here on.
    mCurrentOperationData->CopyFromSrcData(mCurrentData.get());
    sShopEnterHook();
}

void MakeUpView::ReleaseRender() {
    HOTFIX_VOID(MakeUpView, ReleaseRender, 0);
    // Tests whether a renderer was ever taken or has been handed back already, so a second call
    // from OnDestroy after CloseMakeUpView ends here.
    if (!m_render.raw()) return;
    // Back to the pool through its own return, which also unlinks the image's holder: a
    // renderer only cached would be returned a second time when the image goes, perhaps while
    // another view draws with it. A holder already gone took its model with it: the hints then
    // have nothing left to fade, and there is nothing to return.
    Live2DRender* render = m_render.get();
    if (!render) mHints->SetComponent(nullptr);
    // The hint is removed while the component is still there; the hit tester and the pointers go
    // before the renderer is returned, as the pool may give it to another view.
    mHints->KillHint();
    mHints->SetComponent(nullptr);
    m_hittest.reset();
    m_render = nullptr;
    m_comp = nullptr;
    if (render) render->ReturnToPool();
}

void MakeUpView::MsgBoxButtonBack(bool yes) {
    HOTFIX_VOID(MakeUpView, MsgBoxButtonBack, 0, yes);
    if (yes) CloseMakeUpView();
}

void MakeUpView::CloseMakeUpView() {
    HOTFIX_VOID(MakeUpView, CloseMakeUpView, 0);
    // The image is hidden first, so the model doesn't show while the view closes and her renderer
    // is handed back.
    MakeUpViewShow(MakeUpViewChild(gameObject(), kModelImage), false);
    UIManager::GetInstance()->Close(VIEW_NAME);
    // Unsaved edits go now: the view itself goes only once its closing has run.
    mCurrentOperationData->CopyFromSrcData(mCurrentData.get());
    ReleaseRender();
}

// ---- the heroine, the mirror, recording and the life cycle

MakeUpView::Live2DTouchPointerDown::Live2DTouchPointerDown() = default;

void MakeUpView::Live2DTouchPointerDown::SetComponent(Live2DComponent* comp) {
    mComp = engine::Ref<Live2DComponent>(comp);
}

void MakeUpView::Live2DTouchPointerDown::OnPointerDown(engine::PointerEventData&) {
    // SetLive2DTouch disables this component while the player is editing, and a press must not
    // turn the model's input on then.
    if (!isActiveAndEnabled()) return;
    if (Live2DComponent* comp = mComp.get()) {
        comp->EnableTouchCtrlInput(true);
        comp->EnableTouchCtrl = true;
    }
}

void MakeUpView::Live2DTouchPointerDown::OnPointerUp(engine::PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    // Input follows the press: on with the finger down, off when it lifts.
    if (Live2DComponent* comp = mComp.get()) comp->EnableTouchCtrlInput(false);
}

void MakeUpView::LoadLive2DFinish(Live2DRender* render) {
    HOTFIX_VOID(MakeUpView, LoadLive2DFinish, 0, render);
    // A model already cached answers before LoadGirlLive2D has returned the renderer.
    if (!m_render) m_render = render;
    // Without a renderer there is no heroine to dress, so the view closes.
    if (!m_render || !render) {
        UIManager::GetInstance()->Close(VIEW_NAME);
        return;
    }
    m_comp = render->Live2DComp();
    // Size and position are set to their resting values before the hit tester is created, since it
    // takes this camera.
    if (engine::Camera* camera = render->GetCamera()) camera->SetOrthographicSize(Live2dInitCameraOrtho);
    render->SetLive2DGoLocalPosisiton(Live2dInitPos);
    engine::GameObject* image = MakeUpViewChild(gameObject(), kModelImage);
    if (m_comp) {
        m_comp->LoadHeroineLive2D(LoadMakeUpType::Default);
        if (image) {
            auto* touch = image->GetComponent<Live2DTouchPointerDown>();
            // A pooled image may have the component from earlier; it is then given the new model
            // instead of being added twice.
            if (!touch) touch = image->AddComponent<Live2DTouchPointerDown>();
            touch->SetComponent(m_comp);
        }
        // Input starts off and is turned on by the first press on the image.
        m_comp->EnableTouchCtrlInput(false);
        m_comp->EnableTouchCtrl = false;
        m_comp->InitLive2dFaceTrk(ModelManager::GetRequired<UserPrefsModel>()->EnableFaceTracking());
        if (Live2DAnimationControl* ani = m_comp->aniCtrl()) ani->enableBreatheBodyX = false;
    }
    MakeUpViewShow(image, true);
    // Needs both the component and the camera, and drags are ignored until the state in the next
    // line is set.
    InitLive2DHitTest();
    mLive2DState = Live2DViewState::LoadFinished;
    ShowBangs(false);
    engine::GameObject* holder = UIObjects()->gameObject.get();
    auto* holderRect = holder ? dynamic_cast<engine::RectTransform*>(holder->transform()) : nullptr;
    auto* imageRect = image ? dynamic_cast<engine::RectTransform*>(image->transform()) : nullptr;
    // Applies when the view's root stops short of the top of its parent. The image is then
    // anchored to the centre and sized to the whole screen, independent of the shortened root.
    if (holderRect && imageRect && holderRect->anchorMax().y < 1) {
        imageRect->SetAnchorMin({0.5f, 0.5f});
        imageRect->SetAnchorMax({0.5f, 0.5f});
        // The screen's pixels in the canvas's units: on a scaled canvas a size in pixels would
        // leave her image short of the screen, and the hit test, which maps presses over the whole
        // screen, would find her areas beside where she is drawn.
        const engine::Transform* parent = imageRect->parent();
        const engine::Vector3 scale = parent ? parent->lossyScale() : engine::Vector3::one();
        const float sx = scale.x != 0 ? scale.x : 1.0f, sy = scale.y != 0 ? scale.y : 1.0f;
        // On a canvas with a scale of 0.5, a screen 1080 pixels wide needs 2160 units. A scale of
        // 0 is replaced by 1 above to avoid the division.
        imageRect->SetSizeDelta({static_cast<float>(engine::Screen::width()) / sx, static_cast<float>(engine::Screen::height()) / sy});
    }
    mHints->SetComponent(m_comp);
    mHints->KillHint();
    // Company mode skips the mirror and goes straight to the panel; this has to wait until here,
    // as the camera move needs the loaded renderer.
    if (mMakeUpInitType == MakeUpInitType::Company) OnButtonDoMakeUp(nullptr);
}

void MakeUpView::InitLive2DHitTest() {
    HOTFIX_VOID(MakeUpView, InitLive2DHitTest, 0);
    if (!m_comp || !m_render) return;
    m_hittest = std::make_unique<Live2DHitTest>();
    m_hittest->Init(m_comp, m_render->GetCamera());
}

void MakeUpView::RefreshLive2DHitTest() {
    HOTFIX_VOID(MakeUpView, RefreshLive2DHitTest, 0);
    // To be called after the camera or the model has moved; otherwise presses would be tested
    // against the areas of the earlier picture.
    if (m_comp && m_hittest) m_hittest->RefreshHittest();
}

// Maps a screen pixel to a position measured from the centre of the root: with a screen 1080 wide
// and a root 720 wide, x = 810 gives 270 / 1080 * 720 = 180. A missing root or an empty screen
// gives the origin.
engine::Vector3 MakeUpView::ScreenPosToUI(float x, float y) {
    HOTFIX_FN(MakeUpView, ScreenPosToUI, 0, x, y);
    const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
    if (!mRootRect || W <= 0 || H <= 0) return {};
    const engine::Rect rect = mRootRect->rect();
    return {(x - W / 2) / W * rect.width, (y - H / 2) / H * rect.height, 0};
}

void MakeUpView::OnButtonHide(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnButtonHide, 0, go);
    // The layer shown by this state takes the next tap, which OnClickButtonInteraction turns into
    // the way back.
    mViewState = MakeUpViewState::MirrorWithoutButtons;
    RefreshView(mViewState);
}

void MakeUpView::OnClickButtonInteraction(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnClickButtonInteraction, 0, go);
    // The layer has two uses: with the buttons hidden a tap brings them back, and while a value is
    // being put on it is the surface for taps. The state checks below separate the two.
    if (mViewState == MakeUpViewState::MirrorWithoutButtons) {
        mViewState = MakeUpViewState::MirrorWithButtons;
        RefreshView(mViewState);
    }
    const bool running = mUninstantMakeUpState == UninstantMakeUpState::Unstarted ||
                         mUninstantMakeUpState == UninstantMakeUpState::Processing;
    if (!running || mSelectedTypeIndex < 0 || mSelectedTypeIndex >= MakeUpModel::MAXMakeUpPartNum) return;
    const auto type = static_cast<MakeUpDescType>(mSelectedTypeIndex);
    // For rubbed categories a click means nothing; their progress comes from the drag handlers.
    if (!MakeUpViewIsTap(type)) return;
    MakeUpMeiTongCheck(type);
}

void MakeUpView::OnButtonRecording(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnButtonRecording, 0, go);
    // -1 means the player is still to be asked; any other stored value goes straight to recording.
    if (ModelManager::GetRequired<UserPrefsModel>()->FirstRecordConfirmTips() == -1) ShowConfirmTips();
    else StartRecording();
}

void MakeUpView::ShowConfirmTips() {
    HOTFIX_VOID(MakeUpView, ShowConfirmTips, 0);
    std::weak_ptr<bool> alive = mAlive;
    sRecordConfirmHook(GetTextFromLanguage(657), GetTextFromLanguage(163), GetTextFromLanguage(162), GetTextFromLanguage(658),
                       Delegate<void(bool, bool)>([this, alive](bool yes, bool ticked) {
                           if (auto a = alive.lock(); a && *a) StartRecordingPrefs(yes, ticked);
                       }));
}

void MakeUpView::StartRecordingPrefs(bool yes, bool ticked) {
    HOTFIX_VOID(MakeUpView, StartRecordingPrefs, 0, yes, ticked);
    if (!yes) return;
    // With the box ticked 1 is stored and the question isn't asked again; without it -1 stays and
    // it returns next time. Declining leaves the preference untouched.
    ModelManager::GetRequired<UserPrefsModel>()->SetFirstRecordConfirmTips(ticked ? 1 : -1);
    StartRecording();
}

void MakeUpView::StartRecording() {
    HOTFIX_VOID(MakeUpView, StartRecording, 0);
    // Checked again here, since this is also reached from the confirmation, some time after the
    // button was pressed.
    if (!RecordingModel::IsRecordingAvailable()) return;
    mViewState = MakeUpViewState::MirrorRecording;
    // The controls are hidden before recording starts, so that they aren't in the picture.
    RefreshView(mViewState);
    ModelManager::GetRequired<RecordingModel>()->StartRecording();
    mRecordingEnabled = true;
    mRecordingTimer = 0;
}

void MakeUpView::UpdateRecording() {
    HOTFIX_VOID(MakeUpView, UpdateRecording, 0);
    if (!mRecordingEnabled) return;
    const float d = engine::Time::deltaTime();
    // Stops on the frame that would reach the limit, so the timer stays below it. Called from
    // Update and idle while nothing is recorded.
    if (mRecordingTimer + d < kRecordingLimit) mRecordingTimer += d;
    else StopRecording();
}

void MakeUpView::StopRecording() {
    HOTFIX_VOID(MakeUpView, StopRecording, 0);
    ModelManager::GetRequired<RecordingModel>()->StopRecording();
    mRecordingEnabled = false;
    mRecordingTimer = 0;
    // Brings back the buttons that StartRecording hid, whether the limit or something else ended
    // the recording.
    mViewState = MakeUpViewState::MirrorWithButtons;
    RefreshView(mViewState);
}

void MakeUpView::MakeUpRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(MakeUpView, MakeUpRefresh, 0, type, param);
    // Other updates of the model are ignored; the cells aren't rebuilt while the view is open.
    if (type != static_cast<int32_t>(MakeUpUpdateType::SaveSuccess)) return;
    BubbleTipsModel::ShowExtern(GetTextFromLanguage(kSavedText), EBTipsDuration::SHORT);
    // The confirmed makeup becomes the saved state, so leaving afterwards doesn't ask about
    // unsaved changes.
    mCurrentData->CopyFromSrcData(mCurrentOperationData.get());
}

void MakeUpView::Start() {
    HOTFIX_VOID(MakeUpView, Start, 0);
    UIDialog::Start();
    auto* rect = dynamic_cast<engine::RectTransform*>(gameObject()->transform());
    const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
    if (!rect || W <= 0 || H <= 0) return;
    const engine::Rect r = rect->rect();
    const float span = rect->anchorMax().y - rect->anchorMin().y;
    // Canvas units per pixel, used to place the tool under the finger. The height is first
    // extended to the full parent: 900 units over a span of 0.9 make 1000, and with 2000 pixels
    // the factor is 0.5. A span of 0 gives 0 instead of a division.
    MakeUpSetsOnDrag_ParamX = r.width / W;
    MakeUpSetsOnDrag_ParamY = span > 0 ? r.height / span / H : 0;
}

void MakeUpView::Update() {
    HOTFIX_VOID(MakeUpView, Update, 0);
    UIDialog::Update();
    UpdateRecording();
    engine::GameObject* finger = UIObjects() ? UIObjects()->FingerRoot.get() : nullptr;
    // Without a hint the name is empty and the finger is left where it is.
    if (!m_hittest || !finger || mFingerAnimName.empty() || FingerPosStr.empty()) return;
    // Asked anew each frame, so the finger stays on the area as the model moves and the camera
    // zooms.
    const engine::Vector2 centre = m_hittest->HitTestCenterPos(FingerPosStr);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(finger->transform())) {
        const engine::Vector3 p = ScreenPosToUI(centre.x, centre.y);
        rect->SetAnchoredPosition({p.x, p.y});
    }
}

void MakeUpView::OnEnable() {
    HOTFIX_VOID(MakeUpView, OnEnable, 0);
    UIDialog::OnEnable();
    // Paired with the removal in OnDisable under the same id, so a hidden view gets no updates.
    mMakeUpModel->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &MakeUpView::MakeUpRefresh));
}

void MakeUpView::OnDisable() {
    HOTFIX_VOID(MakeUpView, OnDisable, 0);
    UIDialog::OnDisable();
    mMakeUpModel->RemoveDelegate(GetGUID());
}

// Covers closings that don't pass through CloseMakeUpView: the operation data belongs to the model
// and would otherwise carry unsaved edits into the next opening.
void MakeUpView::_OnClose() {
    HOTFIX_VOID(MakeUpView, _OnClose, 0);
    UIDialog::_OnClose();
    if (mCurrentOperationData && mCurrentData) mCurrentOperationData->CopyFromSrcData(mCurrentData.get());
}

void MakeUpView::OnDestroy() {
    HOTFIX_VOID(MakeUpView, OnDestroy, 0);
    UIDialog::OnDestroy();
    // Returns the renderer if no earlier step has done so.
    ReleaseRender();
    if (mCurrentOperationData && mCurrentData) mCurrentOperationData->CopyFromSrcData(mCurrentData.get());
}

int32_t MakeUpView::SelectedTypeIndex() const {
    HOTFIX_FN(MakeUpView, SelectedTypeIndex, 0);
    return mSelectedTypeIndex;
}

const std::vector<uint32_t>& MakeUpView::SelectedLabels() const {
    HOTFIX_FN(MakeUpView, SelectedLabels, 0);
    return mSelectedLabels;
}

// -1 can mean the default or no selection, so a caller has to look at the state as well.
int32_t MakeUpView::SelectedValueIndex() const {
    HOTFIX_FN(MakeUpView, SelectedValueIndex, 0);
    return mSelectedValueIndex;
}

MakeUpViewState MakeUpView::ViewState() const {
    HOTFIX_FN(MakeUpView, ViewState, 0);
    return mViewState;
}

UninstantMakeUpState MakeUpView::UninstantState() const {
    HOTFIX_FN(MakeUpView, UninstantState, 0);
    return mUninstantMakeUpState;
}

MakeUpInitType MakeUpView::InitType() const {
    HOTFIX_FN(MakeUpView, InitType, 0);
    return mMakeUpInitType;
}

const std::vector<engine::Ref<engine::GameObject>>& MakeUpView::TypeCells() const {
    HOTFIX_FN(MakeUpView, TypeCells, 0);
    return mTypeList;
}

// Null before loading and after ReleaseRender; the view keeps the renderer, so callers must not
// return it to the pool.
Live2DRender* MakeUpView::Render() const {
    HOTFIX_FN(MakeUpView, Render, 0);
    return m_render.get();
}

Live2DComponent* MakeUpView::Component() const {
    HOTFIX_FN(MakeUpView, Component, 0);
    return m_comp;
}

Live2DHitTest* MakeUpView::HitTester() const {
    HOTFIX_FN(MakeUpView, HitTester, 0);
    return m_hittest.get();
}

bool MakeUpView::IsInstant() const {
    HOTFIX_FN(MakeUpView, IsInstant, 0);
    return mIsInstant;
}

bool MakeUpView::RecordingEnabled() const {
    HOTFIX_FN(MakeUpView, RecordingEnabled, 0);
    return mRecordingEnabled;
}

// Seconds rubbed for the rubbed categories, 0 or 1 for the tapped ones. One-sided categories use
// the left timer alone.
float MakeUpView::UninstantTimer(bool left) const {
    HOTFIX_FN(MakeUpView, UninstantTimer, 0, left);
    return left ? mUninstantTimer_Left : mUninstantTimer_Right;
}

HOTFIX_EXPOSE(MakeUpView, BaseProxy_Init, BaseProxy_Start, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable,
              BaseProxy_OnDestroy, BaseProxy__OnClose);

}  // namespace client
