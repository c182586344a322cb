/*
 * Keeps a feature button in step with whether its module is open. Start registers one GUID with
 * the user data model and, if there is one, the stage model, then draws the first state. Later
 * notifications of the right type come back through UpdateUI, which asks ModuleOpenModel afresh
 * each time, so no open state is stored here. OnDestroy takes the registrations back under the
 * same GUID.
 */
#include "features/lobby/ModuleOpenDisplay.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Application.h"
#include "engine/base/Guid.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/player/UserDataModel.h"

namespace client {

ModuleOpenDisplay::ModuleOpenDisplay() { HOTFIX_CTOR(ModuleOpenDisplay, 0); }

void ModuleOpenDisplay::Awake() {
    HOTFIX_VOID(ModuleOpenDisplay, Awake, 0);
    // Made before Start, which registers under it; OnDestroy needs the same value to remove the
    // delegates.
    mGUID = engine::Guid::NewGuid();
}

void ModuleOpenDisplay::Start() {
    HOTFIX_VOID(ModuleOpenDisplay, Start, 0);
    ModelManager::GetRequired<UserDataModel>()->AddDelegate(
        mGUID, ModelUtils::TypeDelegate::Method(this, &ModuleOpenDisplay::UserDataRefresh));
    // The hook may yield no stage model; the display then refreshes on level and experience
    // changes alone.
    if (IModel* stage = ModuleOpenModel::sStageModelHook())
        stage->AddDelegate(mGUID, ModelUtils::TypeDelegate::Method(this, &ModuleOpenDisplay::TollgateRefresh));
    UpdateUI();
}

// Unregistering waits for destruction, not for disabling: in Hide mode the component switches off
// its own object and still needs the notifications to switch it on again.
void ModuleOpenDisplay::OnDestroy() {
    HOTFIX_VOID(ModuleOpenDisplay, OnDestroy, 0);
    ModelManager::GetRequired<UserDataModel>()->RemoveDelegate(mGUID);
    if (IModel* stage = ModuleOpenModel::sStageModelHook()) stage->RemoveDelegate(mGUID);
}

void ModuleOpenDisplay::UpdateUI() {
    HOTFIX_VOID(ModuleOpenDisplay, UpdateUI, 0);
    UpdateOpenEffect();
    UpdateClickInfo();
}

void ModuleOpenDisplay::UpdateOpenEffect() {
    HOTFIX_VOID(ModuleOpenDisplay, UpdateOpenEffect, 0);
    // The highlight is optional and does not depend on disType, so a display of type None can
    // still show one.
    if (effect) effect->SetActive(ModelManager::GetRequired<ModuleOpenModel>()->CanShowEffect(moduleId));
}

void ModuleOpenDisplay::UpdateClickInfo() {
    HOTFIX_VOID(ModuleOpenDisplay, UpdateClickInfo, 0);
    const bool open = ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpen(moduleId);
    switch (disType) {
        case DisType::Tip:
            // The overlay's existence is compared with the lock state, so repeated refreshes
            // neither stack overlays nor destroy one twice. A locked module with no overlay gets
            // one, a second refresh while locked does nothing, and opening removes it.
            if (open && mImgTip) {
                engine::DestroyImmediate(mImgTip.get());
                // Emptied so that a module locked again later gets a new overlay.
                mImgTip = {};
            } else if (!open && !mImgTip) {
                CreateImgTipGO();
            }
            break;
        case DisType::Hide: gameObject()->SetActive(open); break;
        case DisType::None: break;
    }
}

void ModuleOpenDisplay::CreateImgTipGO() {
    HOTFIX_VOID(ModuleOpenDisplay, CreateImgTipGO, 0);
    auto* proto = dynamic_cast<engine::GameObject*>(engine::Resources::Load(kImgTipResource));
    // On a failed load mImgTip stays empty, so the next refresh while locked tries again.
    if (!proto) return;
    engine::GameObject* tip = engine::Instantiate(proto, transform(), false);
    if (!tip) return;
    mImgTip = engine::Ref<engine::GameObject>(tip);
    Global::RegisterButtonClick(tip, DelegateUtils::GameObjectDelegate::Method(this, &ModuleOpenDisplay::OnClickBtn), true);
}

void ModuleOpenDisplay::OnClickBtn(engine::GameObject* go) {
    HOTFIX_VOID(ModuleOpenDisplay, OnClickBtn, 0, go);
    // The answer is dropped: the call is made for the tips that go with it, not to open the
    // feature.
    ModelManager::GetRequired<ModuleOpenModel>()->IsModuleOpenWithTips(moduleId);
}

void ModuleOpenDisplay::UserDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(ModuleOpenDisplay, UserDataRefresh, 0, type, param);
    if (type == ModuleOpenModel::kUserDataLevelAndExp) UpdateUI();
}

void ModuleOpenDisplay::TollgateRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(ModuleOpenDisplay, TollgateRefresh, 0, type, param);
    if (type == ModuleOpenModel::kTollgateRecordACK || type == ModuleOpenModel::kTollgateRecordModifyNOTIFY) UpdateUI();
}

void ModuleOpenDisplay::RegisterComponent() {
    HOTFIX_STATIC_VOID(ModuleOpenDisplay, RegisterComponent, 0);
    engine::ComponentFactory::RegisterEnum<DisType>({{"None", DisType::None}, {"Tip", DisType::Tip}, {"Hide", DisType::Hide}});
    engine::ComponentFactory::Register<ModuleOpenDisplay>("ModuleOpenDisplay")
        .Field("effect", &ModuleOpenDisplay::effect)
        .Field("moduleId", &ModuleOpenDisplay::moduleId)
        .Field("disType", &ModuleOpenDisplay::disType);
}

}  // namespace client
