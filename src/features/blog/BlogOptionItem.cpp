/*
 * Reads one numbered option out of a post's CHOOSE row, where the options sit side by side in
 * columns ending in 1 to 4. The constructor keeps the row only for a number in that range, and the
 * number getters go through ReadField, which joins a prefix and the number into a column name. A
 * failed read logs an error and yields 0, so 0 reaches callers as "no such value". Whether the
 * option was already picked is asked of the BlogItem, not the row.
 */
#include "features/blog/BlogOptionItem.h"

#include <algorithm>

#include "config/tables/ColumnLookup.h"
#include "config/tables/rows/BlogTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "features/blog/BlogItem.h"
#include "features/blog/BlogText.h"

namespace client {

namespace {
const char* const kOutOfRange = "@@@GetOptionItem err: Option not in 1---4";
const char* const kNoRow = "@@@GetOptionItem err: templateOption is null";
bool InRange(uint32_t n) { return n >= 1 && n <= 4; }
}  // namespace

BlogOptionItem::BlogOptionItem(tvrtemplate::CHOOSE* templateOption_, uint32_t id_, BlogItem* blogItem_)
    : id(id_), blogItem(blogItem_) {
    // With a number outside 1 to 4 the row is dropped, so a non-null templateOption also proves
    // that the number is in range.
    if (InRange(id_)) {
        templateOption = templateOption_;
        if (!templateOption) Log::LogError(kNoRow);
    } else {
        Log::LogError(kOutOfRange);
    }
    HOTFIX_CTOR(BlogOptionItem, 0, templateOption_, id_, blogItem_);
}

bool BlogOptionItem::ReadField(const std::string& prefix, const std::string& method, uint32_t& value) {
    HOTFIX_FN(BlogOptionItem, ReadField, 0, prefix, method, value);
    // Cleared before any check, so a caller that ignores the result still gets 0 and not an old
    // value.
    value = 0;
    if (!InRange(id)) {
        Log::LogError(kOutOfRange);
        return false;
    }
    if (!templateOption) {
        Log::LogError(kNoRow);
        return false;
    }
    // For option 2 the prefix "txt_option_" gives the column "txt_option_2".
    const uint32_t* field = tvrtemplate::FindColumnAs<uint32_t>(*templateOption, prefix + std::to_string(id));
    if (!field) {
        Log::LogError("BlogOptionItem err!" + method + "() can not find template item");
        return false;
    }
    value = *field;
    return true;
}

uint32_t BlogOptionItem::GetBlogOptionItemTextID() {
    HOTFIX_FN(BlogOptionItem, GetBlogOptionItemTextID, 0);
    uint32_t v = 0;
    ReadField("txt_option_", "GetBlogOptionItemTextID", v);
    return v;
}

uint32_t BlogOptionItem::GetBlogOptionItemTextTitleID() {
    HOTFIX_FN(BlogOptionItem, GetBlogOptionItemTextTitleID, 0);
    uint32_t v = 0;
    ReadField("txt_option_general_", "GetBlogOptionItemTextTitleID", v);
    return v;
}

uint32_t BlogOptionItem::GetBlogOptionItemLoveNum() {
    HOTFIX_FN(BlogOptionItem, GetBlogOptionItemLoveNum, 0);
    uint32_t v = 0;
    ReadField("option_love_", "GetBlogOptionItemLoveNum", v);
    return v;
}

uint32_t BlogOptionItem::GetBlogOptionItemCommentID() {
    HOTFIX_FN(BlogOptionItem, GetBlogOptionItemCommentID, 0);
    uint32_t v = 0;
    ReadField("option_event_", "GetBlogOptionItemCommentID", v);
    return v;
}

std::string BlogOptionItem::GetBlogOptionItemText() {
    HOTFIX_FN(BlogOptionItem, GetBlogOptionItemText, 0);
    return blog::Text(GetBlogOptionItemTextID());
}

std::string BlogOptionItem::GetBlogOptionTitle() {
    HOTFIX_FN(BlogOptionItem, GetBlogOptionTitle, 0);
    return blog::Text(GetBlogOptionItemTextTitleID());
}

// An option counts only when its text, love number and comment id are all non-zero; a failed read
// gives 0 and so makes it false as well.
bool BlogOptionItem::IsBlogOptionReal() {
    HOTFIX_FN(BlogOptionItem, IsBlogOptionReal, 0);
    return GetBlogOptionItemTextID() != 0 && GetBlogOptionItemLoveNum() != 0 && GetBlogOptionItemCommentID() != 0;
}

uint32_t BlogOptionItem::GetBlogOptionID() {
    HOTFIX_FN(BlogOptionItem, GetBlogOptionID, 0);
    return id;
}

bool BlogOptionItem::IsBlogOptionDone() {
    HOTFIX_FN(BlogOptionItem, IsBlogOptionDone, 0);
    if (!blogItem) return false;
    // Null stands for a missing row and for a number outside 1 to 4 alike, so this one test covers
    // both.
    if (!templateOption) {
        Log::LogError(kOutOfRange);
        return false;
    }
    const std::vector<uint32_t> done = blogItem->GetBlogDoneOptions();
    return std::find(done.begin(), done.end(), id) != done.end();
}

}  // namespace client
