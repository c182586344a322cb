#include "features/makeup/MakeUpView.h"

#include <algorithm>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/MakeupTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/dating/AccompanyTypes.h"
#include "features/makeup/MakeUpHints.h"
#include "features/makeup/MakeUpTips.h"
#include "features/makeup/MakeUpUIRoot.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

constexpr uint32_t kMakeUpPanelHeight = 91, kMakeUpPanelSize = 92, kNecklaceHeight = 125, kNecklaceSize = 126;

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

MakeUpView::~MakeUpView() {
    *mAlive = false;
    if (CameraTweener) CameraTweener->Kill(false);
    if (LIVE2DTweener) LIVE2DTweener->Kill(false);
}

MakeUpUIGameObjects* MakeUpView::UIObjects() {
    HOTFIX_FN(MakeUpView, UIObjects, 0);
    return mMakeUpUIRoot ? mMakeUpUIRoot->GetMakeUpUIGameObjects() : nullptr;
}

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
    if (isInitData) return;
    isInitData = true;
    if (const auto* init = std::any_cast<std::shared_ptr<MakeUpInitParam>>(&param); init && *init) {
        mMakeUpInitParam = *init;
        mMakeUpInitType = (*init)->initType;
    }
    mCurrentData = mMakeUpModel->GetMakeUpCurrentData();
    mCurrentOperationData = mMakeUpModel->GetMakeUpOperationData();
    mMakeUpUserStorage = &mMakeUpModel->UserStorage();
    mMakeUpUIRoot = std::make_unique<MakeUpUIRoot>(gameObject());
    mMakeUpUIRoot->Init();
    MakeUpUIGameObjects* ui = UIObjects();
    MakeUpViewShow(ui->ButtonOneKeyQuick.get(), false);
    if (!param.has_value()) MakeUpViewShow(ui->Recommandation.get(), false);
    if (mMakeUpInitType == MakeUpInitType::Company) {
        MakeUpViewShow(ui->ButtonStore.get(), false);
        MakeUpViewShow(ui->ButtonCancel.get(), false);
        MakeUpViewShow(ui->ButtonOneKeyQuick.get(), true);
    }
    mMakeUpModel->SetHasNewItemLobby(false);
    InitHeroineLive2D();
    InitSelectedLabels();
    InitTypesScrollView();
    InitValueScrollView();
    InitLabelView();
    ShowValueScroll(false);
    mViewState = MakeUpViewState::Initial;
    RefreshView(MakeUpViewState::Initial);
    RegisterEvent();
    LoadMakeUpGlobalValue();
}

void MakeUpView::InitHeroineLive2D() {
    HOTFIX_VOID(MakeUpView, InitHeroineLive2D, 0);
    engine::GameObject* holder = MakeUpViewChild(gameObject(), "Live2D");
    if (!holder) return;
    std::weak_ptr<bool> alive = mAlive;
    m_render = Live2DRender::LoadGirlLive2D(holder, false, OnLive2DRenderReady([this, alive](Live2DRender* r) {
                                                if (auto a = alive.lock(); !a || !*a) return;
                                                m_comp = r ? r->Live2DComp() : nullptr;
                                                mHints->SetComponent(m_comp);
                                            }),
                                            true, {}, E_LIVE2D::WHOLE);
}

void MakeUpView::InitSelectedLabels() {
    HOTFIX_VOID(MakeUpView, InitSelectedLabels, 0);
    mSelectedLabels = mMakeUpUserStorage->ListStorageLabel();
}

void MakeUpView::InitLabelView() {
    HOTFIX_VOID(MakeUpView, InitLabelView, 0);
    engine::GameObject* panel = UIObjects()->GroupTipsBg.get();
    if (!panel) return;
    Tips = panel->GetComponent<MakeUpTips>();
    if (!Tips) Tips = panel->AddComponent<MakeUpTips>();
    Tips->Init(mMakeUpUserStorage->ListStorageLabel());
}

