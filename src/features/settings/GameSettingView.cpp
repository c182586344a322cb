#include "features/settings/GameSettingView.h"

#include <optional>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Log.h"
#include "core/MakeupUtil.h"
#include "core/ModelManager.h"
#include "core/ModelUtils.h"
#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "engine/base/Application.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "features/audio/AudioManager.h"
#include "features/common/CommonMsgProxy.h"
#include "features/lobbystate/GyroscopeCom.h"
#include "features/lobbystate/LobbyModel.h"
#include "features/player/GlobalPrefsModel.h"
#include "features/player/PlayerAvatar.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/settings/GameSettingModel.h"
#include "features/settings/GameSettingMsgProxy.h"
#include "features/shop/CertRewardModel.h"
#include "features/shop/GiftCodeExchangeModel.h"
#include "features/shop/GiftCodeMsgProxy.h"
#include "features/story/TextTyperEffect.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

HOTFIX_EXPOSE(GameSettingView, BaseProxy_GetPreloadList, BaseProxy_Awake, BaseProxy_Init, BaseProxy_Start,
              BaseProxy_OnEnable, BaseProxy_OnDisable);

GameSettingView::GameSettingView() { HOTFIX_CTOR(GameSettingView, 0); }

std::vector<LoadAssetDesc> GameSettingView::GetPreloadList(std::any param) {
    HOTFIX_FN(GameSettingView, GetPreloadList, 0, param);
    return {};
}

void GameSettingView::Awake() {
    HOTFIX_VOID(GameSettingView, Awake, 0);
    UIDialog::Awake();
    m_GlobalePrefs = ModelManager::GetRequired<GlobalPrefsModel>();
    m_UserData = ModelManager::GetRequired<UserDataModel>();
    AwakeRole();
    toggleAvatar = GetItem(GetItem("SettingToggle"), "Toggle_1");
    AwakeGeneral();
    AwakeOnAvatar();
    OnAwake_Album();
    AwakeSystem();
}

void GameSettingView::AwakeRole() {
    HOTFIX_VOID(GameSettingView, AwakeRole, 0);
    m_RoleNameGobj = GetItem("Text_RoleName");
    m_RoleIDGobj = GetItem("IDText");
    if (HasItem("Tips")) m_InputIntro = GetInputField(GetItem("Tips"));
    RegisterButtonClick("ButtonRename", DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnButtonRenameCallback));
    RegisterButtonClick("ButtonTipModify", DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnButtonTipModify));
    RegisterButtonClick("BackBg", DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnButtonCloseCallback));
}

void GameSettingView::AwakeGeneral() {
    HOTFIX_VOID(GameSettingView, AwakeGeneral, 0);
    m_SliderVoice = GetItem("Slider_Voice");
    m_SliderMusic = GetItem("Slider_Music");
    m_SliderSound = GetItem("Slider_Sound");
    m_SliderTextSpeed = GetItem("Slider_TextSpeed");
    RegisterSliderValueChanged(m_SliderVoice.get(), DelegateUtils::FloatDelegate::Method(this, &GameSettingView::OnVoiceVolumeChange));
    RegisterSliderValueChanged(m_SliderMusic.get(), DelegateUtils::FloatDelegate::Method(this, &GameSettingView::OnMusicVolumeChange));
    RegisterSliderValueChanged(m_SliderSound.get(), DelegateUtils::FloatDelegate::Method(this, &GameSettingView::OnSoundVolumeChange));
    RegisterSliderValueChanged(m_SliderTextSpeed.get(), DelegateUtils::FloatDelegate::Method(this, &GameSettingView::OnTextSpeedChange));
    if (engine::GameObject* sample = GetItem("text_speed_test")) {
        m_TyperEffect = Global::AddComponentIfNotExist<TextTyperEffect>(sample);
        m_TyperEffect->SetContent(TextManager::GetInstance()->GetLocalizationString(TEXT_SPEED_SAMPLE, true), true);
    }
    m_mute = GetItem(GetItem("Mute"), "Toggle");
    m_Vibrate = GetItem(GetItem("Vibrate"), "Toggle");
    // The layout's node name has a leading blank.
    m_Gyroscope = GetItem(GetItem(" Gyroscope"), "Toggle");
    RegisterToggleValueChanged(m_mute.get(), DelegateUtils::BoolDelegate::Method(this, &GameSettingView::OnMuteChange));
    RegisterToggleValueChanged(m_Vibrate.get(), DelegateUtils::BoolDelegate::Method(this, &GameSettingView::OnVibrateChange));
    RegisterToggleValueChanged(m_Gyroscope.get(), DelegateUtils::BoolDelegate::Method(this, &GameSettingView::OnGyroscopwChange));
}

