#pragma once
// "ui_story_option": the choices of one OPTION row as buttons over the story. A tap hands the
// choice to the story model; the view closes and runs "OnSelected" once the model reports the
// choice applied (for a recorded choice, after the server's reply). In a replay from the
// companion album, choices not yet made there are locked.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "ui/framework/UIDialog.h"

namespace tvrtemplate {
struct OPTION;
}

namespace client {
class Bundle;
}

namespace client::Story {

class StoryModel;

class StoryOptionView : public UIDialog {
public:
    static constexpr uint32_t kLockedTipText = 1084;

    struct OptionItem {
        explicit OptionItem(uint32_t i) : index(i) {}
        uint32_t index;
        std::string eventId;
        uint32_t optionText = 0;
    };

    StoryOptionView();
    void Init(std::any param) override;
    void OnDestoryGameObject() override;
    void OnClickOptionItem(engine::GameObject* go);
    void OnSelectedSuccessRefresh(int32_t ty, const std::any& param);
    // The choices of the row that lead somewhere, in the order 1 to 5.
    static std::vector<OptionItem> GetOptionItems(const tvrtemplate::OPTION* option);

    std::shared_ptr<StoryModel> m_Model;
    engine::Ref<engine::GameObject> m_OptionItemProto;
    engine::Ref<engine::Transform> m_OptionParent;
    std::vector<engine::Ref<engine::GameObject>> m_Objs;
    tvrtemplate::OPTION* m_Option = nullptr;
    std::shared_ptr<Bundle> paramBundle;
    bool isReview = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DestroyItems();
    // Nothing to choose: said once, and the story goes on without a branch.
    void FinishWithoutChoice(const std::string& why);
    void RunOnSelected();
};

}  // namespace client::Story