void MakeUpView::RefreshView(MakeUpViewState state) {
    HOTFIX_VOID(MakeUpView, RefreshView, 0, state);
    MakeUpUIGameObjects* ui = UIObjects();
    if (!ui) return;
    const bool def = mMakeUpInitType == MakeUpInitType::Default;
    const bool recording = false;  // no screen recorder on this client yet
    auto show = [](engine::Ref<engine::GameObject>& node, bool on) { MakeUpViewShow(node.get(), on); };
    switch (state) {
        case MakeUpViewState::Initial:
        case MakeUpViewState::MirrorWithButtons: {
            const bool initial = state == MakeUpViewState::Initial;
            show(ui->ButtonSave, true), show(ui->ButtonDoMakeUp, true), show(ui->ButtonHide, true), show(ui->Charm, true);
            show(ui->ButtonInteraction, false), show(ui->GroupUIMaking, false);
            if (!initial || def) {
                show(ui->ButtonCancel, false), show(ui->ButtonStore, true), show(ui->ButtonBackToPhone, true);
            }
            if (initial || recording) show(ui->ButtonRecording, recording);
            break;
        }
        case MakeUpViewState::MirrorWithoutButtons:
        case MakeUpViewState::MirrorRecording:
            for (auto* node : {&ui->ButtonSave, &ui->ButtonDoMakeUp, &ui->ButtonHide, &ui->Charm, &ui->GroupUIMaking,
                               &ui->ButtonCancel, &ui->ButtonStore, &ui->ButtonBackToPhone, &ui->ButtonRecording})
                show(*node, false);
            show(ui->ButtonInteraction, state == MakeUpViewState::MirrorWithoutButtons);
            break;
        case MakeUpViewState::MakeUpTypeUnselected:
        case MakeUpViewState::MakeUpFiltered: {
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
    if (!show) MakeUpViewShow(ui->GroupTipsBg.get(), false);
}

void MakeUpView::RegisterEvent() {
    HOTFIX_VOID(MakeUpView, RegisterEvent, 0);
    MakeUpUIGameObjects* ui = UIObjects();
    using D = DelegateUtils::GameObjectDelegate;
    auto reg = [this](engine::Ref<engine::GameObject>& node, D handler) {
        if (node) RegisterButtonClick(node.get(), std::move(handler));
    };
    reg(ui->ButtonBackToPhone, mMakeUpInitType == MakeUpInitType::Company ? D::Method(this, &MakeUpView::OnCloseForAccompany)
                                                                           : D::Method(this, &MakeUpView::OnButtonBackToPhone));
    reg(ui->ButtonCancel, D::Method(this, &MakeUpView::OnButtonBackToPhone));
    reg(ui->ButtonDoMakeUp, D::Method(this, &MakeUpView::OnButtonDoMakeUp));
}

void MakeUpView::LoadMakeUpGlobalValue() {
    HOTFIX_VOID(MakeUpView, LoadMakeUpGlobalValue, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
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
        RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate([this, index](engine::GameObject* go) {
                                OnButtonTypeProto(go, index);
                            }));
        MakeUpViewShow(MakeUpViewChild(cell, "TypeRedDot"), false);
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
            const float spacing = (content->sizeDelta().x - grid->cellSize().x * cellsPerRow) / (cellsPerRow - 1);
            grid->SetSpacing({spacing, grid->spacing().y});
        }
    }
    proto->SetActive(false);
    auto frameOf = [this](uint32_t quality) {
        return quality >= 1 && quality <= FrameAssetIDList.size() ? FrameAssetIDList[quality - 1] : 0u;
    };
    // The default cell, shown for every category before its values.
    engine::GameObject* def = InstantiateGameObject(proto, parent);
    if (def) {
        def->transform()->SetParent(parent, false);
        def->SetName("value_default");
        def->SetActive(true);
        ui->ValueDefault = engine::Ref<engine::GameObject>(def);
        MakeUpViewShow(MakeUpViewChild(def, "ValueRedDot"), false);
        LoadAndSetImage(static_cast<int32_t>(kDefaultIcon), {}, MakeUpViewChild(def, "Icon"), false);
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
            cells.emplace_back(node->ID, engine::Ref<engine::GameObject>(cell));
            MakeUpViewShow(MakeUpViewChild(cell, "ValueRedDot"), false);
            engine::GameObject* style = MakeUpViewChild(cell, "StyleIcon");
            MakeUpViewShow(style, node->style_icon != 0);
            if (node->style_icon != 0) LoadAndSetImage(static_cast<int32_t>(node->style_icon), {}, style, false);
            const auto category = static_cast<MakeUpDescType>(type);
            const auto at = static_cast<int32_t>(i);
            RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate([this, category, at](engine::GameObject* go) {
                                    OnButtonValueProto(go, category, at);
                                }));
        }
    }
    SortAllValueGOByQuality();
    if (ui->ScrollViewValues)
        RegisterBeginDragEvent(ui->ScrollViewValues.get(), DelegateUtils::GameObjectDelegate([this](engine::GameObject*) {
                                   MakeUpViewShow(UIObjects()->GroupTipsBg.get(), false);
                               }));
}

