#pragma once
// "uisetting": the settings screen. Above its pages it shows the role's name, UID and
// self-introduction; the pages (general, system, avatar, album) are switched by the layout's own
// toggles under "SettingToggle". The screen is created once and shown many times: creation binds
// every page, each showing redraws them from the models, and the model events reach it only while
// it is enabled. Every switch and slider writes its stored preference at once; only the
// introduction, the avatar, the album and the gift code go to the server.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/Component.h"
#include "features/card/CardCG.h"
#include "features/settings/GameSettingModel.h"
#include "ui/framework/UIDialog.h"
#include "ui/lists/NormalCircleList.h"

namespace engine {
class InputField;
}

namespace tvrprotocol {
struct PBAvatar;
}

namespace tvrtemplate {
struct FRAME;
}

namespace client {

class CertRewardModel;
class GlobalPrefsModel;
class NormalCircleList;
class TextTyperEffect;
class UserDataModel;

class GameSettingView : public UIDialog {
public:
    // A cell of the head list: the head it offers, and the avatar it compares with (the screen's
    // preview avatar, shared).
    class HeadItem : public engine::Behaviour {
    public:
        // Nothing without a cell; else binds "PortraitImage", "PortraitBg" and "Selected".
        void Init(engine::GameObject* root, std::shared_ptr<tvrprotocol::PBAvatar> currentAvatar);
        // The given avatar, or CurrentAvatar without one, shows this cell's head: the same type,
        // then the same profile id (type 233) or the same card art.
        bool isCurrentHead(const std::shared_ptr<tvrprotocol::PBAvatar>& avatar = nullptr);

        engine::Ref<engine::GameObject> mRootGO;
        engine::Ref<engine::GameObject> mIcon;
        engine::Ref<engine::GameObject> mIconBG;
        engine::Ref<engine::GameObject> mSelected;
        std::shared_ptr<tvrprotocol::PBAvatar> mAvatar;
        std::shared_ptr<tvrprotocol::PBAvatar> CurrentAvatar;
    };

    // A cell of the frame list.
    class HeadFrameItem : public engine::Behaviour {
    public:
        // Nothing without a cell; else binds "Frame" and "Selected".
        void Init(engine::GameObject* root, std::shared_ptr<tvrprotocol::PBAvatar> currentAvatar);
        // The given avatar, or CurrentAvatar without one, wears this cell's frame (a negative
        // frame id wears none).
        bool isCurrentFrame(const std::shared_ptr<tvrprotocol::PBAvatar>& avatar = nullptr);

        engine::Ref<engine::GameObject> mRootGO;
        engine::Ref<engine::GameObject> mFrameGO;
        engine::Ref<engine::GameObject> mSelected;
        std::shared_ptr<const tvrtemplate::FRAME> mFrame;
        std::shared_ptr<tvrprotocol::PBAvatar> CurrentAvatar;
    };

    static constexpr const char* VIEW_NAME = "uisetting";
    // Localized texts: the text-speed sample and the tip for an empty gift code.
    static constexpr uint32_t TEXT_SPEED_SAMPLE = 375;
    static constexpr uint32_t TEXT_EMPTY_GIFT_CODE = 185;
    // The reward types of the certification reward dialog.
    static constexpr uint32_t CERT_REWARD_USER_CERT = 2;
    static constexpr uint32_t CERT_REWARD_PHONE_BIND = 3;
    // The tip once a new avatar is saved.
    static constexpr uint32_t TEXT_AVATAR_SAVED = 341;

    GameSettingView();

    // ---- the dialog's steps
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    void Init(std::any param) override;

    // ---- role block
    void RefreshRoleName();
    void RefreshRoleUID();
    void RefreshRoleIntro();
    bool IsRoleIntroChanged();
    void OnButtonRenameCallback(engine::GameObject* go);
    void OnButtonTipModify(engine::GameObject* go);
    void OnButtonCloseCallback(engine::GameObject* go);

