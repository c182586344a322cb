/*
 * Keeps the mail list and its counters, applies server messages to them and informs the views
 * through delegates. Until OnMailInitACK has filled the list, the unread number comes from
 * notices; afterwards GetUnreadMailNum counts it from the list. Records are matched to items by
 * sid, so a repeated sid updates the existing MailItem in place. Handlers that change data do so
 * before invoking the delegates, so listeners read the finished state.
 */
#include "features/social/MailModel.h"

#include <algorithm>
#include <tuple>

#include "core/Hotfix.h"
#include "core/TimeUtil.h"
#include "protocol/messages/FriendMessages.h"

namespace client {

MailModel::MailModel() { HOTFIX_CTOR(MailModel, 0); }

MailModel::MailList& MailModel::ListMailItem() {
    HOTFIX_FN(MailModel, ListMailItem, 0);
    return mListMailItem;
}

// A linear search that skips null entries and returns null for an unknown sid; the handlers use
// that null to choose between updating and adding, or to skip the id.
std::shared_ptr<MailItem> MailModel::GetMailBySid(uint64_t sid) {
    HOTFIX_FN(MailModel, GetMailBySid, 0, sid);
    for (const auto& mail : mListMailItem)
        if (mail && mail->Sid() == sid) return mail;
    return nullptr;
}

void MailModel::UpdateMailItem(std::shared_ptr<tvrprotocol::PBMailData> mailData, std::shared_ptr<MailItem> mail) {
    HOTFIX_VOID(MailModel, UpdateMailItem, 0, mailData, mail);
    // Every field is overwritten, so the record has to describe the whole mail: one without items,
    // for example, empties the attachment list.
    if (!mailData || !mail) return;
    mail->SetSid(mailData->sid);
    mail->SetId(mailData->id);
    mail->SetTimeStamp(mailData->timestamp);
    mail->SetDeadLine(mailData->deadline);
    mail->SetStatus(mailData->status);
    mail->SetTitleAndContent(mailData);
    mail->SetAttachedItems(mailData);
}

void MailModel::RemoveMailBySid(uint64_t sid) {
    HOTFIX_VOID(MailModel, RemoveMailBySid, 0, sid);
    auto mail = GetMailBySid(sid);
    if (!mail) return;
    // The mail came from this same list, so find cannot miss and erase gets a valid position.
    mListMailItem.erase(std::find(mListMailItem.begin(), mListMailItem.end(), mail));
}

void MailModel::SortMailList(MailList& mailList) {
    HOTFIX_VOID(MailModel, SortMailList, 0, mailList);
    // Tuples compare field by field: unread first, then mails with attachments, then the newest.
    // An unread mail without attachments from time 100 is (0, 1, -100) and precedes a read one
    // with attachments from time 900, (1, 0, -900). Null entries rank (2, 2, 0) and go last.
    auto rank = [](const std::shared_ptr<MailItem>& m) {
        if (!m) return std::tuple<int, int, int64_t>(2, 2, 0);
        const bool unread = m->Status() == static_cast<uint32_t>(MailStatus::Unread);
        const bool attached = !m->ListItems().empty();
        // Widened before negating, since negating the unsigned timestamp would wrap to a large
        // positive number.
        return std::tuple<int, int, int64_t>(unread ? 0 : 1, attached ? 0 : 1, -static_cast<int64_t>(m->TimeStamp()));
    };
    // The sort is stable, so mails of equal rank keep their present order.
    std::stable_sort(mailList.begin(), mailList.end(), [&](const auto& a, const auto& b) {
        return (!a || !b || a->Sid() != b->Sid()) && rank(a) < rank(b);
    });
}

// More than a query: an expired mail is also taken out of the list and RemoveMail goes out. Do not
// call it while iterating over mListMailItem, as the erase would invalidate the loop.
bool MailModel::CheckMailValid(std::shared_ptr<MailItem> mail) {
    HOTFIX_FN(MailModel, CheckMailValid, 0, mail);
    if (!mail) return false;
    const int64_t now = TimeUtil::GetUtcNowTimestamp();
    if (now < static_cast<int64_t>(mail->DeadLine())) return true;
    auto it = std::find(mListMailItem.begin(), mListMailItem.end(), mail);
    if (it != mListMailItem.end()) mListMailItem.erase(it);
    // Sent even when the mail was no longer in the list, so listeners hear of every expired mail
    // that is checked.
    InvokeDelegates(static_cast<int32_t>(MailModelType::RemoveMail));
    return false;
}

int32_t MailModel::GetUnreadMailNum() {
    HOTFIX_FN(MailModel, GetUnreadMailNum, 0);
    // Before the load there is no list to count, so the number gathered from the notices is
    // returned.
    if (!mMailBoxInited) return static_cast<int32_t>(mUnreadMailNum);
    // The recount is also stored. UnreadMailNum returns that stored value without counting, so it
    // reflects a status change only after this has run.
    mUnreadMailNum = static_cast<uint32_t>(std::count_if(mListMailItem.begin(), mListMailItem.end(), [](const auto& m) {
        return m && m->Status() == static_cast<uint32_t>(MailStatus::Unread);
    }));
    return static_cast<int32_t>(mUnreadMailNum);
}

uint32_t MailModel::MailBoxNum() {
    HOTFIX_FN(MailModel, MailBoxNum, 0);
    return mMailBoxNum;
}

void MailModel::SetMailBoxNum(uint32_t num) {
    HOTFIX_VOID(MailModel, SetMailBoxNum, 0, num);
    mMailBoxNum = num;
}

uint32_t MailModel::UnreadMailNum() {
    HOTFIX_FN(MailModel, UnreadMailNum, 0);
    return mUnreadMailNum;
}

void MailModel::SetUnreadMailNum(uint32_t num) {
    HOTFIX_VOID(MailModel, SetUnreadMailNum, 0, num);
    mUnreadMailNum = num;
}

bool MailModel::MailBoxInited() {
    HOTFIX_FN(MailModel, MailBoxInited, 0);
    return mMailBoxInited;
}

void MailModel::SetMailBoxInited(bool inited) {
    HOTFIX_VOID(MailModel, SetMailBoxInited, 0, inited);
    mMailBoxInited = inited;
}

void MailModel::OnLoginMailUnreadNOTIFY(int32_t num) {
    HOTFIX_VOID(MailModel, OnLoginMailUnreadNOTIFY, 0, num);
    // Zero or less keeps the old count and raises no event. It also guards the cast below, where
    // -1 would become 4294967295.
    if (num < 1) return;
    mUnreadMailNum = static_cast<uint32_t>(num);
    InvokeDelegates(static_cast<int32_t>(MailModelType::NewMail));
}

void MailModel::OnMailInitACK(const MailRecords& mails) {
    HOTFIX_VOID(MailModel, OnMailInitACK, 0, mails);
    mListMailItem.clear();
    // The mails counted from earlier notices would otherwise be counted beside the loaded ones.
    mUnreadMailNum = 0;
    for (const auto& record : mails) {
        if (!record) continue;
        // A sid listed twice is one mail with the later record's data.
        auto mail = GetMailBySid(record->sid);
        if (!mail) {
            mail = std::make_shared<MailItem>();
            mListMailItem.push_back(mail);
        }
        UpdateMailItem(record, mail);
    }
    // Set before the delegates run, so a listener that asks for the unread number gets it from the
    // new list.
    mMailBoxInited = true;
    InvokeDelegates(static_cast<int32_t>(MailModelType::InitMailInfo));
}

void MailModel::OnMailAddNOTIFY(const MailRecords& mails) {
    HOTFIX_VOID(MailModel, OnMailAddNOTIFY, 0, mails);
    if (mails.empty()) return;
    if (!mMailBoxInited) {
        // Only counted: the load reply brings them.
        mUnreadMailNum += static_cast<uint32_t>(mails.size());
        // Grows by the size of the notice, 10 and 2 new ones giving 12; once the box is loaded the
        // total is taken from the list's size instead.
        mMailBoxNum += static_cast<uint32_t>(mails.size());
        InvokeDelegates(static_cast<int32_t>(MailModelType::NewMail));
        return;
    }
    for (const auto& record : mails) {
        if (!record) continue;
        auto mail = GetMailBySid(record->sid);
        if (!mail) {
            mail = std::make_shared<MailItem>();
            // Each new mail goes to the very front, so a notice with A then B leaves B ahead of A.
            // A known sid keeps its place and only gets new data.
            mListMailItem.insert(mListMailItem.begin(), mail);
        }
        UpdateMailItem(record, mail);
    }
    mMailBoxNum = static_cast<uint32_t>(mListMailItem.size());
    InvokeDelegates(static_cast<int32_t>(MailModelType::AddMail));
}

void MailModel::OnMailModifyNOTIFY(std::shared_ptr<tvrprotocol::PBMailData> mail) {
    HOTFIX_VOID(MailModel, OnMailModifyNOTIFY, 0, mail);
    if (!mail) return;
    auto item = GetMailBySid(mail->sid);
    // A change to an unknown mail adds it at the end, so the update is not lost.
    if (!item) {
        item = std::make_shared<MailItem>();
        mListMailItem.push_back(item);
    }
    UpdateMailItem(mail, item);
    mMailBoxNum = static_cast<uint32_t>(mListMailItem.size());
    InvokeDelegates(static_cast<int32_t>(MailModelType::ModifyMail));
}

void MailModel::OnMailReadACK(const std::vector<uint64_t>& ids) {
    HOTFIX_VOID(MailModel, OnMailReadACK, 0, ids);
    for (uint64_t sid : ids)
        if (auto mail = GetMailBySid(sid)) mail->SetStatus(static_cast<uint32_t>(MailStatus::Read));
    // The ids are passed on as received, including those that matched no mail here.
    InvokeDelegates(static_cast<int32_t>(MailModelType::ReadMail), ids);
}

void MailModel::OnMailRewardACK(const std::vector<uint64_t>& ids) {
    HOTFIX_VOID(MailModel, OnMailRewardACK, 0, ids);
    std::vector<MailItem::ItemData> collected;
    for (uint64_t sid : ids) {
        auto mail = GetMailBySid(sid);
        if (!mail) continue;
        const auto& items = mail->ListItems();
        // Copied before the mail leaves the list. The local pointer keeps the items alive through
        // the removal, and an id listed twice is not found the second time, so its items count
        // once.
        collected.insert(collected.end(), items.begin(), items.end());
        RemoveMailBySid(sid);
    }
    // MailContentView ignores this payload and shows the items that RewardMail brought.
    InvokeDelegates(static_cast<int32_t>(MailModelType::RewardMailEnd), collected);
}

void MailModel::OnMailRewardNOTIFY(const std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>& items) {
    HOTFIX_VOID(MailModel, OnMailRewardNOTIFY, 0, items);
    // Nothing is stored here: the items are only handed on, and a listener such as MailContentView
    // gathers them until RewardMailEnd.
    InvokeDelegates(static_cast<int32_t>(MailModelType::RewardMail), items);
}

void MailModel::OnMailRemoveACK(const std::vector<uint64_t>& ids) {
    HOTFIX_VOID(MailModel, OnMailRemoveACK, 0, ids);
    // Unknown sids are ignored, and listeners get one notice after the whole batch, even if
    // nothing was removed.
    for (uint64_t sid : ids) RemoveMailBySid(sid);
    InvokeDelegates(static_cast<int32_t>(MailModelType::RemoveMail));
}

HOTFIX_EXPOSE(MailModel, RewardListPB, mListMailItem, mMailBoxNum, mUnreadMailNum, mMailBoxInited);

}  // namespace client
