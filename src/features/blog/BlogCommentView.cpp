/*
 * Lists a post's comment options in a dialog and sends the one the player picks. Init takes the
 * post from the bundle and RefreshAll builds one entry per option, each with a click handler that
 * holds the option id and the post. A click leads to OnClickBtnCommentOption, which sends the
 * request at once or after a question. The answer returns through the BlogModel delegate that
 * OnEnable adds and OnDisable removes, and BlogRefresh then closes the dialog.
 */
#include "features/blog/BlogCommentView.h"

#include <vector>

#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogModel.h"
#include "features/blog/BlogMsgProxy.h"
#include "features/blog/BlogOptionItem.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

// The BaseProxy_ methods run UIDialog's own versions of the methods this class overrides; the
// names listed here must match the header.
HOTFIX_EXPOSE(BlogCommentView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

BlogCommentView::BlogCommentView() { HOTFIX_CTOR(BlogCommentView, 0); }

void BlogCommentView::Awake() {
    HOTFIX_VOID(BlogCommentView, Awake, 0);
    UIDialog::Awake();
    Bg = GetItem(BgName);
    CommentNodeLayout = GetItem(CommentNodeLayoutName);
}

void BlogCommentView::OnEnable() {
    HOTFIX_VOID(BlogCommentView, OnEnable, 0);
    UIDialog::OnEnable();
    // GetGUID is the key that OnDisable uses to remove this delegate again. The lambda holds a
    // bare this, so it must not outlive the view. A type value that is not an int32_t gives a null
    // pointer from any_cast and is ignored.
    ModelManager::GetRequired<BlogModel>()->AddDelegate(GetGUID(), [this](const std::any& ty, const std::any&) {
        if (const auto* v = std::any_cast<int32_t>(&ty)) BlogRefresh(*v);
    });
}

void BlogCommentView::OnDisable() {
    HOTFIX_VOID(BlogCommentView, OnDisable, 0);
    ModelManager::GetRequired<BlogModel>()->RemoveDelegate(GetGUID());
    UIDialog::OnDisable();
}

void BlogCommentView::Init(std::any param) {
    HOTFIX_VOID(BlogCommentView, Init, 0, param);
    UIDialog::Init(param);
    // Cleared before the checks, so that a failed Init leaves no earlier post behind; RefreshAll
    // stops on null.
    mBlogItem = nullptr;
    // The pointer form of any_cast returns null on a wrong type instead of throwing, so the test
    // below covers both a wrong type and an empty pointer.
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!bundle || !*bundle) {
        Log::LogError("@@@RefreshCommentOptionList err: (bundle == null)");
        return;
    }
    mBlogItem = (*bundle)->GetValue<std::shared_ptr<BlogItem>>("BlogItem");
    if (!mBlogItem) {
        Log::LogError("@@@RefreshCommentOptionList err: (blogItem == null)");
        return;
    }
    if (Bg) RegisterButtonClick(Bg, DelegateUtils::GameObjectDelegate::Method(this, &BlogCommentView::OnClickBtnCommentBG));
    RefreshAll();
}

void BlogCommentView::BlogRefresh(int32_t type) {
    HOTFIX_VOID(BlogCommentView, BlogRefresh, 0, type);
    if (type == static_cast<int32_t>(BlogUpdateType::OnPBBlogCommentPostACK)) OnClickBtnCommentBG(nullptr);
}

void BlogCommentView::OnClickBtnCommentBG(engine::GameObject* go) {
    HOTFIX_VOID(BlogCommentView, OnClickBtnCommentBG, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void BlogCommentView::RefreshAll() {
    HOTFIX_VOID(BlogCommentView, RefreshAll, 0);
    if (!mBlogItem || !CommentNodeLayout) return;
    const std::vector<std::shared_ptr<BlogOptionItem>> options = mBlogItem->GetBlogOptionList();
    const auto count = static_cast<int32_t>(options.size());
    const std::vector<engine::GameObject*> entries = CreateDefaultListItems(CommentNodeLayout, count, count, 1, false);
    // The entries may outnumber the options: with 3 options and 4 entries the last gets nullptr,
    // which RefreshCommentOptionItemGO logs and skips.
    for (size_t i = 0; i < entries.size(); ++i) RefreshCommentOptionItemGO(entries[i], i < options.size() ? options[i] : nullptr);
}

void BlogCommentView::RefreshCommentOptionItemGO(engine::GameObject* entry, std::shared_ptr<BlogOptionItem> item) {
    HOTFIX_VOID(BlogCommentView, RefreshCommentOptionItemGO, 0, entry, item);
    if (!item) {
        Log::LogError("@@@RefreshCommentOptionItemGO err: BlogOptionItem item is null");
        return;
    }
    if (!entry || !entry->transform()) {
        Log::LogError("@@@BlogItemGO err ! transform is null");
        return;
    }
    SetItemText(GetItem(entry, TextName), item->GetBlogOptionTitle());
    if (engine::GameObject* loved = GetItem(entry, ImageLovedName)) loved->SetActive(item->IsBlogOptionDone());
    const uint32_t optionId = item->GetBlogOptionID();
    // The handler keeps its own reference to the post, so a click acts on the post this entry was
    // built for even if mBlogItem has changed since.
    std::shared_ptr<BlogItem> post = mBlogItem;
    RegisterButtonClick(entry, DelegateUtils::GameObjectDelegate([this, optionId, post](engine::GameObject* go) {
                            OnClickBtnCommentOption(go, optionId, post);
                        }));
}

void BlogCommentView::OnClickBtnCommentOption(engine::GameObject* entry, uint32_t optionId, std::shared_ptr<BlogItem> blogItem) {
    HOTFIX_VOID(BlogCommentView, OnClickBtnCommentOption, 0, entry, optionId, blogItem);
    if (!blogItem) return;
    const auto blogId = static_cast<uint32_t>(blogItem->GetBlogID());
    // Asked of the post at click time, not taken from the mark drawn earlier, so a choice made in
    // between counts.
    if (!blogItem->IsOptionDone(optionId)) {
        MsgProxyManager::GetRequired<BlogMsgProxy>()->SendBlogCommentPostREQ(blogId, optionId);
        return;
    }
    // The callback copies the two ids and does not capture this, so it does not depend on the
    // dialog still being there when the player answers. A "no" sends nothing.
    MsgBoxView::Show(kChooseAgainText, DelegateUtils::BoolDelegate([blogId, optionId](bool yes) {
                         if (yes) MsgProxyManager::GetRequired<BlogMsgProxy>()->SendBlogCommentPostREQ(blogId, optionId);
                     }),
                     true, "", "");
}

}  // namespace client
