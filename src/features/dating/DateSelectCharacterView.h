#pragma once
// "uidate_selectcharacter": the entry screen of dating. A row of fixed slots, one per datable
// character (portrait, name, favour level, lock mark, a badge counting the sections that open
// now), and beside it the selected character's 2D model. A first touch selects a character; a
// second opens its chapters, or explains its lock. Selecting a slot is remembered across rebuilds.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "features/dating/DateModel.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Animation;
class RectTransform;
}  // namespace engine

namespace client {

class GrayRecursive;
class Live2DRender;

class DateSelectCharacterView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uidate_selectcharacter";
    static constexpr float ANIMATION_TIME = 1.5f;

    // One slot of the character row.
    class CharacterNode {
    public:
        static constexpr const char* animname = "UISelectCharacter_Select";

        CharacterNode(DateSelectCharacterView* view, engine::GameObject* slot, int32_t index);
        void SetData(const std::shared_ptr<DateModel::CharacterData>& data);
        void SetSelected(bool selected);
        void RefreshPosition(int32_t selectedIndex);
        // Moves a moving slot toward its target; it stops within 1 unit of it.
        void Step(float deltaTime);
        bool IsAnimating() const { return isUpdatingPosition; }

        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::RectTransform> rootTran;
        engine::Ref<engine::GameObject> BG;
        engine::Ref<engine::GameObject> selectedBg;
        engine::Ref<engine::GameObject> nameText;
        engine::Ref<engine::GameObject> newUnlockRoot;
        engine::Ref<engine::GameObject> newUnlockText;
        engine::Ref<engine::GameObject> headImage;
        engine::Ref<engine::GameObject> lockIcon;
        engine::Ref<engine::GameObject> entryBtn;
        engine::Ref<engine::GameObject> favorRoot;
        engine::Ref<engine::GameObject> favorText;
        engine::Ref<GrayRecursive> grayRecur;
        std::shared_ptr<DateModel::CharacterData> CharacterData;
        bool IsNowSelected = false;
        bool isLastSelected = false;
        engine::Ref<engine::Animation> animation;
        engine::Vector2 OriginalAnchoredPosition{};
        engine::Vector2 targetPosition{};
        bool isUpdatingPosition = false;
        int32_t NodeIndex = 0;

    private:
        void PlayClip(bool forward);
        DateSelectCharacterView* mView = nullptr;
    };

    DateSelectCharacterView();
    ~DateSelectCharacterView() override;
    void Awake() override;
    // No parameter, or a Bundle whose int "SelectedIndex" names the slot to select after the delay.
    void Init(std::any param) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnClickBtnCharacter(int32_t slot);
    void TryOpenCharacterInstance(int32_t slot);
    void ShowLive2d(int32_t slot);
    void OnDateModelRefresh(int32_t kind, std::any param);
    void RefreshInstance();
    void OnClickBack(engine::GameObject* go);
    void OnClickAlbum(engine::GameObject* go);
    void OnClickAlbumSetting(engine::GameObject* go);
    void OnLive2dReady(Live2DRender* render);

    std::vector<CharacterNode*> CharacterNodes();
    int32_t SelectedIndex();
    // The shift given to unselected slots: a tenth of the average step between neighbours.
    engine::Vector2 UnitOffsetPosition();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(DateSelectCharacterView);

private:
    engine::Ref<engine::GameObject> mTitle;
    engine::Ref<engine::GameObject> defaultRoleImage;
    engine::Ref<engine::GameObject> live2dRoleImage;
    engine::Ref<Live2DRender> m_Render;
    engine::Ref<Live2DRender> m_Girl_Render;
    engine::Ref<engine::GameObject> m_ClickMask;
    std::vector<std::unique_ptr<CharacterNode>> characterNodeList;
    CharacterNode* selectedNode = nullptr;
    std::shared_ptr<DateModel> mDateModel;
    uint32_t lastLive2dAsetId = 0;
    engine::Vector2 unitOffsetPosition{};
    // The opening delay: seconds left, and the slot then selected (-1 for none).
    float mDelayLeft = -1;
    int32_t mDelayedIndex = -1;
};

}  // namespace client
