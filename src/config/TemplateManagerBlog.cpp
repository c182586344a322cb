// TemplateManager, blog family: posts, comments, options, mail.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/BlogTables.h"

void TemplateManager::OnLoadBlog(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::WEIBO_ARRAY>(mDicWEIBO, obj, Repeat::Replace, "OnLoadBlog", pathName);
}

void TemplateManager::OnLoadBlogComment(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::COMMENT_ARRAY>(mDicCOMMENT, obj, Repeat::Replace, "OnLoadBlogComment", pathName);
}

void TemplateManager::OnLoadBlogOption(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHOOSE_ARRAY>(mDicCHOOSE, obj, Repeat::Replace, "OnLoadBlogOption", pathName);
}

void TemplateManager::OnLoadMailArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::MAIL_ARRAY>(mDicMAIL, obj, Repeat::Replace, "OnLoadMailArray", pathName);
}
