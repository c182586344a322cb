/*
 * Runs the shared life of a view: waking, opening, hiding and tearing down, with a name index of
 * its objects and a record of the copies it makes. Awake sets up the GUID and index, InitViewLogic
 * then supplies the holder, and Init plays sounds from that holder's configuration, so this order
 * matters. Asset, scene and close requests go on to the holder; without one they are logged or
 * quietly dropped. Sound and tutorial calls go through one static set of services shared by all
 * dialogs. OnDestroy destroys the recorded copies and then hides the view.
 */
#include "ui/framework/UIDialog.h"

#include "config/tables/rows/CoreTables.h"
#include "core/DialogCountDownManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Guid.h"
#include "engine/base/Time.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWidgetSeam.h"

namespace client {

namespace {

const std::string kNoLogicView = "can not find the logicView ";

}  // namespace

UIDialog::UIDialog() { HOTFIX_CTOR(UIDialog, 0); }

void UIDialog::SetServices(Services services) {
    HOTFIX_STATIC_VOID(UIDialog, SetServices, 0, services);
    // Replaces the whole set at once: a field left empty in the new value switches that service
    // off, even if an earlier call had set it.
    sServices = std::move(services);
}

// ---------------------------------------------------------------- virtual operations

std::vector<LoadAssetDesc> UIDialog::GetPreloadList(std::any param) {
    HOTFIX_FN(UIDialog, GetPreloadList, 0, param);
    return {};
}

ClientOrientation UIDialog::GetRequireOrientation() {
    HOTFIX_FN(UIDialog, GetRequireOrientation, 0);
    return ClientOrientation::Portrait;
}

void UIDialog::DestroyGameObject() {
    HOTFIX_VOID(UIDialog, DestroyGameObject, 0);
    // Without a holder this does nothing and logs nothing, as in ReleaseAssets; the asset calls
    // below log an error instead.
    if (m_ViewLogic) m_ViewLogic->DestroyGameObject();
}

void UIDialog::ReleaseAssets() {
    HOTFIX_VOID(UIDialog, ReleaseAssets, 0);
    if (m_ViewLogic) m_ViewLogic->ReleaseAssets();
}

void UIDialog::LoadAssetAsync(int32_t assetId, AssetLoader::LoadAssetCallback callback, engine::AssetKind assetType,
                              std::any param) {
    HOTFIX_VOID(UIDialog, LoadAssetAsync, 0, assetId, callback, assetType, param);
    // On this path the callback is dropped and not called, so a caller that waits for it to
    // continue will not hear back.
    if (!m_ViewLogic) {
        Log::LogError(kNoLogicView + name());
        return;
    }
    m_ViewLogic->LoadAssetAsync(assetId, std::move(callback), assetType, std::move(param));
}

engine::Object* UIDialog::GetLoadedAsset(int32_t assetId) {
    HOTFIX_FN(UIDialog, GetLoadedAsset, 0, assetId);
    if (!m_ViewLogic) {
        Log::LogError(kNoLogicView + name());
        return nullptr;
    }
    return m_ViewLogic->GetLoadedAsset(assetId);
}

void UIDialog::Finial() { HOTFIX_VOID(UIDialog, Finial, 0); }

void UIDialog::CloseViewInstance() {
    HOTFIX_VOID(UIDialog, CloseViewInstance, 0);
    if (!m_ViewLogic) {
        Log::LogError(kNoLogicView + name());
        return;
    }
    // Passes the holder itself and not a window name, which singles out this instance when the
    // same view is open several times.
    UIManager::GetInstance()->Close(m_ViewLogic.get());
}

void UIDialog::OnLoadSceneFinished(const std::string& path, bool flag) {
    HOTFIX_VOID(UIDialog, OnLoadSceneFinished, 0, path, flag);
}

bool UIDialog::DelayOpenLoading() {
    HOTFIX_FN(UIDialog, get_DelayOpenLoading, 0);
    return false;
}

void UIDialog::Awake() {
    HOTFIX_VOID(UIDialog, Awake, 0);
    // OnDisable removes count-down timers by this GUID, so it has to exist before a timer is
    // registered.
    mGUID = engine::Guid::NewGuid();
    PrepareAnimator();
    // Emptied before the whole view is indexed again, so no entries from an earlier wake survive.
    mItemDic.clear();
    AddItem(gameObject());
    AwakeInitSortingOrder();
}

void UIDialog::LoadDialogFinish() {
    HOTFIX_VOID(UIDialog, LoadDialogFinish, 0);
    // The tutorial is given the name of the view object, not mWindowName. Each std::any holds its
    // own copy of the string, and the bool results are ignored.
    const std::string& viewName = gameObject()->name();
    if (sServices.sendMsgToTutorial) sServices.sendMsgToTutorial(TUTORIAL_MSG_ENTER_PREFAB, std::any(viewName), std::any());
    if (sServices.triggerTutorial) sServices.triggerTutorial(TUTORIAL_TRIGGER_ENTER_PREFAB, std::any(viewName));
}

void UIDialog::Init(std::any param) {
    HOTFIX_VOID(UIDialog, Init, 0, param);
    // This is the dialog's own copy. SetInitParam and GetInitParam work on the holder's
    // externParam instead, so changing one leaves the other as it was.
    mInitParam = std::move(param);
    // Reads the sounds from the holder's configuration, so InitViewLogic must have run; otherwise
    // the view opens silently.
    PlayOpenSound();
}

void UIDialog::Start() {
    HOTFIX_VOID(UIDialog, Start, 0);
    RegisterTapToClose();
    mViewInited = true;
}

void UIDialog::Close() {
    HOTFIX_VOID(UIDialog, Close, 0);
    // A view that is already hidden keeps its first time stamp. Hidden at 12 s and destroyed at 40
    // s, it still reports 12, because the Close made by OnDestroy stops here.
    if (!visible()) return;
    SetVisible(false);
    mLastHideDialogTime = engine::Time::time();
}

// The close sound: the view configuration has none, so nothing plays.
void UIDialog::_OnClose() { HOTFIX_VOID(UIDialog, _OnClose, 0); }

void UIDialog::Update() { HOTFIX_VOID(UIDialog, Update, 0); }

// Close is virtual, so a subclass's override also runs during teardown, at a point where the
// instantiated copies have already been handed to Destroy.
void UIDialog::OnDestroy() {
    HOTFIX_VOID(UIDialog, OnDestroy, 0);
    ClearInstantiateGameObject();
    Close();
}

void UIDialog::OnDestoryGameObject() { HOTFIX_VOID(UIDialog, OnDestoryGameObject, 0); }

void UIDialog::LateUpdate() {
    HOTFIX_VOID(UIDialog, LateUpdate, 0);
    UpdateAnimator();
}

void UIDialog::OnEnable() { HOTFIX_VOID(UIDialog, OnEnable, 0); }

void UIDialog::OnDisable() {
    HOTFIX_VOID(UIDialog, OnDisable, 0);
    // Hiding the view through Close ends up here too, so a view that is shown again has to
    // register its timers anew.
    DialogCountDownManager::GetInstance()->Remove(mGUID);
}

std::any UIDialog::OnSerialize() {
    HOTFIX_FN(UIDialog, OnSerialize, 0);
    return {};
}

void UIDialog::OnDeSerialize(std::any obj) { HOTFIX_VOID(UIDialog, OnDeSerialize, 0, obj); }

void UIDialog::ResetAllAnimation() { HOTFIX_VOID(UIDialog, ResetAllAnimation, 0); }

void UIDialog::SetPreloadLoadProgress(DelegateUtils::FloatDelegate callback) {
    HOTFIX_VOID(UIDialog, SetPreloadLoadProgress, 0, callback);
    mPreloadingPregressCallback = std::move(callback);
}

// ---------------------------------------------------------------- the manager's calls

void UIDialog::InitViewLogic(UILogicView* viewLogic) {
    HOTFIX_VOID(UIDialog, InitViewLogic, 0, viewLogic);
    // The forwarding methods test this handle on each call. Until it is set, SetInitParam discards
    // its value and GetInitParam answers an empty one.
    m_ViewLogic = engine::Ref<UILogicView>(viewLogic);
}

void UIDialog::SetWindowName(const std::string& name) {
    HOTFIX_VOID(UIDialog, SetWindowName, 0, name);
    mWindowName = name;
}

const std::string& UIDialog::GetWindowName() {
    HOTFIX_FN(UIDialog, GetWindowName, 0);
    return mWindowName;
}

UILogicView* UIDialog::GetViewLogic() {
    HOTFIX_FN(UIDialog, GetViewLogic, 0);
    return m_ViewLogic.get();
}

bool UIDialog::HaveBGM() {
    HOTFIX_FN(UIDialog, HaveBGM, 0);
    // A bgsound of 0 means the view has no music of its own.
    return m_ViewLogic && m_ViewLogic->UIConfig().bgsound != 0;
}

void UIDialog::PlayBGM() {
    HOTFIX_VOID(UIDialog, PlayBGM, 0);
    if (!m_ViewLogic || !sServices.playSound) return;
    // There is no test for 0 here, unlike HaveBGM: the configured value goes through the lookup as
    // it is, and the result is requested with the fixed fade times.
    int32_t assetId = SoundUtil::GetSoundAssetID(m_ViewLogic->UIConfig().bgsound);
    sServices.playSound(SoundGroupType::BGM, assetId, BGM_FADE_IN_TIME, BGM_FADE_OUT_TIME);
}

void UIDialog::PlayOpenSound() {
    HOTFIX_VOID(UIDialog, PlayOpenSound, 0);
    if (!m_ViewLogic) return;
    // The opening effect is requested with no fades, before the music.
    if (sServices.playSound)
        sServices.playSound(SoundGroupType::Effect, SoundUtil::GetSoundAssetID(m_ViewLogic->UIConfig().open_effect_sound),
                            0.0f, 0.0f);
    PlayBGM();
    // Leaving here skips only the volume step; both sounds have been requested by then.
    if (!sServices.getVolume) return;
    // The effect volume is read once and copied to the audio sources found now. Sources added to
    // the view later, or a later volume change, are not covered by this call.
    float volume = sServices.getVolume(SoundGroupType::Effect);
    for (engine::AudioSource* source : gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
        source->SetVolume(volume);
}

void UIDialog::SetUIRelativeSortingOrder(engine::GameObject* go, int32_t value) {
    HOTFIX_VOID(UIDialog, SetUIRelativeSortingOrder, 0, go, value);
    if (!engine::IsAlive(go)) return;
    // The canvas gets the absolute order. With a base depth of 100 and a value of 5 it draws at
    // 105. If there is no canvas, nothing is recorded either.
    if (!UIWidgetSeam::Get()->SetCanvasSortingOrder(go, value + mBaseDepth)) return;  // no canvas
    // Stores the relative value, 5 in that example and not 105, so that a new base depth can be
    // added to it afresh. The key is the object's instance id, so a second call for the same
    // object replaces its entry.
    m_CanvasSortingOrder[go->GetInstanceID()] = {engine::Ref<engine::GameObject>(go), value};
}

int32_t UIDialog::baseDepth() {
    HOTFIX_FN(UIDialog, get_baseDepth, 0);
    return mBaseDepth;
}

void UIDialog::SetBaseDepth(int32_t value) {
    HOTFIX_VOID(UIDialog, set_BaseDepth, 0, value);
    // Must be assigned before the two refreshes, which add the recorded relative orders to it.
    mBaseDepth = value;
    RefreshUISortingOrder();
    RefreshEffectSortingOrder();
}

// ---------------------------------------------------------------- forwarded to the holder

void UIDialog::ChangeScene(int32_t assetId, LoadedSceneCallback callback) {
    HOTFIX_VOID(UIDialog, ChangeScene, 0, assetId, callback);
    if (!m_ViewLogic) {
        Log::LogError(kNoLogicView + name());
        return;
    }
    m_ViewLogic->ChangeSceneAsync(assetId, std::move(callback));
}

void UIDialog::RegisterLogicViewCloseCallback(DelegateUtils::VoidDelegate callback) {
    HOTFIX_VOID(UIDialog, RegisterLogicViewCloseCallback, 0, callback);
    if (!m_ViewLogic) {
        Log::LogError("current viewlogic is null");
        return;
    }
    m_ViewLogic->RegisterLogicViewCloseCallback(std::move(callback));
}

void UIDialog::SetInitParam(std::any param) {
    HOTFIX_VOID(UIDialog, SetInitParam, 0, param);
    if (m_ViewLogic) m_ViewLogic->externParam = std::move(param);
}

std::any UIDialog::GetInitParam() {
    HOTFIX_FN(UIDialog, GetInitParam, 0);
    return m_ViewLogic ? m_ViewLogic->externParam : std::any();
}

// ---------------------------------------------------------------- identity and state

const std::string& UIDialog::GetGUID() {
    HOTFIX_FN(UIDialog, GetGUID, 0);
    // Empty until Awake has run.
    return mGUID;
}

DialogLevel UIDialog::GetDialogLevel() {
    HOTFIX_FN(UIDialog, GetDialogLevel, 0);
    return dialogLevel;
}

bool UIDialog::IsAutoUnload() {
    HOTFIX_FN(UIDialog, get_IsAutoUnload, 0);
    return mIsAutoUnload;
}

void UIDialog::SetIsAutoUnload(bool value) {
    HOTFIX_VOID(UIDialog, set_IsAutoUnload, 0, value);
    mIsAutoUnload = value;
}

bool UIDialog::IsAllowAutoHide() {
    HOTFIX_FN(UIDialog, get_IsAllowAutoHide, 0);
    return mIsAllowAutoHide;
}

void UIDialog::SetIsAllowAutoHide(bool value) {
    HOTFIX_VOID(UIDialog, set_IsAllowAutoHide, 0, value);
    mIsAllowAutoHide = value;
}

float UIDialog::LastHideDialogTime() {
    HOTFIX_FN(UIDialog, get_LastHideDialogTime, 0);
    return mLastHideDialogTime;
}

void UIDialog::SetLastHideDialogTime(float value) {
    HOTFIX_VOID(UIDialog, set_LastHideDialogTime, 0, value);
    mLastHideDialogTime = value;
}

bool UIDialog::visible() {
    HOTFIX_FN(UIDialog, get_visible, 0);
    // Looks only at the object's own flag: under an inactive parent the view still counts as
    // visible, and Close still hides and time-stamps it.
    return gameObject()->activeSelf();
}

void UIDialog::SetVisible(bool value) {
    HOTFIX_VOID(UIDialog, set_Visible, 0, value);
    gameObject()->SetActive(value);
}

// ---------------------------------------------------------------- the name index

engine::GameObject* UIDialog::GetItem(const std::string& name) {
    HOTFIX_FN(UIDialog, GetItem, 0, name);
    // With autoCreate off, an unknown name is logged as an error by GetAllItem. To probe for an
    // optional control, HasItem answers false without that message.
    std::vector<engine::Ref<engine::GameObject>>* list = GetAllItem(name, false);
    if (!list || list->empty()) return nullptr;
    if (list->size() > 1)
        Log::LogWarning("@ UIDialog:GetItem error, finds more than one nodes by name: " + name + " in " + this->name());
    // The front entry is the one AddItem reached first, so among objects of the same name the
    // visiting order decides.
    return list->front().get();
}

engine::GameObject* UIDialog::GetItem(engine::GameObject* root, const std::string& name) {
    HOTFIX_FN(UIDialog, GetItem, 1, root, name);
    // Only a dead root or an empty name is logged. A valid search that finds nothing returns null
    // in silence, unlike the indexed GetItem.
    if (!engine::IsAlive(root) || name.empty()) {
        Log::LogError("Failed to get " + name);
        return nullptr;
    }
    return root->FindInChildren(name, engine::SearchOrder::PreOrder, true);
}

engine::GameObject* UIDialog::GetFuzzeItem(engine::GameObject* root, const std::string& name) {
    HOTFIX_FN(UIDialog, GetFuzzeItem, 0, root, name);
    if (!engine::IsAlive(root) || name.empty()) {
        Log::LogError("Failed to get " + name);
        return nullptr;
    }
    engine::GameObject* found = nullptr;
    // Returning true ends the walk, so the first match in pre-order wins even when a closer one
    // follows: looking for "item" stops at "list_item_1" if that comes before "item".
    root->Visit(engine::SearchOrder::PreOrder, [&](engine::GameObject* go) {
        if (go->name().find(name) == std::string::npos) return false;
        found = go;
        return true;
    });
    return found;
}

std::vector<engine::Ref<engine::GameObject>>* UIDialog::GetAllItem(const std::string& name, bool autoCreate) {
    HOTFIX_FN(UIDialog, GetAllItem, 0, name, autoCreate);
    if (name.empty()) return nullptr;
    auto it = mItemDic.find(name);
    // The pointer handed out refers into a std::map, so adding other names does not invalidate it;
    // clearing the index in Awake does.
    if (it == mItemDic.end() && autoCreate) it = mItemDic.emplace(name, std::vector<engine::Ref<engine::GameObject>>()).first;
    std::vector<engine::Ref<engine::GameObject>>* list = it == mItemDic.end() ? nullptr : &it->second;
    // An existing but empty list is logged as missing yet still returned, so callers must check
    // for both null and empty.
    if ((!list || list->empty()) && !autoCreate) Log::LogError(this->name() + ": Missing " + name);
    return list;
}

bool UIDialog::HasItem(const std::string& name) {
    HOTFIX_FN(UIDialog, HasItem, 0, name);
    if (name.empty()) {
        Log::LogError("Note!: UIDialog.HasItem name == null");
        return false;
    }
    auto it = mItemDic.find(name);
    if (it == mItemDic.end() || it->second.empty()) return false;
    // Duplicates are only reported; the answer is still true.
    if (it->second.size() > 1) Log::LogError(" Note!: UIDialog.GetItem finds more than one nodes by name=" + name);
    return true;
}

void UIDialog::AddItem(engine::GameObject* go) {
    HOTFIX_VOID(UIDialog, AddItem, 0, go);
    if (!engine::IsAlive(go)) return;
    // The visitor returns false on each path so that the walk goes on through the whole subtree.
    go->VisitDepthFirst([this](engine::GameObject* node) {
        std::vector<engine::Ref<engine::GameObject>>* list = GetAllItem(node->name(), true);
        if (!list) return false;  // a nameless object is not indexed
        // Makes repeated or overlapping calls harmless: without this check, adding a subtree twice
        // would list its objects twice and GetItem would warn about duplicates.
        for (const auto& known : *list)
            if (known.raw() == node) return false;
        list->emplace_back(node);
        return false;
    });
}

std::vector<engine::GameObject*> UIDialog::GetChilds(engine::GameObject* go) {
    HOTFIX_FN(UIDialog, GetChilds, 0, go);
    std::vector<engine::GameObject*> out;
    if (!engine::IsAlive(go)) {
        Log::LogError("GetTransformChildCount param is NULL!!");
        return out;
    }
    // Direct children only, in transform order; deeper descendants are not included.
    for (engine::Transform* child : go->transform()->children()) out.push_back(child->gameObject());
    return out;
}

int32_t UIDialog::GetTransformChildCount(engine::GameObject* go) {
    HOTFIX_FN(UIDialog, GetTransformChildCount, 0, go);
    if (!engine::IsAlive(go)) {
        Log::LogError("GetTransformChildCount param is NULL!!");
        return 0;
    }
    return static_cast<int32_t>(go->transform()->children().size());
}

void UIDialog::LogNoComponent() {
    HOTFIX_VOID(UIDialog, LogNoComponent, 0);
    Log::LogError("Can not Find Component!!");
}

// ---------------------------------------------------------------- instantiated objects

engine::GameObject* UIDialog::InstantiateGameObject(engine::GameObject* prefab, engine::Transform* parent) {
    HOTFIX_FN(UIDialog, InstantiateGameObject, 0, prefab, parent);
    if (!engine::IsAlive(prefab)) {
        // The cube is not recorded, so the clearing methods below will not destroy it; that is
        // left to the caller.
        Log::log("--------------obj == null----------------");
        return engine::GameObject::CreatePrimitive(engine::PrimitiveType::Cube);
    }
    // Copies are grouped by the template's hash, so repeated calls with one template share a
    // single record.
    int32_t key = prefab->GetHashCode();
    engine::GameObject* copy = engine::IsAlive(parent) ? engine::Instantiate(prefab, parent, false) : engine::Instantiate(prefab);
    auto it = deleteInstantiateGameObjectDic.find(key);
    // The name is captured only when the record is created. If the template was "cell" then and is
    // later renamed "cell_3", clearing sets it back to "cell".
    if (it == deleteInstantiateGameObjectDic.end()) {
        DeleteInstantiateGameObject record;
        record.prefabGameObject = engine::Ref<engine::GameObject>(prefab);
        record.prefeabName = prefab->name();
        it = deleteInstantiateGameObjectDic.emplace(key, std::move(record)).first;
    }
    if (copy) it->second.instantiateObjList.emplace_back(copy);
    return copy;
}

void UIDialog::ClearInstantiateGameObject() {
    HOTFIX_VOID(UIDialog, ClearInstantiateGameObject, 0);
    for (auto& [key, record] : deleteInstantiateGameObjectDic) {
        // The template is not destroyed here, only given back its recorded name; the copies are
        // what goes.
        if (record.prefabGameObject) record.prefabGameObject->SetName(record.prefeabName);
        for (const auto& copy : record.instantiateObjList)
            if (copy) engine::Destroy(copy.get());
    }
    // Forgetting the records makes a second call do nothing, and the next instantiation captures
    // the template's name anew.
    deleteInstantiateGameObjectDic.clear();
}

void UIDialog::ClearInstantiateGameObject(engine::GameObject* prefab) {
    HOTFIX_VOID(UIDialog, ClearInstantiateGameObject, 1, prefab);
    if (!engine::IsAlive(prefab)) return;
    // A template this dialog has not instantiated has no record, and the call then changes
    // nothing. When there is one it is kept, so later copies join it under the name captured
    // first.
    auto it = deleteInstantiateGameObjectDic.find(prefab->GetHashCode());
    if (it == deleteInstantiateGameObjectDic.end()) return;
    DeleteInstantiateGameObject& record = it->second;
    if (record.prefabGameObject) record.prefabGameObject->SetName(record.prefeabName);
    for (const auto& copy : record.instantiateObjList)
        if (copy) engine::Destroy(copy.get());
}

void UIDialog::ClearSingleInstantiateGameObject(engine::GameObject* go) {
    HOTFIX_VOID(UIDialog, ClearSingleInstantiateGameObject, 0, go);
    if (!engine::IsAlive(go)) return;
    for (auto& [key, record] : deleteInstantiateGameObjectDic) {
        // Template names are restored along the way, for each record visited up to and including
        // the one that holds the object.
        if (record.prefabGameObject) record.prefabGameObject->SetName(record.prefeabName);
        for (const auto& copy : record.instantiateObjList) {
            // Only copies recorded by InstantiateGameObject can match; an object from elsewhere is
            // left alive.
            if (copy.get() != go) continue;
            engine::Destroy(go);
            return;
        }
    }
}

}  // namespace client
