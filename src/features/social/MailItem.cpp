/*
 * Stores one mail's data and turns a PBMailData record into texts ready for display.
 * MailModel::UpdateMailItem fills it through the setters, handing the whole record to
 * SetTitleAndContent and SetAttachedItems. Title and content are resolved once, when the record is
 * applied, while the date texts are built anew on each call from the stored timestamps and a
 * localized pattern.
 */
#include "features/social/MailItem.h"

#include <cstdio>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/BlogTables.h"
#include "core/Hotfix.h"
#include "core/TimeUtil.h"
#include "protocol/messages/FriendMessages.h"

namespace client {

namespace {

constexpr const char* kMissingText = "?????";
constexpr uint32_t kDatePatternText = 279;

// The date-time pattern's fields yyyy, MM, dd, HH, mm and ss; everything else stays as it is.
std::string FormatDate(const DateTime& dt, const std::string& pattern) {
    struct Token {
        const char* text;
        int32_t value;
        int width;
    };
    // Matching is case-sensitive, which is what keeps MM (month) apart from mm (minute).
    const Token tokens[] = {{"yyyy", dt.Year(), 4},  {"MM", dt.Month(), 2},  {"dd", dt.Day(), 2},
                            {"HH", dt.Hour(), 2},    {"mm", dt.Minute(), 2}, {"ss", dt.Second(), 2}};
    std::string out;
    // Scans left to right, moving on by a whole field or by one copied character, so it always
    // ends. For 5 March 2024, "yyyy-MM-dd" gives "2024-03-05"; a lone "M" matches no field and is
    // copied as it is.
    for (size_t i = 0; i < pattern.size();) {
        bool matched = false;
        for (const Token& t : tokens) {
            const std::string key = t.text;
            // Near the end of the pattern compare uses only the characters left, so a short tail
            // fails to match and nothing is read past the end.
            if (pattern.compare(i, key.size(), key) == 0) {
                char buf[16];
                // The width comes from the argument and pads with zeros without ever cutting: 5 at
                // width 2 becomes "05". An int32_t needs at most 11 characters, so 16 bytes hold
                // it.
                std::snprintf(buf, sizeof buf, "%0*d", t.width, t.value);
                out += buf;
                i += key.size();
                matched = true;
                break;
            }
        }
        if (!matched) out += pattern[i++];
    }
    return out;
}

}  // namespace

MailItem::MailItem() { HOTFIX_CTOR(MailItem, 0); }

uint64_t MailItem::Sid() {
    HOTFIX_FN(MailItem, Sid, 0);
    return mSid;
}

void MailItem::SetSid(uint64_t sid) {
    HOTFIX_VOID(MailItem, SetSid, 0, sid);
    mSid = sid;
}

uint32_t MailItem::Id() {
    HOTFIX_FN(MailItem, Id, 0);
    return mId;
}

void MailItem::SetId(uint32_t id) {
    HOTFIX_VOID(MailItem, SetId, 0, id);
    mId = id;
    if (id != 0) mTemplate = TemplateManager::GetInstance()->GetMailById(id);
}

uint32_t MailItem::TimeStamp() {
    HOTFIX_FN(MailItem, TimeStamp, 0);
    return mTimeStamp;
}

void MailItem::SetTimeStamp(uint32_t timeStamp) {
    HOTFIX_VOID(MailItem, SetTimeStamp, 0, timeStamp);
    mTimeStamp = timeStamp;
}

uint32_t MailItem::DeadLine() {
    HOTFIX_FN(MailItem, DeadLine, 0);
    return mDeadLine;
}

void MailItem::SetDeadLine(uint32_t deadLine) {
    HOTFIX_VOID(MailItem, SetDeadLine, 0, deadLine);
    mDeadLine = deadLine;
}

std::string MailItem::Title() {
    HOTFIX_FN(MailItem, Title, 0);
    return mTitle;
}

std::string MailItem::Content() {
    HOTFIX_FN(MailItem, Content, 0);
    return mContent;
}

uint32_t MailItem::Status() {
    HOTFIX_FN(MailItem, Status, 0);
    return mStatus;
}

void MailItem::SetStatus(uint32_t status) {
    HOTFIX_VOID(MailItem, SetStatus, 0, status);
    mStatus = status;
}

std::vector<MailItem::ItemData>& MailItem::ListItems() {
    HOTFIX_FN(MailItem, ListItems, 0);
    // This is the live list, not a copy; SetAttachedItems empties and refills it, so copy whatever
    // has to outlast the next update.
    return mListItems;
}

void MailItem::SetTitleAndContent(std::shared_ptr<tvrprotocol::PBMailData> data) {
    HOTFIX_VOID(MailItem, SetTitleAndContent, 0, data);
    if (!data) return;
    // Id 0 marks a mail that brings its own texts; an absent title or content becomes an empty
    // string.
    if (data->id == 0) {
        mTitle = data->title.value_or("");
        mContent = data->content.value_or("");
        return;
    }
    // Looked up again from the record, so the texts do not depend on SetId having run first.
    const tvrtemplate::MAIL* row = TemplateManager::GetInstance()->GetMailById(data->id);
    if (!row) {
        mTitle = kMissingText;
        mContent = kMissingText;
        return;
    }
    mTitle = TextManager::GetInstance()->GetLocalizationString(row->txt_title, true);
    mContent = TextManager::GetInstance()->GetLocalizationString(row->txt_text, true);
}

void MailItem::SetAttachedItems(std::shared_ptr<tvrprotocol::PBMailData> data) {
    HOTFIX_VOID(MailItem, SetAttachedItems, 0, data);
    if (!data) return;
    // Cleared first so that applying a record again replaces the attachments instead of doubling
    // them. Null entries are dropped, and a null record leaves the old list alone.
    mListItems.clear();
    for (const auto& item : data->items)
        if (item) mListItems.push_back(ItemData{item->category, item->id, item->num});
}

std::string MailItem::GetMailTimeStamp() {
    HOTFIX_FN(MailItem, GetMailTimeStamp, 0);
    return FormatDate(TimeUtil::UnixTimestampToDateTimeLocal(mTimeStamp),
                      TextManager::GetInstance()->GetLocalizationString(kDatePatternText, false));
}

std::string MailItem::GetMailDeadlineStamp() {
    HOTFIX_FN(MailItem, GetMailDeadlineStamp, 0);
    // A deadline of 0 has no special case: it is formatted as the Unix epoch in local time.
    return FormatDate(TimeUtil::UnixTimestampToDateTimeLocal(mDeadLine),
                      TextManager::GetInstance()->GetLocalizationString(kDatePatternText, false));
}

HOTFIX_EXPOSE(MailItem, mSid, mId, mTimeStamp, mDeadLine, mTitle, mContent, mStatus, mListItems);

}  // namespace client
