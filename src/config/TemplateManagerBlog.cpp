// TemplateManager, blog family: posts, comments, options, mail.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/BlogTables.h"

// Loads the post, comment, option and mail tables into one index each and looks rows up by id. The
// handlers share the same path through StoreById with Repeat::Replace, and the getters read the
// same indexes, so they depend on the matching handler having run.
void TemplateManager::OnLoadBlog(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::WEIBO_ARRAY>(mDicBlog, obj, Repeat::Replace, "OnLoadBlog", pathName);
}

void TemplateManager::OnLoadBlogComment(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::COMMENT_ARRAY>(mDicBlogComment, obj, Repeat::Replace, "OnLoadBlogComment", pathName);
}

void TemplateManager::OnLoadBlogOption(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CHOOSE_ARRAY>(mDicBlogOption, obj, Repeat::Replace, "OnLoadBlogOption", pathName);
}

void TemplateManager::OnLoadMailArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    // Mail tests the record before storing, so one that AsTable turns down leaves an error line
    // and mDictMailBox untouched. The other handlers here pass the record straight to StoreById.
    if (!AsTable<tvrtemplate::MAIL_ARRAY>(obj)) {
        client::Log::LogError("$$$ TemplateManager:OnLoadMail Data error, obj is null!");
        return;
    }
    StoreById<tvrtemplate::MAIL_ARRAY>(mDictMailBox, obj, Repeat::Replace, "OnLoadMailArray", pathName);
}

tvrtemplate::WEIBO* TemplateManager::GetBlogByID(uint32_t id) { return Get(mDicBlog, id); }

tvrtemplate::COMMENT* TemplateManager::GetBlogCommentByID(uint32_t id) { return Get(mDicBlogComment, id); }

tvrtemplate::CHOOSE* TemplateManager::GetBlogOptionByID(uint32_t id) { return Get(mDicBlogOption, id); }

tvrtemplate::MAIL* TemplateManager::GetMailById(uint32_t ID) { return Find(mDictMailBox, ID); }