void MakeUpView::SortAllValueGOByQuality() {
    HOTFIX_VOID(MakeUpView, SortAllValueGOByQuality, 0);
    for (int32_t type = 0; type < MakeUpModel::MAXMakeUpPartNum; ++type) SortValueGOByQuality(static_cast<MakeUpDescType>(type));
    if (engine::GameObject* content = UIObjects()->ContentValues.get()) {
        content->SetActive(false);
        content->SetActive(true);
    }
}

void MakeUpView::SortValueGOByQuality(MakeUpDescType type) {
    HOTFIX_VOID(MakeUpView, SortValueGOByQuality, 0, type);
    auto& cells = mDictAllValue[static_cast<int32_t>(type)];
    auto* list = StorageList(static_cast<int32_t>(type));
    if (!list || cells.size() < 2 || cells.size() != list->size()) return;
    // The sibling places the cells hold, reassigned in descending quality (stable).
    std::vector<int> places;
    std::vector<size_t> order;
    for (size_t i = 0; i < cells.size(); ++i) {
        places.push_back(cells[i].second ? cells[i].second->transform()->GetSiblingIndex() : 0);
        order.push_back(i);
    }
    std::sort(places.begin(), places.end());
    std::stable_sort(order.begin(), order.end(), [list](size_t a, size_t b) { return (*list)[a]->quality > (*list)[b]->quality; });
    for (size_t k = 0; k < order.size(); ++k)
        if (auto& cell = cells[order[k]].second) cell->transform()->SetSiblingIndex(places[k]);
}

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

void MakeUpView::ShowSelectedNowHighLight(MakeUpDescType type) {
    HOTFIX_VOID(MakeUpView, ShowSelectedNowHighLight, 0, type);
    SetAllValueNowHighlight(type, false);
    const uint32_t id = MakeUpModel::GetMakeUpID(mCurrentOperationData.get(), type);
    SetValueNowHighlight(id == 0 ? DefaultCell() : ValueCell(type, id), true);
}

void MakeUpView::SetTypeProtoHighLight(engine::GameObject* cell, bool on) {
    HOTFIX_VOID(MakeUpView, SetTypeProtoHighLight, 0, cell, on);
    if (auto* toggle = cell ? cell->GetComponent<engine::Toggle>() : nullptr) toggle->SetIsOnWithoutNotify(on);
}

void MakeUpView::HideAllValueInScroll() {
    HOTFIX_VOID(MakeUpView, HideAllValueInScroll, 0);
    for (int32_t type = 0; type < MakeUpModel::MAXMakeUpPartNum; ++type)
        for (auto& [id, cell] : mDictAllValue[type]) MakeUpViewShow(cell.get(), false);
}

void MakeUpView::UnselectAllTypes() {
    HOTFIX_VOID(MakeUpView, UnselectAllTypes, 0);
    mSelectedTypeIndex = -1;
    mSelectedValueIndex = -1;
    HideAllValueInScroll();
    for (auto& cell : mTypeList) SetTypeProtoHighLight(cell.get(), false);
}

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
        camera->SetOrthographicSize(size);
        if (m_render) m_render->SetLive2DGoLocalPosisiton({Live2dInitPos.x, height, Live2dInitPos.z});
        RefreshLive2DHitTest();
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

void MakeUpView::CompleteTweens() {
    HOTFIX_VOID(MakeUpView, CompleteTweens, 0);
    if (CameraTweener && CameraTweener->IsActive()) CameraTweener->Complete();
    if (LIVE2DTweener && LIVE2DTweener->IsActive()) LIVE2DTweener->Complete();
}

void MakeUpView::RefreshLive2DHitTest() { HOTFIX_VOID(MakeUpView, RefreshLive2DHitTest, 0); }