void GameSettingView::AwakeSystem() {
    HOTFIX_VOID(GameSettingView, AwakeSystem, 0);
    m_Model = ModelManager::GetRequired<CertRewardModel>();
    m_Model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::OnCertRewardRefresh));
    m_ToggleSystemNotify = GetItem(GetItem("System"), "Toggle");
    m_ToggleShare = GetItem(GetItem("Share"), "Toggle");
    m_ToggleStaminaNotify = GetItem(GetItem("Stamina"), "Toggle");
    RegisterToggleValueChanged(m_ToggleSystemNotify.get(),
                               DelegateUtils::BoolDelegate::Method(this, &GameSettingView::OnSystemNotifyChanged));
    RegisterToggleValueChanged(m_ToggleShare.get(), DelegateUtils::BoolDelegate::Method(this, &GameSettingView::OnShareChanged));
    RegisterToggleValueChanged(m_ToggleStaminaNotify.get(),
                               DelegateUtils::BoolDelegate::Method(this, &GameSettingView::OnStaminaNotifyChanged));
    engine::GameObject* faceRow = GetItem("FaceCamera");
    m_ToggleFaceTracking = GetItem(faceRow, "Toggle");
    ShowItem(faceRow, Corvid::MakeupUtil::IsDeviceSupportFaceTracking());
    engine::Ref<engine::GameObject> faceToggle = m_ToggleFaceTracking;
    RegisterToggleValueChanged(m_ToggleFaceTracking.get(), DelegateUtils::BoolDelegate([this, faceToggle](bool isOn) {
                                   OnFaceCameraToggleChanged(faceToggle.get(), isOn);
                               }));
    m_buttonQA = GetItem("QA");
    RegisterButtonClick(m_buttonQA.get(), DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnClickQA));
    m_BtnGiftCode = GetItem("ButtonCollect");
    ShowItem(m_BtnGiftCode.get(), ConfigManager::GetInstance()->IsGiftCodeEnable());
    RegisterButtonClick(m_BtnGiftCode.get(),
                        DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnButtonGiftCodeCallback));
    if (engine::GameObject* input = GetItem("InputField")) m_InputField = input->GetComponent<engine::InputField>();
    m_BtnUserCert = GetItem("Authentication");
    m_BtnPhoneBind = GetItem("Binding");
    RefreshAwardsState();
}

void GameSettingView::Init(std::any param) {
    HOTFIX_VOID(GameSettingView, Init, 0, param);
    UIDialog::Init(param);
    RefreshRoleName();
    RefreshRoleUID();
    RefreshRoleIntro();
    RefreshAudioOptions();
    RefreshHeadSelect(false);
    RefreshAvatar();
    RefreshSystemOptions();
}

void GameSettingView::Start() {
    HOTFIX_VOID(GameSettingView, Start, 0);
    UIDialog::Start();
}

void GameSettingView::OnEnable() {
    HOTFIX_VOID(GameSettingView, OnEnable, 0);
    UIDialog::OnEnable();
    m_UserData->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::UserModelRefresh));
    ModelManager::GetRequired<GiftCodeExchangeModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::OnGiftCodeRefresh));
    ModelManager::GetRequired<GameSettingModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::OnGameSettingRefresh));
    m_Model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &GameSettingView::OnCertRewardRefresh));
}

void GameSettingView::OnDisable() {
    HOTFIX_VOID(GameSettingView, OnDisable, 0);
    UIDialog::OnDisable();
    m_UserData->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<GiftCodeExchangeModel>()->RemoveDelegate(GetGUID());
    ModelManager::GetRequired<GameSettingModel>()->RemoveDelegate(GetGUID());
    m_Model->RemoveDelegate(GetGUID());
}

// ---- role block

void GameSettingView::RefreshRoleName() {
    HOTFIX_VOID(GameSettingView, RefreshRoleName, 0);
    SetItemText(m_RoleNameGobj.get(), m_UserData->GetRoleName());
}

void GameSettingView::RefreshRoleUID() {
    HOTFIX_VOID(GameSettingView, RefreshRoleUID, 0);
    SetItemText(m_RoleIDGobj.get(), m_UserData->GetRoleUID());
}

