/*
 * Shows one task record on the banner row. Awake looks up the child nodes by name, SetItemData
 * stores the record, and RefreshDisplay writes it into those nodes, so Awake has to run before a
 * record can appear. The values are read from the record at each refresh and not kept here, so a
 * record that changes later needs another RefreshDisplay call to show it.
 */
#include "features/activity/AchievementDockItemGO.h"

#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace client {

AchievementDockItemGO::AchievementDockItemGO() { HOTFIX_CTOR(AchievementDockItemGO, 0); }

void AchievementDockItemGO::Awake() {
    HOTFIX_VOID(AchievementDockItemGO, Awake, 0);
    engine::GameObject* root = gameObject();
    if (!root) {
        Log::LogError("@@@AchievementDockItemGO err ! GameObject is null");
        return;
    }
    mNodeDoing = Global::GetGameObject(root, mStringNodeAchievementDoing);
    mNodeDone = Global::GetGameObject(root, mStringNodeAchievementDone);
    mTextName = Global::GetGameObject(root, mStringTextName);
    mTextCount = Global::GetGameObject(root, mStringTextCount);
    mTextTotal = Global::GetGameObject(root, mStringTextTotal);
    mTextDescription = Global::GetGameObject(root, mStringTextDescription);
    // The fill is searched for inside its area node. If either is missing, mFill stays null and
    // RefreshDisplay leaves the bar alone.
    if (engine::GameObject* area = Global::GetGameObject(root, mStringSliderFill)) mFill = Global::GetGameObject(area, mStringFill);
}

void AchievementDockItemGO::SetItemData(std::shared_ptr<AchievementItem> item) {
    HOTFIX_VOID(AchievementDockItemGO, SetItemData, 0, item);
    // A null record is stored too and drops the former one; RefreshDisplay then logs and leaves
    // the texts as they were.
    mItem = std::move(item);
    RefreshDisplay();
}

void AchievementDockItemGO::RefreshDisplay() {
    HOTFIX_VOID(AchievementDockItemGO, RefreshDisplay, 0);
    if (!mItem) {
        Log::LogError("@@@AchievementDockItemGO err: mItem == null");
        return;
    }
    const AchievementState state = mItem->GetAchievementState();
    Global::ShowItem(mNodeDoing, state == AchievementState::Doing);
    // Claimable and claimed records share the complete look, and a record in state None shows
    // neither background.
    Global::ShowItem(mNodeDone, state == AchievementState::Can_Reward || state == AchievementState::Rewarded);
    Global::SetItemText(mTextName, mItem->GetAchievementTitle());
    Global::SetItemText(mTextDescription, mItem->GetAchievementDescription());
    const uint32_t value = mItem->GetAchievementCountValue();
    const uint32_t total = mItem->GetAchievementCountTotal();
    Global::SetItemText(mTextCount, std::to_string(value));
    Global::SetItemText(mTextTotal, std::to_string(total));
    if (mFill) {
        // A total of 0 draws a full bar rather than a division by zero.
        const float fraction = total == 0 ? 1.0f : static_cast<float>(value) / static_cast<float>(total);
        // With 3 of 4 done the image is filled to 0.75.
        if (auto* image = mFill->GetComponent<engine::Image>()) image->SetFillAmount(fraction);
    }
}

void AchievementDockItemGO::RegisterComponent() {
    HOTFIX_STATIC_VOID(AchievementDockItemGO, RegisterComponent, 0);
    engine::ComponentFactory::Register<AchievementDockItemGO>("AchievementDockItemGO");
}

}  // namespace client