// The fringe layer and the make-up tools belong to the applying gestures, built later.
void MakeUpView::ShowBangs(bool show) { HOTFIX_VOID(MakeUpView, ShowBangs, 0, show); }

void MakeUpView::MakeUpGoodsHideAll() { HOTFIX_VOID(MakeUpView, MakeUpGoodsHideAll, 0); }

void MakeUpView::HintKill() {
    HOTFIX_VOID(MakeUpView, HintKill, 0);
    mHints->KillHint();
}

void MakeUpView::SetValueNodeTag(uint32_t id, int32_t index) {
    HOTFIX_VOID(MakeUpView, SetValueNodeTag, 0, id, index);
    if (!Tips || index < 0) return;
    const auto type = static_cast<MakeUpDescType>(index);
    if (id == 0) {
        SetDefaultValueTagAndDesc(index);
        return;
    }
    auto node = mMakeUpUserStorage->GetAddonNodeInStorageByID(id);
    engine::GameObject* cell = ValueCell(type, id);
    if (!node || !cell) return;
    MakeUpViewShow(UIObjects()->GroupTipsBg.get(), true);
    Tips->ShowLabels(node->labelList, node->desc_special.empty() ? "0" : node->desc_special);
    // The cell's place in the grid as shown, the default cell first.
    int32_t position = 0;
    if (engine::Transform* parent = cell->transform()->parent())
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* sibling = parent->GetChild(i)->gameObject();
            if (sibling == cell) break;
            if (sibling->activeSelf()) ++position;
        }
    Tips->SetTagPosition(cell, position);
}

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
    HideAllValueInScroll();
    for (auto& [id, cell] : mDictAllValue[index]) MakeUpViewShow(cell.get(), true);
    MakeUpViewShow(DefaultCell(), true);
}

void MakeUpView::OnButtonTypeProto(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(MakeUpView, OnButtonTypeProto, 0, cell, index);
    if (index < 0 || index >= MakeUpModel::MAXMakeUpPartNum) return;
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
        if (auto* scroll = ui->ScrollViewValues ? ui->ScrollViewValues->GetComponent<engine::ScrollRect>() : nullptr)
            scroll->SetVerticalNormalizedPosition(1);
        ShowBangs(index < static_cast<int32_t>(MakeUpDescType::FaSe));
        if (index == necklace) TweenCamera(kNecklaceSize, kNecklaceHeight);
        else if (mSelectedTypeIndex == necklace) TweenCamera(kMakeUpPanelSize, kMakeUpPanelHeight);
        const auto type = static_cast<MakeUpDescType>(index);
        SetAllValueHighlight(type, false);
        SetAllValueNowHighlight(type, false);
        const uint32_t id = MakeUpModel::GetMakeUpID(mCurrentOperationData.get(), type);
        engine::GameObject* worn = id == 0 ? DefaultCell() : ValueCell(type, id);
        SetValueHighlight(worn, true);
        SetValueNowHighlight(worn, true);
        SetValueNodeTag(id, index);
        SetTypeProtoHighLight(cell, true);
        if (mSelectedTypeIndex >= 0 && mSelectedTypeIndex < static_cast<int32_t>(mTypeList.size()))
            SetTypeProtoHighLight(mTypeList[static_cast<size_t>(mSelectedTypeIndex)].get(), false);
        RefreshValueScroll(index);
        mSelectedTypeIndex = index;
        ShowValueScroll(true);
        if (animator) animator->SetBool("TypesExpand", true), animator->SetBool("ValuesExpand", true);
    }
    if (engine::GameObject* content = ui->ContentTypes.get()) {
        content->SetActive(false);
        content->SetActive(true);
    }
    if (mUninstantMakeUpState == UninstantMakeUpState::Unstarted) CancelUninstantProcess();
}