void GameSettingView::RefreshRoleIntro() {
    HOTFIX_VOID(GameSettingView, RefreshRoleIntro, 0);
    if (m_InputIntro) m_InputIntro->SetText(m_UserData->GetRoleIntro());
}

bool GameSettingView::IsRoleIntroChanged() {
    HOTFIX_FN(GameSettingView, IsRoleIntroChanged, 0);
    return m_InputIntro && m_InputIntro->text() != m_UserData->GetRoleIntro();
}

void GameSettingView::OnButtonRenameCallback(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnButtonRenameCallback, 0, go);
    UIManager::GetInstance()->Show(UIPaths::UIRoleName, std::any());
}

void GameSettingView::OnButtonTipModify(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnButtonTipModify, 0, go);
    // The stored introduction changes with the server's reply only.
    if (!IsRoleIntroChanged()) return;
    MsgProxyManager::GetRequired<CommonMsgProxy>()->SendSetSignature(m_InputIntro->text());
}

void GameSettingView::OnButtonCloseCallback(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnButtonCloseCallback, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

// ---- avatar page

namespace {

using tvrprotocol::PBAvatar;

// A head into a portrait and its background: a profile picture has no background, a card's art
// brings its own. A missing row clears its image.
void DrawHead(const PBAvatar& avatar, engine::GameObject* portrait, engine::GameObject* background) {
    TemplateManager* tables = TemplateManager::GetInstance();
    if (avatar.type == static_cast<int32_t>(TemplateConst::PROFILE)) {
        const tvrtemplate::PROFILE* row = tables->GetProfileByID(static_cast<uint32_t>(avatar.id));
        if (row) {
            UIAssetSpecify::LoadAndSetSpriteWithAlpha(portrait, static_cast<int32_t>(row->icon), false, nullptr);
        } else if (portrait) {
            UIAssetSpecify::ClearAsset(portrait);
        }
        Global::ShowItem(background, false);
        return;
    }
    const tvrtemplate::PICTURE* row = tables->GetPictureByID(static_cast<uint32_t>(avatar.cgId));
    if (row) {
        UIAssetSpecify::LoadAndSetSpriteWithAlpha(portrait, static_cast<int32_t>(row->icon), false, nullptr);
        UIAssetSpecify::LoadAndSetSpriteWithAlpha(background, static_cast<int32_t>(row->icon_bkg), false, nullptr);
    } else {
        if (portrait) UIAssetSpecify::ClearAsset(portrait);
        if (background) UIAssetSpecify::ClearAsset(background);
    }
    Global::ShowItem(background, true);
}

void CopyAvatar(PBAvatar& to, const PBAvatar& from) {
    to.type = from.type;
    to.id = from.id;
    to.cgId = from.cgId;
    to.frameId = from.frameId;
}

// The "Selected" mark of every cell under a list's content.
std::vector<engine::GameObject*> Marks(engine::GameObject* content) {
    std::vector<engine::GameObject*> marks;
    if (!content) return marks;
    engine::Transform* t = content->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (engine::GameObject* mark = Global::GetGameObjectNoErrorLog(t->GetChild(i)->gameObject(), "Selected")) marks.push_back(mark);
    return marks;
}

}  // namespace

void GameSettingView::HeadItem::Init(engine::GameObject* root, std::shared_ptr<tvrprotocol::PBAvatar> currentAvatar) {
    if (!root) return;
    mRootGO = root;
    CurrentAvatar = std::move(currentAvatar);
    mIcon = Global::GetGameObjectNoErrorLog(root, "PortraitImage");
    mIconBG = Global::GetGameObjectNoErrorLog(root, "PortraitBg");
    mSelected = Global::GetGameObjectNoErrorLog(root, "Selected");
}

bool GameSettingView::HeadItem::isCurrentHead(const std::shared_ptr<tvrprotocol::PBAvatar>& avatar) {
    const std::shared_ptr<tvrprotocol::PBAvatar>& other = avatar ? avatar : CurrentAvatar;
    if (!other || !mAvatar) return false;
    if (other->type != mAvatar->type) return false;
    if (other->type == static_cast<int32_t>(TemplateConst::PROFILE)) return other->id == mAvatar->id;
    return other->cgId == mAvatar->cgId;
}

void GameSettingView::HeadFrameItem::Init(engine::GameObject* root, std::shared_ptr<tvrprotocol::PBAvatar> currentAvatar) {
    if (!root) return;
    mRootGO = root;
    CurrentAvatar = std::move(currentAvatar);
    mFrameGO = Global::GetGameObjectNoErrorLog(root, "Frame");
    mSelected = Global::GetGameObjectNoErrorLog(root, "Selected");
}

bool GameSettingView::HeadFrameItem::isCurrentFrame(const std::shared_ptr<tvrprotocol::PBAvatar>& avatar) {
    const std::shared_ptr<tvrprotocol::PBAvatar>& other = avatar ? avatar : CurrentAvatar;
    if (!other || !mFrame) return false;
    return other->frameId >= 0 && static_cast<uint32_t>(other->frameId) == mFrame->id;
}

void GameSettingView::AwakeOnAvatar() {
    HOTFIX_VOID(GameSettingView, AwakeOnAvatar, 0);
    mCurrentHeadNode = GetItem(GetItem("SelfInfo"), "HeadNode");
    mCurrentHeadNodeHead = GetItem(mCurrentHeadNode.get(), "PortraitImage");
    mCurrentHeadNodeHeadBG = GetItem(mCurrentHeadNode.get(), "PortraitBg");
    mCurrentHeadNodeFrame = GetItem(mCurrentHeadNode.get(), "Frame");
    mSelectNode = GetItem("HeadPage");
    mHeadSelectNode = GetItem(mSelectNode.get(), "HeadSelectNode");
    mHeadSelectContent = GetItem(mHeadSelectNode.get(), "Content");
    mFrameSelectNode = GetItem(mSelectNode.get(), "FrameSelectNode");
    mFrameSelectContent = GetItem(mFrameSelectNode.get(), "Content");
    mHeadCircleList = mHeadSelectNode ? mHeadSelectNode->GetComponent<NormalCircleList>() : nullptr;
    mFrameCircleList = mFrameSelectNode ? mFrameSelectNode->GetComponent<NormalCircleList>() : nullptr;
    mToggleHead = GetItem(mSelectNode.get(), "Toggle_1");
    mToggleFrame = GetItem(mSelectNode.get(), "Toggle_2");
    mButtonCancel = GetItem(mSelectNode.get(), "Button");
    mButtonConfirm = GetItem(mSelectNode.get(), "ButtonConfirm");
    mButtonResetPortrait = GetItem("ButtonResetPortrait");
    mPreview = GetItem("Preview");

    ShowItem(mSelectNode.get(), false);
    ShowItem(mHeadSelectNode.get(), true);
    ShowItem(mFrameSelectNode.get(), false);
    ShowItem(mPreview.get(), false);
    ShowItem(mButtonConfirm.get(), false);
    ShowItem(mButtonCancel.get(), false);
    if (mToggleHead) SetToggleEnable(mToggleHead.get(), true);
    if (mToggleFrame) SetToggleEnable(mToggleFrame.get(), false);

    mListAvatar = &m_UserData->ListAvatar();
    mListAvatarFrame = &m_UserData->ListAvatarFrame();

    RegisterButtonClick(mButtonResetPortrait.get(),
                        DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnClickButtonResetPortrait));
    RegisterButtonClick(mToggleHead.get(), DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnClickToggleHead));
    RegisterButtonClick(mToggleFrame.get(), DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnClickToggleFrame));
    RegisterButtonClick(mButtonConfirm.get(), DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnClickButtonSaveAvatar));
    RegisterButtonClick(mButtonCancel.get(), DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnClickButtonCancleAvatar));

    mPreviewAvatar = std::make_shared<tvrprotocol::PBAvatar>();
    if (std::shared_ptr<tvrprotocol::PBAvatar> role = m_UserData->GetRoleAvatar()) CopyAvatar(*mPreviewAvatar, *role);

    if (mHeadCircleList)
        mHeadCircleList->RegisterCellRefresh(
            NormalCircleList::ListCellCallback::Method(this, &GameSettingView::OnHeadCircleListCellCallback));
    if (mFrameCircleList)
        mFrameCircleList->RegisterCellRefresh(
            NormalCircleList::ListCellCallback::Method(this, &GameSettingView::OnFrameCircleListCellCallback));
}

