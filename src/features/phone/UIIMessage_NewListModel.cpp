/*
 * Adds no state of its own: Reset and the exposed BaseProxy_Reset both lead straight to
 * IModel::Reset.
 */
#include "features/phone/UIIMessage_NewListModel.h"

namespace client {

HOTFIX_EXPOSE(UIIMessage_NewListModel, BaseProxy_Reset);

UIIMessage_NewListModel::UIIMessage_NewListModel() { HOTFIX_CTOR(UIIMessage_NewListModel, 0); }

void UIIMessage_NewListModel::Reset() {
    HOTFIX_VOID(UIIMessage_NewListModel, Reset, 0);
    IModel::Reset();
}

}  // namespace client
