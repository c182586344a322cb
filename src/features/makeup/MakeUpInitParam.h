#pragma once
// How the dress-up is opened: for which purpose, with what, and whom to tell of the result. The
// outing's dress-up state fills it; the dress-up view reads it.
#include <any>
#include <cstdint>

#include "core/global/DelegateUtils.h"

namespace client {

enum class MakeUpInitType : int32_t { Default = 0, Company = 1 };

struct MakeUpInitParam {
    MakeUpInitType initType = MakeUpInitType::Default;
    std::any param;                         // for an outing: the event's label ids
    DelegateUtils::ObjectDelegate CallBack;  // for an outing: gets an AccompanyExSkinCallBackParam
};

}  // namespace client
