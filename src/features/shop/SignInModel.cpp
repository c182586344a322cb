/*
 * Holds the sign-in counts by group id, plus a list of SignInData objects with a read position. A
 * server push rebuilds both and queues the sign-in view, and GetSignInData then deals the groups
 * out in push order. A collect reply updates only the count and notifies the delegates.
 */
#include "features/shop/SignInModel.h"

#include <any>

#include "core/Hotfix.h"
#include "core/RecordBounds.h"
#include "features/shop/SignInData.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
constexpr const char* kSignInViewName = "uicheckin_main";
}

SignInModel::SignInModel() { HOTFIX_CTOR(SignInModel, 0); }

void SignInModel::OnPBCheckInNOTIFY(std::shared_ptr<tvrprotocol::PBCheckInNOTIFY> notify) {
    HOTFIX_VOID(SignInModel, OnPBCheckInNOTIFY, 0, notify);
    // Runs before the null check, so a null push also empties the model.
    ResetModel();
    if (!notify) return;
    for (const auto& record : notify->records) {
        if (!record) continue;
        const uint32_t id = static_cast<uint32_t>(record->id);
        // Must be stored before the SignInData is built, because its constructor reads the count
        // back from this map. If an id repeats, the map keeps the last count while the list gains
        // an entry for each record.
        mDictCheckInRecord[id] = static_cast<uint32_t>(
            records::Within(record->times, 0, records::kMaxSignedCount, "PBCheckInNOTIFY", "times"));
        mListCheckInRecords.push_back(std::make_shared<SignInData>(this, id));
    }
    if (!mListCheckInRecords.empty()) UIManager::GetInstance()->PushWaitForShow(kSignInViewName, std::any());
}

void SignInModel::OnPBCheckInGetBonusACK(std::shared_ptr<tvrprotocol::PBCheckInGetBonusACK> ack) {
    HOTFIX_VOID(SignInModel, OnPBCheckInGetBonusACK, 0, ack);
    if (!ack || !ack->record) return;
    const uint32_t id = static_cast<uint32_t>(ack->record->id);
    mDictCheckInRecord[id] = static_cast<uint32_t>(
        records::Within(ack->record->times, 0, records::kMaxSignedCount, "PBCheckInGetBonusACK", "times"));
    // Sent after the map is updated, so listeners read the new count there; SignInData objects
    // built earlier keep the old one.
    InvokeDelegates(static_cast<int32_t>(id));
}

void SignInModel::ResetModel() {
    HOTFIX_VOID(SignInModel, ResetModel, 0);
    mDictCheckInRecord.clear();
    mListCheckInRecords.clear();
    mCurrentIndex = 0;
}

std::shared_ptr<SignInData> SignInModel::GetSignInData() {
    HOTFIX_FN(SignInModel, GetSignInData, 0);
    if (mCurrentIndex < 0 || static_cast<size_t>(mCurrentIndex) >= mListCheckInRecords.size()) return nullptr;
    // Each call moves the position on by one. Past the end the check above returns null and the
    // position stays put until ResetModel.
    return mListCheckInRecords[static_cast<size_t>(mCurrentIndex++)];
}

const std::map<uint32_t, uint32_t>& SignInModel::DictCheckInRecord() {
    HOTFIX_FN(SignInModel, get_DictCheckInRecord, 0);
    return mDictCheckInRecord;
}

}  // namespace client
