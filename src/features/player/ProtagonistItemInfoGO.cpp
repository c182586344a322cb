/*
 * Fills the attribute info panel from a bundle holding the item and the pressed button's rect.
 * Awake finds the child nodes by name and has to run before SetItemData, which writes the texts,
 * then calls SetItemHeight and SetPosition. Those two take no arguments and work from the stored
 * mItem and mRectTransform.
 */
#include "features/player/ProtagonistItemInfoGO.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "ui/framework/Bundle.h"

namespace client {

namespace {

// Null for an empty reference or a transform that is not a RectTransform; the height sum then
// skips that node.
engine::RectTransform* ProtagonistItemInfoRectOf(const engine::Ref<engine::GameObject>& node) {
    return node ? dynamic_cast<engine::RectTransform*>(node->transform()) : nullptr;
}

}  // namespace

ProtagonistItemInfoGO::ProtagonistItemInfoGO()
    : mStringTextTitle("ItemTitle1"),
      mStringTextLevel("ItemValue"),
      mStringTextDescription("ItemDescription"),
      mStringTextCurrentLevel("ItemCurrentLevel"),
      mStringTextNextLevel("ItemNextLevel"),
      mStringNodeNextLevel("ItemNextNode"),
      mStringNodeCurrentLevel("ItemCurrentNode"),
      mStringNodeTitel("ItemTitleNode") {
    HOTFIX_CTOR(ProtagonistItemInfoGO, 0);
}

void ProtagonistItemInfoGO::Awake() {
    HOTFIX_VOID(ProtagonistItemInfoGO, Awake, 0);
    engine::GameObject* root = gameObject();
    if (!engine::IsAlive(root)) {
        Log::LogError("@@@ProtagonistItemInfoGO err ! gameObject is null");
        return;
    }
    if (root->transform() == nullptr) {
        Log::LogError("@@@ProtagonistItemInfoGO err ! transform is null");
        return;
    }
    auto find = [root](const std::string& name) { return engine::Ref<engine::GameObject>(Global::GetGameObject(root, name)); };
    mTextTitle = find(mStringTextTitle);
    mTextLevel = find(mStringTextLevel);
    mTextDescription = find(mStringTextDescription);
    mTextCurrentLevel = find(mStringTextCurrentLevel);
    mTextNextLevel = find(mStringTextNextLevel);
    mNodeNextLevel = find(mStringNodeNextLevel);
    mNodeCurrentLevel = find(mStringNodeCurrentLevel);
    mNodeTitle = find(mStringNodeTitel);
}

void ProtagonistItemInfoGO::SetItemData(std::shared_ptr<Bundle> bundle) {
    HOTFIX_VOID(ProtagonistItemInfoGO, SetItemData, 0, bundle);
    // The keys and types are those ProtagonistAttributeItemGO::OnPressBtnInfo writes. A null
    // bundle clears both stored values, and the missing item then ends the call before a text, the
    // height or the position changes.
    mItem = bundle ? bundle->GetValue<std::shared_ptr<ProtagonistAttributeItem>>("ProtagonistAttributeItem") : nullptr;
    mRectTransform = engine::Ref<engine::RectTransform>(bundle ? bundle->GetValue<engine::RectTransform*>("RectTransform") : nullptr);
    if (!mItem) {
        Log::LogError("@@@SetItemData ERR: ITEM IS NULL");
        return;
    }
    Global::SetItemText(mTextLevel.get(), std::to_string(mItem->GetLevel()));
    Global::SetItemText(mTextTitle.get(), mItem->GetStringName());
    Global::SetItemText(mTextDescription.get(), mItem->GetStringDescription());
    Global::SetItemText(mTextCurrentLevel.get(), mItem->GetStringCurrentLevel());
    // At the top level the old next-level text may stay, because SetItemHeight hides the node for
    // that same condition.
    if (!mItem->IsCurrentLevelMax()) Global::SetItemText(mTextNextLevel.get(), mItem->GetStringNextLevel());
    // Runs after the texts are written, since the description's own rect is part of the measured
    // height.
    SetItemHeight();
    SetPosition();
}

void ProtagonistItemInfoGO::SetItemHeight() {
    HOTFIX_VOID(ProtagonistItemInfoGO, SetItemHeight, 0);
    engine::RectTransform* own = engine::IsAlive(gameObject()) ? dynamic_cast<engine::RectTransform*>(gameObject()->transform()) : nullptr;
    if (own == nullptr) {
        Log::LogError("@@@SetItemHeight err ! RectTransform is null");
        return;
    }
    // Adds up the heights of the parts shown. With 40 for the title, 60 for the description and 30
    // for each level node, the panel is 160 high, or 130 at the top level, where the next-level
    // node is left out.
    float h = 0;
    if (engine::RectTransform* title = ProtagonistItemInfoRectOf(mNodeTitle)) h = title->sizeDelta().y;
    if (engine::RectTransform* description = ProtagonistItemInfoRectOf(mTextDescription)) h += description->sizeDelta().y;
    if (engine::RectTransform* current = ProtagonistItemInfoRectOf(mNodeCurrentLevel)) h += current->sizeDelta().y;
    // Without an item the next-level node is hidden too, as there is no next level to describe.
    if (!mItem || mItem->IsCurrentLevelMax()) {
        Global::ShowItem(mNodeNextLevel.get(), false);
    } else if (mNodeNextLevel) {
        // Shown again explicitly, because the same panel may have hidden it for an earlier item at
        // its top level.
        Global::ShowItem(mNodeNextLevel.get(), true);
        if (engine::RectTransform* next = ProtagonistItemInfoRectOf(mNodeNextLevel)) h += next->sizeDelta().y;
    }
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

void ProtagonistItemInfoGO::SetPosition() {
    HOTFIX_VOID(ProtagonistItemInfoGO, SetPosition, 0);
    // The reference is tested here as well as in the sender, since the bundle may carry a null
    // rect.
    if (mRectTransform) Global::SetItemPosition(gameObject(), mRectTransform->position());
}

}  // namespace client