std::shared_ptr<tvrprotocol::PBAvatar> GameSettingView::GetPreviewAvatar() {
    HOTFIX_FN(GameSettingView, GetPreviewAvatar, 0);
    return mPreviewAvatar;
}

void GameSettingView::RefreshHeadSelect(bool isCallbackAllInit) {
    HOTFIX_VOID(GameSettingView, RefreshHeadSelect, 0, isCallbackAllInit);
    if (mHeadCircleList && mListAvatar)
        mHeadCircleList->RefreshListByCellCount(static_cast<int32_t>(mListAvatar->size()), isCallbackAllInit, true);
    if (mFrameCircleList && mListAvatarFrame)
        mFrameCircleList->RefreshListByCellCount(static_cast<int32_t>(mListAvatarFrame->size()), isCallbackAllInit, true);
    mDicHeadItemGO.clear();
}

void GameSettingView::RefreshAvatar() {
    HOTFIX_VOID(GameSettingView, RefreshAvatar, 0);
    if (!mCurrentHeadNode) return;
    Global::AddComponentIfNotExist<PlayerAvatar>(mCurrentHeadNode.get())->SetAvatar(mPreviewAvatar);
}

void GameSettingView::OnHeadCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(GameSettingView, OnHeadCircleListCellCallback, 0, cell, index);
    if (!cell || !mListAvatar || index < 0 || static_cast<size_t>(index) >= mListAvatar->size()) return;
    std::shared_ptr<tvrprotocol::PBAvatar> entry = (*mListAvatar)[static_cast<size_t>(index)];
    auto found = mDicHeadItemGO.find(cell);
    if (found != mDicHeadItemGO.end()) {
        SetHeadItem(found->second, entry);
    } else {
        HeadItem* item = Global::AddComponentIfNotExist<HeadItem>(cell);
        item->Init(cell, mPreviewAvatar);
        SetHeadItem(item, entry);
        mDicHeadItemGO[cell] = item;
    }
    engine::Ref<engine::GameObject> clicked(cell);
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate([this, clicked, entry](engine::GameObject*) {
                            if (clicked) SelectPreviewHead(clicked.get(), entry);
                        }));
}