    // ---- avatar page: a preview avatar composed from the two lists, saved whole
    void AwakeOnAvatar();
    void RefreshHeadSelect(bool isCallbackAllInit);
    void RefreshAvatar();
    void OnHeadCircleListCellCallback(engine::GameObject* cell, int32_t index);
    void OnFrameCircleListCellCallback(engine::GameObject* cell, int32_t index);
    void SetHeadItem(HeadItem* item, std::shared_ptr<tvrprotocol::PBAvatar> avatar);
    void SetFrameItem(HeadFrameItem* item, std::shared_ptr<const tvrtemplate::FRAME> frame);
    void SelectPreviewHead(engine::GameObject* cell, std::shared_ptr<tvrprotocol::PBAvatar> avatar);
    void SelectPreviewHead(engine::GameObject* cell, std::shared_ptr<const tvrtemplate::FRAME> frame);
    void OnClickButtonResetPortrait(engine::GameObject* go);
    void OnClickToggleHead(engine::GameObject* go);
    void OnClickToggleFrame(engine::GameObject* go);
    void OnClickButtonSaveAvatar(engine::GameObject* go);
    void OnClickButtonCancleAvatar(engine::GameObject* go);
    // The avatar being composed (shared with every bound cell).
    std::shared_ptr<tvrprotocol::PBAvatar> GetPreviewAvatar();

    // ---- general page: each control writes its preference at once
    void RefreshAudioOptions();
    void OnVoiceVolumeChange(float value);
    void OnMusicVolumeChange(float value);
    void OnSoundVolumeChange(float value);
    void OnTextSpeedChange(float value);
    void OnMuteChange(bool isOn);
    void OnVibrateChange(bool isOn);
    void OnGyroscopwChange(bool isOn);

    // ---- system page
    void RefreshSystemOptions();
    void RefreshAwardsState();
    void OnSystemNotifyChanged(bool isOn);
    void OnShareChanged(bool isOn);
    void OnStaminaNotifyChanged(bool isOn);
    void OnFaceCameraToggleChanged(engine::GameObject* go, bool isOn);
    void OnClickQA(engine::GameObject* go);
    void OnButtonGiftCodeCallback(engine::GameObject* go);
    void OnClickBtnUserCert(engine::GameObject* go);
    void OnClickBtnPhoneBind(engine::GameObject* go);

    // ---- model events
    void UserModelRefresh(int32_t type, std::any param);
    void OnGiftCodeRefresh(int32_t type, std::any param);
    void OnCertRewardRefresh(int32_t type, std::any param);
    void OnGameSettingRefresh(int32_t type, std::any param);

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(GameSettingView);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AwakeRole();
    void AwakeGeneral();
    void AwakeSystem();

    // ---- role and common
    engine::Ref<engine::GameObject> m_RoleNameGobj;
    engine::Ref<engine::GameObject> m_RoleIDGobj;
    // Absent from some layouts: then the introduction is neither shown nor sent.
    engine::Ref<engine::InputField> m_InputIntro;
    engine::Ref<engine::GameObject> toggleAvatar;
    std::shared_ptr<GlobalPrefsModel> m_GlobalePrefs;
    std::shared_ptr<UserDataModel> m_UserData;

    // ---- album page (GameSettingViewAlbum.cpp)
public:
    // One bound cell of the album list: the card picture and its tick.
    class AlbumCardNode {
    public:
        // Binds the cell's nodes and hides the tick.
        explicit AlbumCardNode(engine::Transform* trans);
        void SetSlected(bool selected);
        bool IsSelected();
        // Draws the entry: transparent until the picture's first load completes.
        void SetCard(std::shared_ptr<GameSettingModel::AlbumData> card);
        std::shared_ptr<GameSettingModel::AlbumData> data();

        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::GameObject> image;
        engine::Ref<CardCG> cardcg;
        engine::Ref<engine::GameObject> selectedIcon;

    private:
        std::shared_ptr<GameSettingModel::AlbumData> mData;
    };

    void OnAwake_Album();
    void ShowAlbumSettingData();
    void RefreshOnFilterChanged();
    void OnSelectChangedByHand();
    void RefreshAlbumFilter();
    void OnCircleListRefreshCellCallback(engine::GameObject* cell, int32_t index);
    void OnAlbumNodeClick(std::shared_ptr<AlbumCardNode> node);
    void OnButonAlbumFilterClick(engine::GameObject* go);
    void OnButonAlbumCancelClick(engine::GameObject* go);
    void OnButonAlbumConfirmClick(engine::GameObject* go);
    void OnGameSettingRefresh_Album(int32_t type, std::any param);

