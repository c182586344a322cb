#pragma once
// The sign-in groups the server last pushed: how many days the player collected in each, and the
// groups handed out one by one to the sign-in view. A collect reply notifies with the group id.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBCheckInNOTIFY;
struct PBCheckInGetBonusACK;
}  // namespace tvrprotocol

namespace client {

class SignInData;

class SignInModel : public IModel {
public:
    SignInModel();
    // Replaces what is held and queues "uicheckin_main" when the push has a record.
    void OnPBCheckInNOTIFY(std::shared_ptr<tvrprotocol::PBCheckInNOTIFY> notify);
    void OnPBCheckInGetBonusACK(std::shared_ptr<tvrprotocol::PBCheckInGetBonusACK> ack);
    void ResetModel();
    // The next group not yet handed out; none past the last.
    std::shared_ptr<SignInData> GetSignInData();
    const std::map<uint32_t, uint32_t>& DictCheckInRecord();

private:
    std::map<uint32_t, uint32_t> mDictCheckInRecord;
    std::vector<std::shared_ptr<SignInData>> mListCheckInRecords;
    int32_t mCurrentIndex = 0;
};

}  // namespace client
