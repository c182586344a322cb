#pragma once
// "uiblog_send": the player's ready-written posts not yet published, in a text tab and a picture
// tab; a tap picks one for the preview, Send publishes it (one request until the reply), Cancel
// drops the choice and closes.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class BlogItem;
class BlogSend_UIRoot;
class BlogSend_UI_GameObjects;
class BlogSendTextItemGO;
class BlogSendImageItemGO;

class BlogSendView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiblog_send";

    BlogSendView();
    ~BlogSendView() override;

    void Init(std::any param) override;
    void BlogSendModelRefresh(int32_t type, const std::any& param);
    void OnToggleText(bool isOn);
    void OnToggleImage(bool isOn);
    void OnButtonCancleCallBack(engine::GameObject* go);
    void OnButtonSendCallBack(engine::GameObject* go);
    void RefreshData();
    void RefreshShowUI();
    void RefreshContent();
    void RefreshToggle();
    void RefreshBlogListText();
    void RefreshBlogListImage();
    void ReRefreshList();
    void SetHeight();
    BlogSend_UI_GameObjects* Binding();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(BlogSendView);

    bool isInitData = false;
    std::unique_ptr<BlogSend_UIRoot> mBlogSend_UIRoot;
    std::shared_ptr<BlogItem> mBlogItem;
    std::vector<std::shared_ptr<BlogItem>> mListBlogText;
    std::vector<std::shared_ptr<BlogItem>> mListBlogImage;
    std::map<engine::GameObject*, BlogSendTextItemGO*> mDicTextItemGO;
    std::map<engine::GameObject*, BlogSendImageItemGO*> mDicImageItemGO;
    // A post request is out: Send waits for its reply.
    bool mPostPending = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillCell(int32_t type, const std::any& param);
};

}  // namespace client