void GameSettingView::OnFrameCircleListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(GameSettingView, OnFrameCircleListCellCallback, 0, cell, index);
    if (!cell || !mListAvatarFrame || index < 0 || static_cast<size_t>(index) >= mListAvatarFrame->size()) return;
    std::shared_ptr<const tvrtemplate::FRAME> entry = (*mListAvatarFrame)[static_cast<size_t>(index)];
    auto found = mDicFrameItemGO.find(cell);
    if (found != mDicFrameItemGO.end()) {
        SetFrameItem(found->second, entry);
    } else {
        HeadFrameItem* item = Global::AddComponentIfNotExist<HeadFrameItem>(cell);
        item->Init(cell, mPreviewAvatar);
        SetFrameItem(item, entry);
        mDicFrameItemGO[cell] = item;
    }
    engine::Ref<engine::GameObject> clicked(cell);
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate([this, clicked, entry](engine::GameObject*) {
                            if (clicked) SelectPreviewHead(clicked.get(), entry);
                        }));
}

void GameSettingView::SetHeadItem(HeadItem* item, std::shared_ptr<tvrprotocol::PBAvatar> avatar) {
    HOTFIX_VOID(GameSettingView, SetHeadItem, 0, item, avatar);
    if (!item || !avatar) return;
    item->mAvatar = avatar;
    ShowItem(item->mSelected.get(), item->isCurrentHead());
    DrawHead(*avatar, item->mIcon.get(), item->mIconBG.get());
}

void GameSettingView::SetFrameItem(HeadFrameItem* item, std::shared_ptr<const tvrtemplate::FRAME> frame) {
    HOTFIX_VOID(GameSettingView, SetFrameItem, 0, item, frame);
    if (!item || !frame) return;
    item->mFrame = frame;
    ShowItem(item->mSelected.get(), item->isCurrentFrame());
    UIAssetSpecify::LoadAndSetSprite(item->mFrameGO.get(), static_cast<int32_t>(frame->icon), false, nullptr);
}

void GameSettingView::SelectPreviewHead(engine::GameObject* cell, std::shared_ptr<tvrprotocol::PBAvatar> avatar) {
    HOTFIX_VOID(GameSettingView, SelectPreviewHead, 0, cell, avatar);
    if (!cell || !avatar) return;
    engine::GameObject* mark = GetItem(cell, "Selected");
    if (mark && mark->activeSelf()) return;
    mPreviewAvatar->type = avatar->type;
    mPreviewAvatar->id = avatar->id;
    mPreviewAvatar->cgId = avatar->cgId;
    for (engine::GameObject* other : Marks(mHeadSelectContent.get())) ShowItem(other, false);
    ShowItem(mark, true);
    ShowItem(mPreview.get(), true);
    DrawHead(*mPreviewAvatar, mCurrentHeadNodeHead.get(), mCurrentHeadNodeHeadBG.get());
    HeadItem* item = cell->GetComponent<HeadItem>();
    if (item && !item->isCurrentHead(m_UserData->GetRoleAvatar())) {
        ShowItem(mButtonConfirm.get(), true);
        ShowItem(mButtonCancel.get(), true);
    }
}

