#pragma once
// The buy box "UIMsgBoxBuy": a message and two buttons, each labelled with its price. "ButtonRight"
// closes and answers true, "ButtonLeft" closes and answers false, the mask closes with no answer.
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class MsgBoxBuyView : public UIDialog {
public:
    struct ParamData {
        std::string TextTitle;  // carried, shown by no box
        std::string TextContent;
        std::string mYesStr;
        std::string mNoStr;
        std::shared_ptr<tvrprotocol::PBItem> mYesCost;
        std::shared_ptr<tvrprotocol::PBItem> mNoCost;
        DelegateUtils::BoolDelegate callback;
    };

    static constexpr const char* VIEW_NAME = "UIMsgBoxBuy";

    MsgBoxBuyView();

    // Both costs are required; without them the warning "Err param" and no box.
    static void Show(std::shared_ptr<ParamData> data);

    void Init(std::any param) override;
    void UpdateText();
    void OnButtonResultCallBack(bool success);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(MsgBoxBuyView);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClickRight(engine::GameObject* go);
    void OnClickLeft(engine::GameObject* go);
    void OnClickMask(engine::GameObject* go);

    std::shared_ptr<ParamData> mData;
    engine::Ref<engine::GameObject> mCostIconGobjRight;
    engine::Ref<engine::GameObject> mCostIconGobjLeft;
};

}  // namespace client
