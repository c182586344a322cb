#pragma once
// One sign-in group as the server last counted it: the day to collect next and the calendar page.
#include <cstdint>
#include <memory>

namespace tvrtemplate {
struct BONUS_GROUP;
}

namespace client {

class SignInModel;

class SignInData {
public:
    // The count is read from the model once, here.
    SignInData(SignInModel* model, uint32_t groupId);
    // A repeating calendar: the day within the cycle and the cycles done; a one-time one: the
    // day from 1 and the page of cycle_show days.
    void InitCycleData();

    uint32_t BonusGroupID();
    uint32_t BonusTimes();
    const tvrtemplate::BONUS_GROUP* BonusGroup();
    int32_t CurrentDay();
    int32_t PageIndex();

private:
    uint32_t mBonusGroupID = 0;
    uint32_t mBonusTimes = 0;
    const tvrtemplate::BONUS_GROUP* mBonusGroup = nullptr;
    int32_t mCurrentDay = 0;
    int32_t mPageIndex = 0;
};

}  // namespace client
