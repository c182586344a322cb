/*
 * Holds the post picked in the composer and finishes the job when the server answers. Cells and
 * the dialog both read the pick from here, and a new pick is announced through the delegates. The
 * reply to a post opens the blog's main page, closes the composer, drops the pick and may show a
 * popularity bubble.
 */
#include "features/blog/BlogSendModel.h"

#include <string>

#include "core/Hotfix.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogText.h"
#include "features/blog/BlogTypes.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

HOTFIX_EXPOSE(BlogSendModel, BaseProxy_Reset);

BlogSendModel::BlogSendModel() { HOTFIX_CTOR(BlogSendModel, 0); }

void BlogSendModel::Reset() {
    HOTFIX_VOID(BlogSendModel, Reset, 0);
    IModel::Reset();
}

std::shared_ptr<BlogItem> BlogSendModel::GetChooseSendItem() {
    HOTFIX_FN(BlogSendModel, GetChooseSendItem, 0);
    return mBlogSendChooseItem;
}

void BlogSendModel::OnChooseSendItem(std::shared_ptr<BlogItem> item) {
    HOTFIX_VOID(BlogSendModel, OnChooseSendItem, 0, item);
    // Picking the same post again raises no event, so the dialog is not rebuilt for nothing. A
    // null item passes this test, clears the pick and does raise the event.
    if (mBlogSendChooseItem && item && mBlogSendChooseItem->GetBlogID() == item->GetBlogID()) return;
    mBlogSendChooseItem = item;
    InvokeDelegates(static_cast<int32_t>(BlogSendModelType::OnChooseSendItem), std::any());
}

// Raises no event, unlike OnChooseSendItem, so listeners are not redrawn.
void BlogSendModel::ClearChooseSendItem() {
    HOTFIX_VOID(BlogSendModel, ClearChooseSendItem, 0);
    mBlogSendChooseItem = nullptr;
}

void BlogSendModel::OnPBBlogPostACK(std::shared_ptr<tvrprotocol::PBWeiBoPostACK> ack) {
    HOTFIX_VOID(BlogSendModel, OnPBBlogPostACK, 0, ack);
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue<BlogPageType>("BlogPageType", BlogPageType::minePage);
    UIManager::GetInstance()->Show("uiweibo_mainpage", std::any(bundle));
    UIManager::GetInstance()->Close("uiblog_send");
    ClearChooseSendItem();
    if (ack && ack->addPopularity > 0) {
        std::string text = blog::Text(kPopularityText);
        const std::string value = std::to_string(ack->addPopularity);
        // The search resumes behind the inserted number. With 25 and "Your post earned {0}
        // popularity" the mark is found at 17, and the next search starts at 19.
        for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size())) text.replace(at, 3, value);
        BubbleTipsModel::Show(text, {});
    }
}

}  // namespace client
