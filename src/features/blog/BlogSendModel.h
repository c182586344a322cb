#pragma once
// The post composer's state: the ready-written post the player picked, and the composer's list
// events relayed from its binding to the dialog. The server's reply to a post lands here.
#include <cstdint>
#include <memory>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBWeiBoPostACK;
}

namespace client {

class BlogItem;

enum class BlogSendModelType : int32_t {
    None = 0,
    OnCircleListCellCallbackText = 1,
    OnCircleListCellCallbackImage = 2,
    OnScrollRectonValueChangedcellRefreshCallback = 3,
    OnChooseSendItem = 4,
};

class BlogSendModel : public IModel {
public:
    // "Your post earned {0} popularity".
    static constexpr uint32_t kPopularityText = 392;

    BlogSendModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(BlogSendModel);

    std::shared_ptr<BlogItem> GetChooseSendItem();
    void OnChooseSendItem(std::shared_ptr<BlogItem> item);
    void ClearChooseSendItem();
    void OnPBBlogPostACK(std::shared_ptr<tvrprotocol::PBWeiBoPostACK> ack);

    std::shared_ptr<BlogItem> mBlogSendChooseItem;
};

}  // namespace client
