#pragma once
// The remarks of paying customers waiting to be shown as bubbles by the view "commentbox": a
// remark is filed under a key (its guid) so that its owner can close it; the model tells the view
// to show the next one (SHOW_BUBBLE_TIPS) or to close the shown ones of a key (CLOSE_BUBBLE_TIPS).
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "core/IModel.h"
#include "core/global/DelegateUtils.h"

namespace tvrprotocol {
struct PBCafeCustomerPayNotify;
}

namespace client {

class CommentBoxTipsModel : public IModel {
public:
    static constexpr int32_t SHOW_BUBBLE_TIPS = 100;
    static constexpr int32_t CLOSE_BUBBLE_TIPS = 101;
    static constexpr const char* kViewName = "commentbox";

    // One remark: a fresh guid, no payment record, 2.7 s, no callback.
    struct CommentBoxTipsData {
        CommentBoxTipsData();
        std::string guid;
        std::shared_ptr<tvrprotocol::PBCafeCustomerPayNotify> pBCafeCustomerPayNotify;
        float duration = 2.7f;
        DelegateUtils::VoidDelegate callback;
    };

    CommentBoxTipsModel();
    // Files the remark and has the view show it; the remark's guid comes back.
    std::string ShowContent(std::shared_ptr<CommentBoxTipsData> data);
    // Drops the first pending remark of the guid; when none is pending, the view closes the shown
    // bubbles of the guid.
    void CloseContent(const std::string& guid);
    // Takes out the oldest pending remark; none when there is none.
    std::shared_ptr<CommentBoxTipsData> GetData();
    int32_t GetMaxCount();
    std::string GetItemContent(uint32_t itemID);
    int32_t GetPendingCount();
    // Pending remarks and listeners stay.
    void Reset() override;

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(CommentBoxTipsModel);

private:
    int32_t m_MaxCount = 4;
    std::deque<std::shared_ptr<CommentBoxTipsData>> m_List;
};

}  // namespace client
