#pragma once
// "UICafe_Recycle": the decorations the server recycled, named once each, and the items given
// back for them (each decoration's ORNAMENT return items times its count). Opened by the global
// push of PBCafeOrnamentRecycleNOTIFY; it sends nothing, and the mask or collect closes it.
#include <any>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBCafeOrnamentRecycleNOTIFY;
struct PBItem;
}  // namespace tvrprotocol

namespace client {

class UICoffeeBuildRecycle : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_Recycle";
    static constexpr const char* image_mask = "image_mask";
    static constexpr const char* RewardNode = "RewardNode";
    static constexpr const char* ItemNodeName = "ItemNode";
    static constexpr const char* Button_Collect = "Button_Collect";
    static constexpr const char* CommonText = "CommonText";
    static constexpr uint32_t kRecycledText = 441;

    UICoffeeBuildRecycle();
    // Takes a shared PBCafeOrnamentRecycleNOTIFY; anything else counts as no decoration.
    void Init(std::any param) override;
    void SetData(const std::shared_ptr<tvrprotocol::PBCafeOrnamentRecycleNOTIFY>& protocol);
    void ClearRewardObject();
    void OnButtonClick(engine::GameObject* go);
    std::vector<engine::GameObject*> GetRewardCells();
    // The rewards the cells show, in their order.
    const std::vector<std::shared_ptr<tvrprotocol::PBItem>>& GetRewardItems();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(UICoffeeBuildRecycle);

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> imageMask, rewardNode, rewardItemNode, buttonCollect, commonText;
    std::vector<engine::Ref<engine::GameObject>> rewardItemNodeList;
    std::vector<std::shared_ptr<tvrprotocol::PBItem>> rewardItems;
};

}  // namespace client
