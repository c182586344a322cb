/*
 * Queues tips for the bubble view and names each by a guid. ShowContent adds a tip at the back and
 * opens or notifies the view, GetData hands out the oldest tip and removes it, and CloseContent
 * uses the guid to withdraw a tip or have it closed.
 */
#include "features/cafe/model/CommentBoxTipsModel.h"

#include "core/Hotfix.h"
#include "engine/base/Guid.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

CommentBoxTipsModel::CommentBoxTipsData::CommentBoxTipsData() : guid(engine::Guid::NewGuid()) {}

CommentBoxTipsModel::CommentBoxTipsModel() { HOTFIX_CTOR(CommentBoxTipsModel, 0); }

std::string CommentBoxTipsModel::ShowContent(std::shared_ptr<CommentBoxTipsData> data) {
    HOTFIX_FN(CommentBoxTipsModel, ShowContent, 0, data);
    if (!data) data = std::make_shared<CommentBoxTipsData>();
    // Queued before the view is told, so that the tip is already there for GetData when the view
    // reacts.
    m_List.push_back(data);
    UIManager* views = UIManager::GetInstance();
    // A view already in the UI queue gets an event and is not shown a second time.
    if (views->IsInQueue(kViewName))
        InvokeDelegates(SHOW_BUBBLE_TIPS);
    else
        views->Show(kViewName, {});
    return data->guid;
}

void CommentBoxTipsModel::CloseContent(const std::string& guid) {
    HOTFIX_VOID(CommentBoxTipsModel, CloseContent, 0, guid);
    for (auto it = m_List.begin(); it != m_List.end(); ++it) {
        // A tip still waiting is dropped without an event, since GetData has not handed it out.
        if (*it && (*it)->guid == guid) {
            m_List.erase(it);
            return;
        }
    }
    // Reached when the guid is not waiting, either because GetData took the tip or because the
    // guid is unknown; listeners must therefore match the guid themselves.
    InvokeDelegates(CLOSE_BUBBLE_TIPS, std::any(guid));
}

std::shared_ptr<CommentBoxTipsModel::CommentBoxTipsData> CommentBoxTipsModel::GetData() {
    HOTFIX_FN(CommentBoxTipsModel, GetData, 0);
    if (m_List.empty()) return nullptr;
    std::shared_ptr<CommentBoxTipsData> first = m_List.front();
    m_List.pop_front();
    return first;
}

int32_t CommentBoxTipsModel::GetMaxCount() {
    HOTFIX_FN(CommentBoxTipsModel, GetMaxCount, 0);
    return m_MaxCount;
}

std::string CommentBoxTipsModel::GetItemContent(uint32_t itemID) {
    HOTFIX_FN(CommentBoxTipsModel, GetItemContent, 0, itemID);
    return {};
}

int32_t CommentBoxTipsModel::GetPendingCount() {
    HOTFIX_FN(CommentBoxTipsModel, GetPendingCount, 0);
    return static_cast<int32_t>(m_List.size());
}

void CommentBoxTipsModel::Reset() { HOTFIX_VOID(CommentBoxTipsModel, Reset, 0); }

HOTFIX_EXPOSE(CommentBoxTipsModel, BaseProxy_Reset, m_MaxCount);

}  // namespace client