    // Localized texts of the note after a confirmed album change.
    static constexpr uint32_t TEXT_ALBUM_SAVED = 446;
    static constexpr uint32_t TEXT_ALBUM_SAVED_BUTTON = 49;
    // The album's default entry: a plain picture of this character, always first.
    static constexpr uint32_t ALBUM_DEFAULT_CHARACTER = 9;

private:
    engine::Ref<NormalCircleList> albumCircleList;
    engine::Ref<engine::GameObject> butonAlbumFilter;
    engine::Ref<engine::GameObject> buttonAlbumRevert;
    engine::Ref<engine::GameObject> buttonAlbumConfirm;
    std::vector<std::shared_ptr<ICardFilterable>> allCardList;
    std::vector<std::shared_ptr<ICardFilterable>> CurrentSettingCardList;
    std::vector<std::shared_ptr<ICardFilterable>> tempFilteredCardList;
    std::map<engine::GameObject*, std::shared_ptr<AlbumCardNode>> cardNodes;

    // ---- avatar page
    engine::Ref<engine::GameObject> mCurrentHeadNode;
    engine::Ref<engine::GameObject> mCurrentHeadNodeHead;
    engine::Ref<engine::GameObject> mCurrentHeadNodeHeadBG;
    engine::Ref<engine::GameObject> mCurrentHeadNodeFrame;
    engine::Ref<engine::GameObject> mSelectNode;
    engine::Ref<engine::GameObject> mHeadSelectNode;
    engine::Ref<engine::GameObject> mHeadSelectContent;
    engine::Ref<engine::GameObject> mFrameSelectNode;
    engine::Ref<engine::GameObject> mFrameSelectContent;
    engine::Ref<NormalCircleList> mHeadCircleList;
    engine::Ref<NormalCircleList> mFrameCircleList;
    engine::Ref<engine::GameObject> mToggleHead;
    engine::Ref<engine::GameObject> mToggleFrame;
    engine::Ref<engine::GameObject> mButtonCancel;
    engine::Ref<engine::GameObject> mButtonConfirm;
    engine::Ref<engine::GameObject> mButtonResetPortrait;
    engine::Ref<engine::GameObject> mPreview;
    std::shared_ptr<tvrprotocol::PBAvatar> mPreviewAvatar;
    // The model's own lists, not copies: new heads and frames appear at the next refresh.
    const std::vector<std::shared_ptr<tvrprotocol::PBAvatar>>* mListAvatar = nullptr;
    std::map<engine::GameObject*, HeadItem*> mDicHeadItemGO;
    const std::vector<std::shared_ptr<const tvrtemplate::FRAME>>* mListAvatarFrame = nullptr;
    std::map<engine::GameObject*, HeadFrameItem*> mDicFrameItemGO;

    // ---- general page
    engine::Ref<engine::GameObject> m_SliderVoice;
    engine::Ref<engine::GameObject> m_SliderMusic;
    engine::Ref<engine::GameObject> m_SliderSound;
    engine::Ref<engine::GameObject> m_SliderTextSpeed;
    engine::Ref<TextTyperEffect> m_TyperEffect;
    engine::Ref<engine::GameObject> m_mute;
    engine::Ref<engine::GameObject> m_Vibrate;
    engine::Ref<engine::GameObject> m_Gyroscope;

    // ---- system page
    engine::Ref<engine::GameObject> m_ToggleSystemNotify;
    engine::Ref<engine::GameObject> m_ToggleShare;
    engine::Ref<engine::GameObject> m_ToggleStaminaNotify;
    engine::Ref<engine::GameObject> m_ToggleFaceTracking;
    engine::Ref<engine::GameObject> m_buttonQA;
    engine::Ref<engine::GameObject> m_BtnGiftCode;
    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<engine::GameObject> m_BtnUserCert;
    engine::Ref<engine::GameObject> m_BtnPhoneBind;
    std::shared_ptr<CertRewardModel> m_Model;
};

}  // namespace client
