#pragma once
// "UIItemPreview": the rewards that cannot be collected yet, as the reward popup's grid. Every
// entry is shown and counted, an empty list keeps the view open, and there is no callback.
#include <memory>
#include <vector>

#include "ui/dialogs/UICommonCollectionConfirm.h"

namespace client {

class UIItemPreview : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UIItemPreview";

    UIItemPreview();
    void Init(std::any param) override;
    void Close() override;

    void OnButtonClick(engine::GameObject* go);
    std::vector<engine::Ref<ItemNode>>& m_ItemNodes();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(UIItemPreview);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void SetPBItemDisList(const UICommonCollectionConfirm::PBItemDisList& list);
    void SetData(const UICommonCollectionConfirm::PBItemList& list);
    void SetDBItemDataBaseList(const UICommonCollectionConfirm::DBItemList& list);
    void ClearItemData();
    void SwitchTransform(int nodeCount);

    dialog_support::RewardGrid mGrid;
    engine::Ref<engine::GameObject> mTitle;
};

}  // namespace client
