#pragma once
// "uiweibo_commentnode": the options of a post's comment, one entry each, the chosen ones marked.
// Picking one posts it (an option chosen before asks first); the server's confirmation (model
// code 2) closes the dialog, as does a tap on the background.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class BlogItem;
class BlogOptionItem;

class BlogCommentView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uiweibo_commentnode";
    // "Choose it again?"
    static constexpr uint32_t kChooseAgainText = 437;

    BlogCommentView();

    void Init(std::any param) override;
    void BlogRefresh(int32_t type);
    void OnClickBtnCommentBG(engine::GameObject* go);
    void RefreshAll();
    void RefreshCommentOptionItemGO(engine::GameObject* entry, std::shared_ptr<BlogOptionItem> item);
    void OnClickBtnCommentOption(engine::GameObject* entry, uint32_t optionId, std::shared_ptr<BlogItem> blogItem);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(BlogCommentView);

    std::string BgName = "Bg";
    std::string CommentNodeLayoutName = "CommentNodeLayout";
    std::string TextName = "Text";
    std::string ImageLovedName = "Image_Loved";
    engine::GameObject* Bg = nullptr;
    engine::GameObject* CommentNodeLayout = nullptr;
    std::shared_ptr<BlogItem> mBlogItem;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace client
