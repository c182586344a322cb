#pragma once
// The banner row of one task or achievement (the dock at the top of the screen): in progress or
// complete, title, description, progress count and fill bar, from the task record.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "features/activity/AchievementItem.h"

namespace engine {
class GameObject;
}

namespace client {

class AchievementDockItemGO : public engine::Behaviour {
public:
    AchievementDockItemGO();
    void Awake() override;
    void SetItemData(std::shared_ptr<AchievementItem> item);
    void RefreshDisplay();
    static void RegisterComponent();

    const std::string mStringNodeAchievementDoing = "BgInProgress";
    const std::string mStringNodeAchievementDone = "BgComplete";
    const std::string mStringTextName = "Text";
    const std::string mStringSliderFill = "Fill Area";
    const std::string mStringFill = "Fill";
    const std::string mStringTextCount = "CountValueText";
    const std::string mStringTextTotal = "CountTotalText";
    const std::string mStringTextDescription = "ContentText";

    engine::GameObject* mNodeDoing = nullptr;
    engine::GameObject* mNodeDone = nullptr;
    engine::GameObject* mTextName = nullptr;
    engine::GameObject* mFill = nullptr;
    engine::GameObject* mTextCount = nullptr;
    engine::GameObject* mTextTotal = nullptr;
    engine::GameObject* mTextDescription = nullptr;
    std::shared_ptr<AchievementItem> mItem;
};

}  // namespace client
