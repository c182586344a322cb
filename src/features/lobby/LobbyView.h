#pragma once
// The home screen "ui_lobby": the player's name, level and experience over the 3D room, a button
// for every feature (three of them placed over the room's objects), the zoom onto the phone and
// the TV that hides the screen, the dinner stamina button with its hour countdowns, and the
// gift-bag, purchase and rebate corner.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Animation;
class Slider;
}  // namespace engine

namespace client {

class ActivityTV3D;
class GiftBagModel;
class LobbyAccompanyComponent;
class LobbyCoffeeBuildComponent;
class LobbyModel;
class Phone3D;
class UserDataModel;

class LobbyView : public UIDialog {
public:
    static constexpr const char* Text_name_1 = "text_name_1";
    static constexpr const char* Level_text = "level_text";
    static constexpr const char* Experience = "Experience";
    static constexpr const char* camMoveAnimName_Phone = "New Animation_Phone";
    static constexpr const char* cameraPath = "SceneRoot/camer/center_Camera";
    static constexpr const char* camMoveAnimName = "MainWindowTv";
    static constexpr const char* lobbyMoveAnimName = "UILobbyAppear";
    static constexpr uint32_t kTextExperience = 403;
    // The drag area of the TV's remote finds the TV under this name.
    static constexpr const char* kTvReceiverName = "LobbyTV";
    // A badged button's dot, and the album button's card picture, are children of these names.
    static constexpr const char* kBadgeDotName = "RedDot";
    static constexpr const char* kAlbumCardName = "AlbumCard";
    // The picture the album button shows while no album card is chosen.
    static constexpr uint32_t kAlbumDefaultPicture = 5001;

    LobbyView();
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;
    void ReleaseAssets() override;

    void UpdateRoleName();
    void UpdateLevel();
    void UpdateRoleAvatar();
    void SetShowAcquireStaminaButtonStatus();
    void SetShowAcquireStaminaButtonContDown();
    void ShowAcquireStaminaButtonContDownCallback(std::any param);
    void Init2DIconPositonBy3D();
    static void Transform2DPositionFrom3D(engine::GameObject* camera3D, engine::GameObject* go3D,
                                          engine::GameObject* camera2D, engine::GameObject* go2D);
    void InitCameraAnim();
    void AnimStopAtEndByName(const std::string& name, bool isAppearUI);
    void PlayLobbyUIAnimation(bool inverse);

    // The gift-bag, purchase and rebate corner.
    void InitGiftBag(std::any ListNewGroup);
    void UpdateGiftBag(int32_t refreshType, std::any param);
    void OnClickGiftBag(engine::GameObject* obj, uint32_t ID);
    void InitPurchase();
    void InitRebate();
    void OneYuanRefresh(const std::any& ty, const std::any& param);
    // The other models' handlers of the corner and the stamina button, each a slot of its own.
    void FirstPurchaseRefresh(const std::any& ty, const std::any& param);
    void OneLobbyModelRefresh(const std::any& ty, const std::any& param);
    void RebateRefresh(const std::any& ty, const std::any& param);
    void ChannelGiftRefresh(const std::any& ty, const std::any& param);
    // The entry built for a gift-bag group, or none.
    engine::GameObject* GetGiftBagEntry(uint32_t groupId);

    void OnClickCheckPoint(engine::GameObject* go);
    void OnClickCheck3DMapButtonPoint(engine::GameObject* go);
    void OnClickDate(engine::GameObject* go);
    void OnClickBtnBag(engine::GameObject* go);
    void OnClickBtnTask(engine::GameObject* go);
    void OnButtonAchievementCallBack(engine::GameObject* go);
    void OnButtonMakeUpCallBack(engine::GameObject* go);
    void OnClickBtnProtagonist(engine::GameObject* go);
    void OnClickbutton_Facetime(engine::GameObject* go);
    void OnClickbutton_DrawCard(engine::GameObject* go);
    void OnClickMailBox(engine::GameObject* go);
    void OnClickMyFriend(engine::GameObject* go);
    void OnClickMall(engine::GameObject* go);
    void OnClickBtnAlbum(engine::GameObject* go);
    void OnClickBtnSetting(engine::GameObject* go);
    void OnClickbutton_Accompany(engine::GameObject* go);
    void OnClickQuestionnaireButton(engine::GameObject* go);
    void OnClickSliderExp(engine::GameObject* go);
    void OnClickAcquireStaminaButton(engine::GameObject* go);
    void OnClickBtnActivity(engine::GameObject* go);
    void OnClickBtnPipie(engine::GameObject* go);
    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_ReleaseAssets() { UIDialog::ReleaseAssets(); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(LobbyView);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<LobbyModel> LModel();
    std::shared_ptr<UserDataModel> CUserDataModel();
    // The stage to enter when its chapter is a normal one, else 0.
    uint32_t NormalChapterStageToEnter();
    void OnCameraZoomIn(bool zoomedIn);
    void WaitSecondStopAnim(bool isAppearUI);
    void ShowView(const std::string& name);
    void SetGiftEntryState(engine::GameObject* entry, uint32_t groupId);
    void UserDataRefresh(const std::any& ty, const std::any& param);
    void GiftBagRefresh(const std::any& ty, const std::any& param);
    void AttachTv(engine::GameObject* activity);
    void AttachWidgets();
    void AttachBadges();
    void AttachAlbumPicture();
    void EnterWidgets();
    void ExitWidgets();
    void DestroyWidgets();

    std::shared_ptr<LobbyModel> mLobbyModel;
    std::shared_ptr<UserDataModel> mUserDataModel;
    std::shared_ptr<GiftBagModel> mGiftBagModel;
    engine::Ref<engine::GameObject> text_name_1;
    engine::Ref<engine::GameObject> level_text;
    engine::Ref<engine::GameObject> Experience_Text;
    engine::Ref<engine::GameObject> AcquireStaminaButton;
    engine::Ref<engine::Slider> experience;
    std::shared_ptr<LobbyAccompanyComponent> lobbyAccompanyComponent;
    std::shared_ptr<LobbyCoffeeBuildComponent> lobbyCoffeeBuildComponent;
    std::map<uint32_t, engine::Ref<engine::GameObject>> mDictGiftBags;
    engine::Ref<engine::GameObject> m_QuestionnaireGobj;
    engine::Ref<ActivityTV3D> tv;
    engine::Ref<Phone3D> phone;
    engine::Ref<engine::Animation> cameraAnimation;
    engine::Ref<engine::Animation> uiAnimation;
    bool mRebateShown = false;
    bool mTvCamInit = false;
};

}  // namespace client
