/*
 * Shows an item with a yes or no question and reports the choice. Awake collects the controls and
 * makes sure the root node has an ItemNode, Start wires the clicks, and Init moves the record from
 * mInitParam into mData and displays it. The yes and no handlers close the view before calling
 * back.
 */
#include "ui/widgets/MsgBoxItemImage.h"

#include <any>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/MsgBoxSupport.h"

namespace client {

MsgBoxItemImage::MsgBoxItemImage() { HOTFIX_CTOR(MsgBoxItemImage, 0); }

void MsgBoxItemImage::Awake() {
    HOTFIX_VOID(MsgBoxItemImage, Awake, 0);
    UIDialog::Awake();
    if (engine::GameObject* node = GetItem("RootNode")) {
        // Reuses an ItemNode already on the object, so a second one is not added. If RootNode
        // itself is not found, rootNode stays unset and Init skips the item.
        ItemNode* item = node->GetComponent<ItemNode>();
        rootNode = item ? item : node->AddComponent<ItemNode>();
    }
    buttonYes = GetItem("ButtonYes");
    buttonNo = GetItem("ButtonNo");
    mainText = GetItem("MainText");
}

void MsgBoxItemImage::Start() {
    HOTFIX_VOID(MsgBoxItemImage, Start, 0);
    UIDialog::Start();
    // These two register by the objects found in Awake, so Awake has to come before Start; the
    // mask is looked up by name.
    RegisterButtonClick(buttonYes.get(), DelegateUtils::GameObjectDelegate::Method(this, &MsgBoxItemImage::OnClickYes));
    RegisterButtonClick(buttonNo.get(), DelegateUtils::GameObjectDelegate::Method(this, &MsgBoxItemImage::OnClickNo));
    RegisterButtonClick("image_mask", DelegateUtils::GameObjectDelegate::Method(this, &MsgBoxItemImage::OnClickMask));
}

void MsgBoxItemImage::Init(std::any param) {
    HOTFIX_VOID(MsgBoxItemImage, Init, 0, param);
    UIDialog::Init(param);
    auto* record = std::any_cast<std::shared_ptr<ParamData>>(&mInitParam);
    mData = record ? *record : nullptr;
    // Opening with no parameter is accepted quietly; a parameter of the wrong type, or a null
    // record, is logged. Either way the controls keep their present contents.
    if (!mData) {
        if (mInitParam.has_value()) Log::LogError("ParamData is null.");
        return;
    }
    if (rootNode) rootNode->SetPBItem(mData->mCardData);
    if (mData->contentId != 0) SetItemText(mainText.get(), msgbox::Localized(mData->contentId));
}

void MsgBoxItemImage::OnClickYes(engine::GameObject* go) {
    HOTFIX_VOID(MsgBoxItemImage, OnClickYes, 0, go);
    CloseViewInstance();
    OnButtonResultCallBack(true);
}

void MsgBoxItemImage::OnClickNo(engine::GameObject* go) {
    HOTFIX_VOID(MsgBoxItemImage, OnClickNo, 0, go);
    CloseViewInstance();
    OnButtonResultCallBack(false);
}

// Leaves the callback uncalled, so the caller hears neither true nor false.
void MsgBoxItemImage::OnClickMask(engine::GameObject* go) {
    HOTFIX_VOID(MsgBoxItemImage, OnClickMask, 0, go);
    CloseViewInstance();
}

void MsgBoxItemImage::OnButtonResultCallBack(bool success) {
    HOTFIX_VOID(MsgBoxItemImage, OnButtonResultCallBack, 0, success);
    if (!mData) {
        Log::LogError("ParamData is null.");
        return;
    }
    // A second owner for the duration of the call: the callback may lead to mData being reset
    // while it is still running.
    std::shared_ptr<ParamData> data = mData;
    Global::SafelyInvokeDoNotCheckMainThread(data->callback, success);
}

HOTFIX_EXPOSE(MsgBoxItemImage, BaseProxy_Awake, BaseProxy_Start, BaseProxy_Init, BaseProxy_Update);

}  // namespace client
