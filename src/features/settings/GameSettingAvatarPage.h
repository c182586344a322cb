#pragma once
// The avatar page of the settings screen: a preview avatar composed from the head and frame
// lists, saved whole, and the current avatar above the pages.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace tvrprotocol {
struct PBAvatar;
}

namespace tvrtemplate {
struct FRAME;
}

namespace client {

class GameSettingView;
class NormalCircleList;
class UserDataModel;

class GameSettingAvatarPage {
public:
    // A cell of the head list: the head it offers, and the avatar it compares with (the page's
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

    // The tip once a new avatar is saved.
    static constexpr uint32_t TEXT_AVATAR_SAVED = 341;

    explicit GameSettingAvatarPage(GameSettingView* view);

    // Binds the page's controls and lists on the screen's template; the preview starts as the
    // role's avatar.
    void Awake();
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
    // The server stored the new avatar: it moves first in the model's list, the page redraws.
    void OnAvatarSaved();
    // The avatar being composed (shared with every bound cell).
    std::shared_ptr<tvrprotocol::PBAvatar> GetPreviewAvatar();

private:
    GameSettingView* mView;
    std::shared_ptr<UserDataModel> m_UserData;
    engine::Ref<engine::GameObject> toggleAvatar;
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
};

}  // namespace client