void GameSettingView::SelectPreviewHead(engine::GameObject* cell, std::shared_ptr<const tvrtemplate::FRAME> frame) {
    HOTFIX_VOID(GameSettingView, SelectPreviewHead, 1, cell, frame);
    if (!cell || !frame) return;
    engine::GameObject* mark = GetItem(cell, "Selected");
    if (mark && mark->activeSelf()) return;
    mPreviewAvatar->frameId = static_cast<int32_t>(frame->id);
    for (engine::GameObject* other : Marks(mFrameSelectContent.get())) ShowItem(other, false);
    ShowItem(mark, true);
    ShowItem(mPreview.get(), true);
    UIAssetSpecify::LoadAndSetSprite(mCurrentHeadNodeFrame.get(), static_cast<int32_t>(frame->icon), false, nullptr);
}

void GameSettingView::OnClickButtonResetPortrait(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnClickButtonResetPortrait, 0, go);
    if (toggleAvatar) SetToggleEnable(toggleAvatar.get(), true);
    ShowItem(mSelectNode.get(), true);
    ShowItem(mButtonResetPortrait.get(), false);
    ShowItem(mButtonConfirm.get(), false);
    ShowItem(mButtonCancel.get(), false);
}

void GameSettingView::OnClickToggleHead(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnClickToggleHead, 0, go);
    ShowItem(mHeadSelectNode.get(), true);
    ShowItem(mFrameSelectNode.get(), false);
}

void GameSettingView::OnClickToggleFrame(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnClickToggleFrame, 0, go);
    ShowItem(mFrameSelectNode.get(), true);
    ShowItem(mHeadSelectNode.get(), false);
}

void GameSettingView::OnClickButtonSaveAvatar(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnClickButtonSaveAvatar, 0, go);
    // A copy: the preview keeps changing while the request is on its way.
    auto avatar = std::make_shared<tvrprotocol::PBAvatar>();
    CopyAvatar(*avatar, *mPreviewAvatar);
    MsgProxyManager::GetRequired<GameSettingMsgProxy>()->SendPBAvatarSetREQ(avatar);
}

void GameSettingView::OnClickButtonCancleAvatar(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnClickButtonCancleAvatar, 0, go);
    std::shared_ptr<tvrprotocol::PBAvatar> role = m_UserData->GetRoleAvatar();
    if (role) CopyAvatar(*mPreviewAvatar, *role);
    if (mCurrentHeadNode) Global::AddComponentIfNotExist<PlayerAvatar>(mCurrentHeadNode.get())->SetAvatar(role);
    RefreshHeadSelect(true);
    ShowItem(mPreview.get(), false);
    ShowItem(mButtonConfirm.get(), false);
    ShowItem(mButtonCancel.get(), false);
    if (!mHeadSelectContent) return;
    engine::Transform* content = mHeadSelectContent->transform();
    for (int32_t i = 0; i < content->childCount(); ++i) {
        engine::GameObject* cell = content->GetChild(i)->gameObject();
        engine::GameObject* mark = Global::GetGameObjectNoErrorLog(cell, "Selected");
        ShowItem(mark, false);
        auto* head = cell->GetComponent<HeadItem>();
        auto* frame = cell->GetComponent<HeadFrameItem>();
        if ((head && head->isCurrentHead(role)) || (frame && frame->isCurrentFrame(role))) ShowItem(mark, true);
    }
}

// ---- general page

