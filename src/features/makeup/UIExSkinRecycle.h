#pragma once
// "UIExSkin_Recycle": tells the player that make-up values were converted into other rewards
// and lists those rewards. Opened by the server's PBMakeUpRecycleNOTIFY (Show); the collect
// button closes it.
#include <any>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBMakeUpRecycleNOTIFY;
struct PBItemDis;
}  // namespace tvrprotocol

namespace client {

class UIExSkinRecycle : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UIExSkin_Recycle";
    static constexpr uint32_t kRecycledText = 441;

    UIExSkinRecycle();
    // Opens the dialog for a notice with at least one item; anything else opens nothing.
    static void Show(const std::shared_ptr<tvrprotocol::PBMakeUpRecycleNOTIFY>& notify);
    // A made-up notice for the developer console: `length` items of category 74 (ids 1 to 90,
    // counts 1 to 999, drawn uniformly), then `length` make-up ids (1 to 102); no items for a
    // length of 0 or less, so Show opens nothing.
    static std::shared_ptr<tvrprotocol::PBMakeUpRecycleNOTIFY> MadeUpNotify(int32_t length);
    // Show of MadeUpNotify(length).
    static void ShowMadeUp(int32_t length);
    // Takes a shared PBMakeUpRecycleNOTIFY; anything else shows nothing.
    void Init(std::any param) override;
    // Text 441, formatted with the first converted value's name when there is one.
    void SetTitleDesc(const std::shared_ptr<tvrprotocol::PBMakeUpRecycleNOTIFY>& notify);
    // One cell per item whose category is not 0.
    void SetData(const std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>* items);
    void ClearItemData();
    engine::GameObject* CreateGobj();
    // Grows the panel by rows of cells and scrolls only past twelve.
    void SwitchTransform(int32_t count);
    void OnButtonClick(engine::GameObject* go);
    std::vector<engine::GameObject*> GetItemCells();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(UIExSkinRecycle);

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> m_BtnConfirm, m_GobjTips, m_GobjItemNode, rewardNode, content, individualNode;
    std::vector<engine::Ref<engine::GameObject>> m_ItemNodes;
};

}  // namespace client
