/*
 * Opens the text thread of messageId when the dock item is tapped, then destroys the item and
 * marks the tip as used.
 */
#include "features/phone/IMessageDockTipData.h"

#include "config/TemplateManager.h"
#include "ui/framework/UIManager.h"

namespace client {

IMessageDockTipData::IMessageDockTipData(uint32_t id) : messageId(id) {
    HOTFIX_CTOR(IMessageDockTipData, 0, id);
}

void IMessageDockTipData::Set(engine::GameObject* item) {
    HOTFIX_VOID(IMessageDockTipData, Set, 0, item);
    obj = engine::Ref<engine::GameObject>(item);
}

void IMessageDockTipData::OnClickItem() {
    HOTFIX_VOID(IMessageDockTipData, OnClickItem, 0);
    if (TemplateManager::GetInstance()->GetMESSAGEById(messageId))
        UIManager::GetInstance()->Show("uiimessage_conversation", std::any(messageId));
    if (obj) engine::DestroyImmediate(obj.get());
    obj = {};
    // Set even when the id has no MESSAGE row and no view was opened, so a tapped tip counts as
    // finished in both cases.
    isFinish = true;
}

bool IMessageDockTipData::IsFinished() {
    HOTFIX_FN(IMessageDockTipData, IsFinished, 0);
    return isFinish;
}

HOTFIX_EXPOSE(IMessageDockTipData, messageId, isFinish, Set, OnClickItem, IsFinished);

}  // namespace client