void MakeUpView::OnButtonValueProto(engine::GameObject* cell, MakeUpDescType type, int32_t index) {
    HOTFIX_VOID(MakeUpView, OnButtonValueProto, 0, cell, type, index);
    auto* list = StorageList(static_cast<int32_t>(type));
    const bool inList = list && index >= 0 && static_cast<size_t>(index) < list->size();
    if (inList && (*list)[static_cast<size_t>(index)]->isNew) (*list)[static_cast<size_t>(index)]->SetNew(false);
    if (mUninstantMakeUpState == UninstantMakeUpState::Processing) {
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
    if (clicked->ID == worn) {
        mUninstantMakeUpState = UninstantMakeUpState::Finished;
        MakeUpViewShow(UIObjects()->ButtonInteraction.get(), false);
        HintKill();
        return;
    }
    mSelectedValueIndex = index;
    if (mIsInstant) StartMakeUpInstant();
    else StartCleanUpUninstant();
}

void MakeUpView::OnButtonValueDefault(engine::GameObject* cell) {
    HOTFIX_VOID(MakeUpView, OnButtonValueDefault, 0, cell);
    if (mUninstantMakeUpState == UninstantMakeUpState::Processing) {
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
    mSelectedValueIndex = -1;
    if (!mIsInstant) {
        StartCleanUpUninstant();
        return;
    }
    mCurrentOperationData->SetPartDefault(type);
    mMakeUpModel->SetLive2DPartDefault(m_comp, type, false);
    SetAllValueNowHighlight(type, false);
    SetValueNowHighlight(DefaultCell(), true);
}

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

void MakeUpView::StartMakeUpInstant() {
    HOTFIX_VOID(MakeUpView, StartMakeUpInstant, 0);
    auto node = GetSelectedDataNode();
    if (!node) return;
    mCurrentOperationData->ChangeMakeUpDataByID(node->DescType, node->ValueType == MakeUpValueType::Addon ? node->ID : 0);
    mMakeUpModel->SetLive2DPart(m_comp, node, false);
    mUninstantMakeUpState = UninstantMakeUpState::Finished;
    ShowSelectedNowHighLight(node->DescType);
}

void MakeUpView::StartCleanUpUninstant() {
    HOTFIX_VOID(MakeUpView, StartCleanUpUninstant, 0);
    mUninstantMakeUpState = UninstantMakeUpState::Unstarted;
}

void MakeUpView::CancelUninstantProcess() {
    HOTFIX_VOID(MakeUpView, CancelUninstantProcess, 0);
    mUninstantMakeUpState = UninstantMakeUpState::Finished;
    mSelectedValueIndex = -1;
    HintKill();
}

void MakeUpView::CancelOnProcessing(bool cancel) {
    HOTFIX_VOID(MakeUpView, CancelOnProcessing, 0, cancel);
    if (cancel) CancelUninstantProcess();
}

void MakeUpView::OnButtonBackToPhone(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnButtonBackToPhone, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void MakeUpView::OnCloseForAccompany(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnCloseForAccompany, 0, go);
    DelegateUtils::ObjectDelegate callBack = mMakeUpInitParam ? mMakeUpInitParam->CallBack : DelegateUtils::ObjectDelegate();
    UIManager::GetInstance()->Close(VIEW_NAME);
    AccompanyExSkinCallBackParam result;
    result.isExist = true;
    if (callBack) Global::SafelyInvoke(callBack, std::any(result));
}

void MakeUpView::OnButtonDoMakeUp(engine::GameObject* go) {
    HOTFIX_VOID(MakeUpView, OnButtonDoMakeUp, 0, go);
    mViewState = MakeUpViewState::MakeUpTypeUnselected;
    RefreshView(mViewState);
}

void MakeUpView::TutorialShowHair(float normalizedPosX) {
    HOTFIX_VOID(MakeUpView, TutorialShowHair, 0, normalizedPosX);
    engine::GameObject* types = UIObjects() ? UIObjects()->ScrollViewTypes.get() : nullptr;
    if (auto* scroll = types ? types->GetComponent<engine::ScrollRect>() : nullptr)
        scroll->SetHorizontalNormalizedPosition(normalizedPosX);
}

std::string MakeUpView::GetTextFromLanguage(uint32_t key) {
    HOTFIX_STATIC_FN(MakeUpView, GetTextFromLanguage, 0, key);
    std::string text = TextManager::GetInstance()->GetLocalizationString(key, true);
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

int32_t MakeUpView::SelectedTypeIndex() const {
    HOTFIX_FN(MakeUpView, SelectedTypeIndex, 0);
    return mSelectedTypeIndex;
}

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

Live2DRender* MakeUpView::Render() const {
    HOTFIX_FN(MakeUpView, Render, 0);
    return m_render;
}

HOTFIX_EXPOSE(MakeUpView, BaseProxy_Init);

}  // namespace client
