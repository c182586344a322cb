#pragma once
// The small records the outing's states and views hand each other, and the numbers they share:
// the outing status (equal to the state ids), the module's change notices and the kinds of
// result a view reports back.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/global/Delegate.h"

namespace client {

// The outing status values, which are also the state ids of the outing's machine.
class AccompanyStatesId {
public:
    static constexpr int32_t AccompanySelectEvent = 1;
    static constexpr int32_t AccompanyMakeUp = 2;
    static constexpr int32_t AccompanyPreStory = 3;
    static constexpr int32_t Accompanying = 4;
    static constexpr int32_t AccompanyEndStory = 5;
    static constexpr int32_t AccompanyReward = 6;
    static constexpr int32_t AccompanyReEnter = 7;
    static constexpr int32_t EndAccompany = 8;
};

enum class AccompanyModuleRefreshType : int32_t {
    GetAccompanyInfo = 0,
    GetEventList = 1,
    EnterPreStory = 2,
    EnterMakeUp = 3,
    FinishMakeUp = 4,
    EnterAccompany = 5,
    EndAccompany = 6,
    EndStoryFinish = 7,
    UpdateLeftTime = 8,
    UpdateState = 9,
    UpdateAccompanyTimes = 10,
};

enum class AccompanyViewCallBackType : int32_t {
    ErrorType = -1,
    Back = 0,
    Setout = 1,
    ClickRefresh = 2,
    ClickEvent = 3,
    LuckDraw = 4,
    BeginAccompany = 5,
    GiveUp = 6,
    Finish = 7,
    LoadCallBack = 8,
};

using AccompanyViewCallBack = Delegate<void(AccompanyViewCallBackType, std::any)>;

// The open parameter of every outing view; the state that opens a view owns the callback.
struct AccompanyViewParam {
    bool isFirstIn = true;
    uint32_t eventId = 0;
    std::vector<uint32_t> initEventList;
    uint32_t schedule = 0;
    AccompanyViewCallBack accompanyViewCallBackEvent;
};

// What the normal and role event dialogs hand back with Setout.
struct AccompanyNormalAndRoleEventParam {
    uint32_t eventId = 0;
    uint32_t selectDoubleItemSid = 0;  // the chosen outing item's instance, 0 for none
};

// The dress-up view's result for an outing.
struct AccompanyExSkinCallBackParam {
    uint32_t score = 0;
    bool isAllDefault = false;
    bool isExist = false;  // left without confirming
    std::map<uint32_t, uint32_t> DictStyleData;  // style id -> worn pieces of that style
};

}  // namespace client
