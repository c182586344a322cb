#pragma once
// How the dress-up is opened: for which purpose, with what, and whom to tell of the result.
// Stand-in (docs/stand-ins.md): a record only; the dress-up view that reads it is not here yet.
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
