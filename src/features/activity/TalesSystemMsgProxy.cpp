/*
 * Sends the two claim requests of the tales book and passes three kinds of server message to the
 * tales model. Register ties the three message names to one static handler, which tells the
 * messages apart by runtime type and calls the matching model method. No state is kept between a
 * request and its reply.
 */
#include "features/activity/TalesSystemMsgProxy.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/activity/TalesSystemModel.h"
#include "protocol/messages/ActivityMessages.h"

namespace client {

TalesSystemMsgProxy::TalesSystemMsgProxy() { HOTFIX_CTOR(TalesSystemMsgProxy, 0); }

void TalesSystemMsgProxy::Register() {
    HOTFIX_VOID(TalesSystemMsgProxy, Register, 0);
    // Each name registered here needs a matching cast in OnReceiveACK; a message without one would
    // arrive and be ignored.
    AddMsgCallBack("PBTBookInfoACK", &TalesSystemMsgProxy::OnReceiveACK);
    AddMsgCallBack("PBTRewardGetACK", &TalesSystemMsgProxy::OnReceiveACK);
    AddMsgCallBack("PBTBookRewardACK", &TalesSystemMsgProxy::OnReceiveACK);
}

void TalesSystemMsgProxy::SendTaskRewardGet(uint32_t tbook_id, uint32_t tales_id) {
    HOTFIX_VOID(TalesSystemMsgProxy, SendTaskRewardGet, 0, tbook_id, tales_id);
    auto req = std::make_shared<tvrprotocol::PBTRewardGetREQ>();
    req->tbook_id = tbook_id;
    req->tales_id = tales_id;
    SendProtocol(req);
}

// One of x and y is 0 in the positions the view sends: (3, 0) claims the reward of row 3, (0, 3)
// that of column 3.
void TalesSystemMsgProxy::SendBoxRewardGet(uint32_t tbook_id, uint32_t x, uint32_t y) {
    HOTFIX_VOID(TalesSystemMsgProxy, SendBoxRewardGet, 0, tbook_id, x, y);
    auto req = std::make_shared<tvrprotocol::PBTBookRewardREQ>();
    req->tbook_id = tbook_id;
    req->x = x;
    req->y = y;
    SendProtocol(req);
}

float TalesSystemMsgProxy::OnReceiveACK(const std::shared_ptr<tvrprotocol::Message>& msg, bool delayed, const std::any& param) {
    HOTFIX_STATIC_FN(TalesSystemMsgProxy, OnReceiveACK, 0, msg, delayed, param);
    if (!msg) return 0;
    if (auto book = std::dynamic_pointer_cast<tvrprotocol::PBTBookInfoACK>(msg))
        ModelManager::GetRequired<TalesSystemModel>()->PBTBookInfoACKFunc(book);
    else if (auto task = std::dynamic_pointer_cast<tvrprotocol::PBTRewardGetACK>(msg))
        ModelManager::GetRequired<TalesSystemModel>()->PBTRewardGetACKFunc(task);
    else if (auto box = std::dynamic_pointer_cast<tvrprotocol::PBTBookRewardACK>(msg))
        ModelManager::GetRequired<TalesSystemModel>()->PBTBookRewardACKFunc(box);
    return 0;
}

HOTFIX_EXPOSE(TalesSystemMsgProxy, SendTaskRewardGet, SendBoxRewardGet);

}  // namespace client
