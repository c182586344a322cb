#pragma once
// The cost box "UIMsgBoxCost": a message, one cost icon and two buttons ("ButtonYes" answers
// true, "ButtonNo" false, each after closing). Callers write the amount into mYesStr.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"

namespace client {

class MsgBoxCostView : public UIDialog {
public:
    struct ParamData {
        std::string TextTitle;  // carried, shown by no box
        std::string TextContent;
        std::string mYesStr;
        std::string mNoStr;
        uint32_t CostItemType = 0;
        uint32_t CostItemID = 0;
        uint32_t CostItemCount = 0;
        DelegateUtils::BoolDelegate callback;
    };

    static constexpr const char* VIEW_NAME = "UIMsgBoxCost";

    MsgBoxCostView();

    // A zero item type or id: the warning "Err param, itemtype=…, itemid=…, itemcount=…", no box.
    static void Show(std::shared_ptr<ParamData> data);

    void Init(std::any param) override;
    void UpdateText();
    void OnButtonResultCallBack(bool success);
    // The icon asset looked up for the cost item (0 when its row is missing).
    int32_t costIconAsset();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(MsgBoxCostView);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClickYes(engine::GameObject* go);
    void OnClickNo(engine::GameObject* go);

    std::shared_ptr<ParamData> mData;
    engine::Ref<engine::GameObject> mCostIconGobj;
    int32_t mCostIconAsset = 0;
};

}  // namespace client
