/*
 * Answers the same questions (who, name, icon, text, time, shown or not) for three kinds of line
 * under a post, by switching on the type fixed at construction. The constructor looks up at most
 * one table row; what belongs to the post is asked of the owner on each call. For the player's
 * answer the text and the reply both go through the chosen option, and option number 0 means
 * nothing is chosen yet. A missing row or owner gives an empty string or a default id, so callers
 * need no check of their own.
 */
#include "features/blog/BlogCommentItem.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/BlogTables.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogModel.h"
#include "features/blog/BlogOptionItem.h"
#include "features/blog/BlogText.h"

namespace client {

// The meaning of id follows the type: a CHOOSE row for Options, a COMMENT row for Comment, not
// used for LikeReply. The option number matters for Options alone. A missing COMMENT row is not
// logged here; the getters test for it.
BlogCommentItem::BlogCommentItem(BlogItem* owner, BlogCommentType type, uint32_t id, uint32_t option)
    : mCommentType(type), mBlogItem(owner) {
    TemplateManager* tables = TemplateManager::GetInstance();
    switch (type) {
        case BlogCommentType::Options:
            mTemplateOption = tables->GetBlogOptionByID(id);
            // The number is kept only together with its row, so a nonzero mOptionNum implies that
            // mTemplateOption is set. The getters that test the number rely on this.
            if (mTemplateOption) mOptionNum = option;
            else Log::LogError("@@@BlogCommentItem err!! mTemplateOption is null by id" + std::to_string(id));
            break;
        case BlogCommentType::Comment:
            mTemplateComment = tables->GetBlogCommentByID(id);
            break;
        case BlogCommentType::LikeReply:
            break;
        default:
            Log::LogError("@@@BlogCommentItem err: type not defined");
            break;
    }
    HOTFIX_CTOR(BlogCommentItem, 0, owner, type, id, option);
}

BlogCommentType BlogCommentItem::GetCommentType() {
    HOTFIX_FN(BlogCommentItem, GetCommentType, 0);
    return mCommentType;
}

BlogItem* BlogCommentItem::GetOwnerBlog() {
    HOTFIX_FN(BlogCommentItem, GetOwnerBlog, 0);
    return mBlogItem;
}

std::vector<std::shared_ptr<BlogOptionItem>> BlogCommentItem::GetOptionList() {
    HOTFIX_FN(BlogCommentItem, GetOptionList, 0);
    std::vector<std::shared_ptr<BlogOptionItem>> out;
    if (!mTemplateOption) return out;
    // Options are numbered from 1, as 0 stands for no choice. Unreal ones are left out, so a list
    // index is not an option number: with 1 and 3 real, index 1 holds option 3. Each call builds
    // new items.
    for (uint32_t n = 1; n <= 4; ++n) {
        auto option = std::make_shared<BlogOptionItem>(mTemplateOption, n, mBlogItem);
        if (option->IsBlogOptionReal()) out.push_back(option);
    }
    return out;
}

// The pointer returned is never null, but before a choice the item is built with number 0, so test
// IsCommentChoose first when the text matters.
std::shared_ptr<BlogOptionItem> BlogCommentItem::GetChosenOptionItem() {
    HOTFIX_FN(BlogCommentItem, GetChosenOptionItem, 0);
    return std::make_shared<BlogOptionItem>(mTemplateOption, mOptionNum, mBlogItem);
}

uint32_t BlogCommentItem::GetCommentPeople() {
    HOTFIX_FN(BlogCommentItem, GetCommentPeople, 0);
    switch (mCommentType) {
        case BlogCommentType::Comment: return mTemplateComment ? mTemplateComment->people : 0;
        case BlogCommentType::Options: return blog::kPlayerPeopleId;
        // Without an owner the id falls back to the player, while the name and icon getters give
        // an empty string and 0.
        case BlogCommentType::LikeReply: return mBlogItem ? mBlogItem->GetBlogPeopleID() : blog::kPlayerPeopleId;
    }
    Log::LogError("@@@GetCommentPeople err: type not defined");
    return blog::kPlayerPeopleId;
}

std::string BlogCommentItem::GetCommentPeopleName() {
    HOTFIX_FN(BlogCommentItem, GetCommentPeopleName, 0);
    switch (mCommentType) {
        case BlogCommentType::Comment: {
            if (!mTemplateComment) return "";
            // The row is looked up first, so an unknown character is logged and gives an empty
            // name instead of being passed to the model.
            const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(mTemplateComment->people);
            if (!people) {
                Log::LogError("@@@GetCommentPeopleName err!!!peopleTemplate == null");
                return "";
            }
            return ModelManager::GetRequired<BlogModel>()->GetBlogPeopleNameByID(people->id);
        }
        case BlogCommentType::Options: return blog::RoleName();
        case BlogCommentType::LikeReply: return mBlogItem ? mBlogItem->GetBlogPeopleName() : std::string();
    }
    Log::LogError("@@@GetCommentPeopleName err: type not defined");
    return "";
}

uint32_t BlogCommentItem::GetCommentPeopleIcon() {
    HOTFIX_FN(BlogCommentItem, GetCommentPeopleIcon, 0);
    auto iconOf = [](uint32_t peopleId) -> uint32_t {
        const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(peopleId);
        if (!people) {
            Log::LogError("@@@GetCommentPeopleIcon err!!!peopleTemplate == null");
            return 0;
        }
        return people->icon;
    };
    switch (mCommentType) {
        case BlogCommentType::Comment: return mTemplateComment ? iconOf(mTemplateComment->people) : 0;
        case BlogCommentType::Options: return iconOf(blog::kPlayerPeopleId);
        case BlogCommentType::LikeReply: return mBlogItem ? mBlogItem->GetBlogPeopleIcon() : 0;
    }
    Log::LogError("@@@GetCommentPeopleIcon err: type not defined");
    return 0;
}

std::string BlogCommentItem::GetCommentContent() {
    HOTFIX_FN(BlogCommentItem, GetCommentContent, 0);
    switch (mCommentType) {
        case BlogCommentType::Comment: return mTemplateComment ? blog::Text(mTemplateComment->txt_contents) : std::string();
        case BlogCommentType::Options:
            // Tested before the option item is built. Past this point the constructor's rule
            // ensures that the CHOOSE row is there too.
            if (mOptionNum == 0) {
                Log::LogError("@@@GetCommentContent err: have not chosen");
                return "";
            }
            return GetChosenOptionItem()->GetBlogOptionItemText();
        case BlogCommentType::LikeReply: return mBlogItem ? mBlogItem->GetBlogLikeReply() : std::string();
    }
    Log::LogError("@@@GetCommentContent err: type not defined");
    return "";
}

// Each kind takes a different time of the same post. With the post sent at 100, answered at 200
// and liked at 300, a character's comment gives 100, the player's answer 200 and the reply to the
// like 300.
uint32_t BlogCommentItem::GetCommentTimestamp() {
    HOTFIX_FN(BlogCommentItem, GetCommentTimestamp, 0);
    if (!mBlogItem) return 0;
    switch (mCommentType) {
        case BlogCommentType::Comment: return mBlogItem->GetBlogTimestamp_Send();
        case BlogCommentType::Options: return mBlogItem->GetBlogTimestamp_Comment();
        case BlogCommentType::LikeReply: return mBlogItem->GetBlogTimestamp_Like();
    }
    Log::LogError("@@@GtCommentTimestamp err: type not defined");
    return 0;
}

// A character's comment waits for the post's refresh and the reply to a like for the like's own
// refresh, while the player's answer shows as soon as an option is chosen. An unknown type stays
// hidden.
bool BlogCommentItem::IsCommentShow() {
    HOTFIX_FN(BlogCommentItem, IsCommentShow, 0);
    if (!mBlogItem) return false;
    switch (mCommentType) {
        case BlogCommentType::Comment: return mBlogItem->IsBlogRefreshed();
        case BlogCommentType::Options: return mOptionNum != 0;
        case BlogCommentType::LikeReply: return mBlogItem->IsBlogRefreshed_Like();
    }
    return false;
}

bool BlogCommentItem::IsCommentChoose() {
    HOTFIX_FN(BlogCommentItem, IsCommentChoose, 0);
    return mCommentType == BlogCommentType::Options && mOptionNum != 0;
}

// Goes from the chosen option to its comment id and then to the table. Nothing is cached, so each
// reply getter repeats the lookup.
tvrtemplate::COMMENT* BlogCommentItem::ReplyRow() {
    HOTFIX_FN(BlogCommentItem, ReplyRow, 0);
    if (mCommentType != BlogCommentType::Options) return nullptr;
    return TemplateManager::GetInstance()->GetBlogCommentByID(GetChosenOptionItem()->GetBlogOptionItemCommentID());
}

bool BlogCommentItem::IsCommentHaveReply() {
    HOTFIX_FN(BlogCommentItem, IsCommentHaveReply, 0);
    // Ask this before the reply getters, which log an error when an answer has no reply row.
    return mCommentType == BlogCommentType::Options && ReplyRow() != nullptr;
}

bool BlogCommentItem::IsCommentLikeReply() {
    HOTFIX_FN(BlogCommentItem, IsCommentLikeReply, 0);
    return mCommentType == BlogCommentType::LikeReply;
}

std::string BlogCommentItem::GetCommentReplyName() {
    HOTFIX_FN(BlogCommentItem, GetCommentReplyName, 0);
    if (mCommentType != BlogCommentType::Options) return "";
    const tvrtemplate::COMMENT* reply = ReplyRow();
    if (!reply) {
        Log::LogError("@@@GetCommentReplyName err");
        return "";
    }
    const tvrtemplate::PEOPLE* people = TemplateManager::GetInstance()->GetPeople(reply->people);
    if (!people) {
        Log::LogError("@@@GetCommentReplyName err!!!peopleTemplate == null");
        return "";
    }
    return ModelManager::GetRequired<BlogModel>()->GetBlogPeopleNameByID(people->id);
}

std::string BlogCommentItem::GetCommentReplyContent() {
    HOTFIX_FN(BlogCommentItem, GetCommentReplyContent, 0);
    if (mCommentType != BlogCommentType::Options) return "";
    const tvrtemplate::COMMENT* reply = ReplyRow();
    if (!reply) {
        Log::LogError("@@@GetCommentReplyContent err");
        return "";
    }
    return blog::Text(reply->txt_contents);
}

std::string BlogCommentItem::GetCommentReplyContentWithName() {
    HOTFIX_FN(BlogCommentItem, GetCommentReplyContentWithName, 0);
    if (mCommentType != BlogCommentType::Options) return "";
    // Without a reply row both getters log, and the result still holds the colon with an empty
    // name and body.
    return blog::Name(GetCommentReplyName() + blog::kColon) + blog::Body(GetCommentReplyContent());
}

std::string BlogCommentItem::GetCommentContentWithName() {
    // The name is the player's role name for every type, unlike GetCommentPeopleName.
    HOTFIX_FN(BlogCommentItem, GetCommentContentWithName, 0);
    return blog::Name("@" + blog::RoleName() + blog::kColon) + blog::Body(GetCommentContent());
}

void BlogCommentItem::SetNodeHeight(float height) {
    HOTFIX_VOID(BlogCommentItem, SetNodeHeight, 0, height);
    // Written by BlogCommentItemGO::SetHeight once the line is laid out; until then GetNodeHeight
    // gives the default of 400.
    mNodeHeight = height;
}

float BlogCommentItem::GetNodeHeight() {
    HOTFIX_FN(BlogCommentItem, GetNodeHeight, 0);
    return mNodeHeight;
}

}  // namespace client