void GameSettingView::RefreshAudioOptions() {
    HOTFIX_VOID(GameSettingView, RefreshAudioOptions, 0);
    SetItemSlider(m_SliderVoice.get(), m_GlobalePrefs->DialogueVolume());
    SetItemSlider(m_SliderMusic.get(), m_GlobalePrefs->MusicVolume());
    SetItemSlider(m_SliderSound.get(), m_GlobalePrefs->SoundVolume());
    SetItemSlider(m_SliderTextSpeed.get(), m_GlobalePrefs->DialogueTextSpeed());
    SetToggleEnable(m_mute.get(), !m_GlobalePrefs->AudioOpen());
    SetToggleEnable(m_Vibrate.get(), m_GlobalePrefs->VibrateStatus());
    SetToggleEnable(m_Gyroscope.get(), m_GlobalePrefs->GyroscopeEnabled());
    ConfigManager* config = ConfigManager::GetInstance();
    SetItemSliderMaxValue(m_SliderVoice.get(), config->GetDialogMaxVolume());
    SetItemSliderMaxValue(m_SliderMusic.get(), config->GetBGMMaxVolume());
    SetItemSliderMaxValue(m_SliderSound.get(), config->GetEffectMaxVolume());
}

namespace {

void RefreshVolumes() {
    if (AudioManager* audio = AudioManager::GetInstance()) audio->RefreshAllVolumes();
}

// Blanks at both ends, the ideographic and the no-break space among them.
std::string Trimmed(const std::string& text) {
    static const std::string kBlanks[] = {" ", "\t", "\r", "\n", "\v", "\f", "\xE3\x80\x80", "\xC2\xA0"};
    size_t begin = 0, end = text.size();
    for (bool cut = true; cut && begin < end;) {
        cut = false;
        for (const std::string& b : kBlanks)
            if (text.compare(begin, b.size(), b) == 0 && begin + b.size() <= end) {
                begin += b.size();
                cut = true;
            }
    }
    for (bool cut = true; cut && begin < end;) {
        cut = false;
        for (const std::string& b : kBlanks)
            if (end - begin >= b.size() && text.compare(end - b.size(), b.size(), b) == 0) {
                end -= b.size();
                cut = true;
            }
    }
    return text.substr(begin, end - begin);
}

}  // namespace

void GameSettingView::OnVoiceVolumeChange(float value) {
    HOTFIX_VOID(GameSettingView, OnVoiceVolumeChange, 0, value);
    m_GlobalePrefs->SetDialogueVolume(value);
    RefreshVolumes();
}

void GameSettingView::OnMusicVolumeChange(float value) {
    HOTFIX_VOID(GameSettingView, OnMusicVolumeChange, 0, value);
    m_GlobalePrefs->SetMusicVolume(value);
    RefreshVolumes();
}

void GameSettingView::OnSoundVolumeChange(float value) {
    HOTFIX_VOID(GameSettingView, OnSoundVolumeChange, 0, value);
    m_GlobalePrefs->SetSoundVolume(value);
    RefreshVolumes();
}

void GameSettingView::OnTextSpeedChange(float value) {
    HOTFIX_VOID(GameSettingView, OnTextSpeedChange, 0, value);
    m_GlobalePrefs->SetDialogueTextSpeed(value);
    if (m_TyperEffect) m_TyperEffect->RefreshTextSpeedBySetting();
}

void GameSettingView::OnMuteChange(bool isOn) {
    HOTFIX_VOID(GameSettingView, OnMuteChange, 0, isOn);
    m_GlobalePrefs->SetAudioOpen(!isOn);
    RefreshVolumes();
}

void GameSettingView::OnVibrateChange(bool isOn) {
    HOTFIX_VOID(GameSettingView, OnVibrateChange, 0, isOn);
    m_GlobalePrefs->SetVibrateStatus(isOn);
}

void GameSettingView::OnGyroscopwChange(bool isOn) {
    HOTFIX_VOID(GameSettingView, OnGyroscopwChange, 0, isOn);
    m_GlobalePrefs->SetGyroscopeEnabled(isOn);
    GyroscopeCom* gyro = ModelManager::GetRequired<LobbyModel>()->GetGyro();
    if (!gyro) return;
    if (isOn) {
        gyro->EnableGyroInSetting();
    } else {
        gyro->DisableGyroInSetting();
    }
}

// ---- system page

void GameSettingView::RefreshSystemOptions() {
    HOTFIX_VOID(GameSettingView, RefreshSystemOptions, 0);
    SetToggleEnable(m_ToggleSystemNotify.get(), m_GlobalePrefs->SystemNotifyEnabled());
    SetToggleEnable(m_ToggleShare.get(), m_GlobalePrefs->ShareEnabled());
    SetToggleEnable(m_ToggleStaminaNotify.get(), m_GlobalePrefs->StaminaNotifyEnabled());
    SetToggleEnable(m_ToggleFaceTracking.get(), ModelManager::GetRequired<UserPrefsModel>()->EnableFaceTracking());
}

