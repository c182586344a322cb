#pragma once
// The item-picture box "UIMsgBox_ItemImage": an item icon with a question; the yes and no buttons
// close and answer true or false, the mask closes with no answer. Callers open the view
// themselves with a ParamData record.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class ItemNode;

class MsgBoxItemImage : public UIDialog {
public:
    struct ParamData {
        std::shared_ptr<tvrprotocol::PBItem> mCardData;
        uint32_t contentId = 0;  // text id of the question; 0 keeps the template's
        DelegateUtils::BoolDelegate callback;
    };

    static constexpr const char* VIEW_NAME = "UIMsgBox_ItemImage";

    MsgBoxItemImage();

    void Init(std::any param) override;
    void OnButtonResultCallBack(bool success);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Start() { UIDialog::Start(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(MsgBoxItemImage);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClickYes(engine::GameObject* go);
    void OnClickNo(engine::GameObject* go);
    void OnClickMask(engine::GameObject* go);

    std::shared_ptr<ParamData> mData;
    engine::Ref<ItemNode> rootNode;
    engine::Ref<engine::GameObject> buttonYes;
    engine::Ref<engine::GameObject> buttonNo;
    engine::Ref<engine::GameObject> mainText;
};

}  // namespace client
