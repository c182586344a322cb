/*
 * Fills one server row from a node: SetServerNode keeps the id that ServerID later answers, and
 * sets the badges, label and selection mark from the same node.
 */
#include "config/launch/UIServerItem.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

UIServerItem::UIServerItem() { HOTFIX_CTOR(UIServerItem, 0); }

void UIServerItem::SetServerNode(const std::shared_ptr<ServerNode>& data) {
    HOTFIX_VOID(UIServerItem, SetServerNode, 0, data);
    if (!data) return;
    mServerID = data->mServerID;
    // Each badge gets its own comparison, so refilling a row also turns off the badge of its
    // previous server.
    ClientExtensions::ExSetActive(m_StateNone.get(), data->mState == EServerState::None);
    ClientExtensions::ExSetActive(m_StateRecommend.get(), data->mState == EServerState::Recommend);
    ClientExtensions::ExSetActive(m_StateNew.get(), data->mState == EServerState::New);
    ClientExtensions::ExSetActive(m_StateHot.get(), data->mState == EServerState::Hot);
    ClientExtensions::ExSetText(m_TextServerName.get(), data->mServerName);
    std::optional<int32_t> selected = sSelectServerIDHook();
    // An empty answer turns the mark off before the optional is read.
    ClientExtensions::ExSetActive(m_SelectedMark.get(), selected && *selected == data->mServerID);
}

int32_t UIServerItem::ServerID() {
    HOTFIX_FN(UIServerItem, get_ServerID, 0);
    return mServerID;
}

}  // namespace client