void GameSettingView::RefreshAwardsState() {
    HOTFIX_VOID(GameSettingView, RefreshAwardsState, 0);
    if (ShowItem(m_BtnUserCert.get(), m_Model->UserCertAwardExist()) && m_Model->UserCertAwardExist())
        RegisterButtonClick(m_BtnUserCert.get(), DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnClickBtnUserCert));
    if (ShowItem(m_BtnPhoneBind.get(), m_Model->PhoneBindAwardExist()) && m_Model->PhoneBindAwardExist())
        RegisterButtonClick(m_BtnPhoneBind.get(), DelegateUtils::GameObjectDelegate::Method(this, &GameSettingView::OnClickBtnPhoneBind));
}

void GameSettingView::OnSystemNotifyChanged(bool isOn) {
    HOTFIX_VOID(GameSettingView, OnSystemNotifyChanged, 0, isOn);
    m_GlobalePrefs->SetSystemNotifyEnabled(isOn);
}

void GameSettingView::OnShareChanged(bool isOn) {
    HOTFIX_VOID(GameSettingView, OnShareChanged, 0, isOn);
    m_GlobalePrefs->SetShareEnabled(isOn);
}

void GameSettingView::OnStaminaNotifyChanged(bool isOn) {
    HOTFIX_VOID(GameSettingView, OnStaminaNotifyChanged, 0, isOn);
    m_GlobalePrefs->SetStaminaNotifyEnabled(isOn);
}

void GameSettingView::OnFaceCameraToggleChanged(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(GameSettingView, OnFaceCameraToggleChanged, 0, go, isOn);
    ModelManager::GetRequired<UserPrefsModel>()->SetEnableFaceTracking(isOn);
}

void GameSettingView::OnClickQA(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnClickQA, 0, go);
    std::optional<std::string> url = ConfigManager::GetInstance()->QuestionsUrl();
    if (url && !url->empty()) engine::Application::OpenURL(*url);
}

void GameSettingView::OnButtonGiftCodeCallback(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnButtonGiftCodeCallback, 0, go);
    if (!m_InputField) {
        Log::LogError("can not find 'InputField'");
        return;
    }
    const std::string code = Trimmed(m_InputField->text());
    if (code.empty()) {
        BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(TEXT_EMPTY_GIFT_CODE, true), nullptr);
        return;
    }
    MsgProxyManager::GetRequired<GiftCodeMsgProxy>()->SendGiftCodeExchangeREQ(code);
}

void GameSettingView::OnClickBtnUserCert(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnClickBtnUserCert, 0, go);
    m_Model->ShowAwardShowView(CERT_REWARD_USER_CERT);
}

void GameSettingView::OnClickBtnPhoneBind(engine::GameObject* go) {
    HOTFIX_VOID(GameSettingView, OnClickBtnPhoneBind, 0, go);
    m_Model->ShowAwardShowView(CERT_REWARD_PHONE_BIND);
}

// ---- model events

void GameSettingView::UserModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, UserModelRefresh, 0, type, param);
    switch (static_cast<UserDataModelType>(type)) {
        case UserDataModelType::UpdateRoleName: RefreshRoleName(); break;
        case UserDataModelType::UPdateRoleIntro: RefreshRoleIntro(); break;
        case UserDataModelType::UpdateAvatar:
            // The model's own list: the new current avatar moves first.
            m_UserData->SortUserAvatarList(m_UserData->ListAvatar());
            RefreshAvatar();
            RefreshHeadSelect(false);
            ShowItem(mPreview.get(), false);
            BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(TEXT_AVATAR_SAVED, true), nullptr);
            ShowItem(mButtonConfirm.get(), false);
            ShowItem(mButtonCancel.get(), false);
            break;
        default: break;
    }
}

void GameSettingView::OnGiftCodeRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, OnGiftCodeRefresh, 0, type, param);
    if (type == GiftCodeExchangeModel::SUCCESS && m_InputField) m_InputField->SetText(std::string());
}

void GameSettingView::OnCertRewardRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, OnCertRewardRefresh, 0, type, param);
    if (type == CertRewardModel::REFRES_STATUS) RefreshAwardsState();
}

void GameSettingView::OnGameSettingRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(GameSettingView, OnGameSettingRefresh, 0, type, param);
    // Every event belongs to the album page.
    OnGameSettingRefresh_Album(type, param);
}

}  // namespace client
