/*
 * Draws one ProtagonistAttributeItem and reports presses of its info button. Awake looks up the
 * child objects by the names set in the constructor, and SetItemData fills them, so Awake has to
 * run first. The item is kept because a press hands it on, together with the button's rect, as an
 * event of ProtagonistModel; the release is a second event without data.
 */
#include "features/player/ProtagonistAttributeItemGO.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Slider.h"
#include "features/player/ProtagonistModel.h"
#include "ui/framework/Bundle.h"

namespace client {

ProtagonistAttributeItemGO::ProtagonistAttributeItemGO()
    : mStringTextLevel("EnergyLevelText"),
      mStringNodeTextSlider("CountTextNode"),
      mStringTextLevelMax("TextSliderMax"),
      mStringTextExp("CountValueText"),
      mStringTextExpFull("CountTotalText"),
      mStringSlider("Slider"),
      mStringBtnInfo("ButtonInfo") {
    HOTFIX_CTOR(ProtagonistAttributeItemGO, 0);
}

void ProtagonistAttributeItemGO::Awake() {
    HOTFIX_VOID(ProtagonistAttributeItemGO, Awake, 0);
    engine::GameObject* root = gameObject();
    if (!engine::IsAlive(root)) {
        Log::LogError("@@@ProtagonistAttributeItemGO err ! gameObject is null");
        return;
    }
    auto find = [root](const std::string& name) { return engine::Ref<engine::GameObject>(Global::GetGameObject(root, name)); };
    mTextLevel = find(mStringTextLevel);
    mNodeTextSlider = find(mStringNodeTextSlider);
    mTextSliderMax = find(mStringTextLevelMax);
    mTextExp = find(mStringTextExp);
    mTextExpFull = find(mStringTextExpFull);
    mSlider = find(mStringSlider);
    mBtnInfo = find(mStringBtnInfo);
}

void ProtagonistAttributeItemGO::SetItemData(std::shared_ptr<ProtagonistAttributeItem> item) {
    HOTFIX_VOID(ProtagonistAttributeItemGO, SetItemData, 0, item);
    // Stored before the null check, so a null item also clears what a later press would send,
    // while the texts and bar keep their earlier content.
    mItem = item;
    if (!item) {
        Log::LogError("@@@SetItemData ERR: ITEM IS NULL");
        return;
    }
    // The count texts and the top-level mark exclude each other. At the top level the bar is set
    // full and the hidden counts are not rewritten.
    const bool top = item->IsCurrentLevelMax();
    Global::ShowItem(mNodeTextSlider.get(), !top);
    Global::ShowItem(mTextSliderMax.get(), top);
    engine::Slider* slider = mSlider ? mSlider->GetComponent<engine::Slider>() : nullptr;
    if (top) {
        Global::SetItemSlider(slider, 1);
    } else {
        const uint32_t exp = item->GetCurrentLevelEXP();
        const uint32_t full = item->GetFullEXP();
        Global::SetItemText(mTextExp.get(), std::to_string(exp));
        Global::SetItemText(mTextExpFull.get(), std::to_string(full));
        // An empty bar rather than an infinite or undefined fill when the level has no full value.
        Global::SetItemSlider(slider, full == 0 ? 0.0f : static_cast<float>(exp) / static_cast<float>(full));
    }
    // GetLevel reads the role record again, whereas the counts and the top-level test use values
    // copied when the item was built.
    Global::SetItemText(mTextLevel.get(), std::to_string(item->GetLevel()));
    // The callbacks are bound to this widget and read mItem at the time of the press, so they send
    // the item set last.
    Global::RegisterLongPress(mBtnInfo.get(), 0.0f,
                              DelegateUtils::GameObjectDelegate::Method(this, &ProtagonistAttributeItemGO::OnPressBtnInfo),
                              DelegateUtils::GameObjectDelegate::Method(this, &ProtagonistAttributeItemGO::OnPressBtnInfoEnd));
}

void ProtagonistAttributeItemGO::OnPressBtnInfo(engine::GameObject* obj) {
    HOTFIX_VOID(ProtagonistAttributeItemGO, OnPressBtnInfo, 0, obj);
    auto bundle = std::make_shared<Bundle>();
    // The keys and value types must match what ProtagonistItemInfoGO::SetItemData reads from its
    // bundle.
    bundle->SetValue("ProtagonistAttributeItem", mItem);
    // Null when the pressed object is gone or its transform is not a RectTransform; the event is
    // still sent, and the panel then stays where it is.
    engine::RectTransform* rect = engine::IsAlive(obj) ? dynamic_cast<engine::RectTransform*>(obj->transform()) : nullptr;
    bundle->SetValue("RectTransform", rect);
    ModelManager::GetRequired<ProtagonistModel>()->InvokeDelegates(static_cast<int32_t>(ProtagonistModelType::OnPressBtnInfo),
                                                                    bundle);
}

void ProtagonistAttributeItemGO::OnPressBtnInfoEnd(engine::GameObject* obj) {
    HOTFIX_VOID(ProtagonistAttributeItemGO, OnPressBtnInfoEnd, 0, obj);
    ModelManager::GetRequired<ProtagonistModel>()->InvokeDelegates(static_cast<int32_t>(ProtagonistModelType::OnPressBtnInfoEnd));
}

}  // namespace client
