#pragma once
// What an order panel holds of an order: the cafe's own orders and the familiar guests' special
// orders both answer it.
#include <cstdint>
#include <string>

#include "core/global/DelegateUtils.h"

namespace client {

class IOrderData {
public:
    // How much of the reward a served order still pays.
    enum class OrderRewardState : int32_t { High = 0, Middle = 1, Low = 2 };

    virtual ~IOrderData() = default;
    virtual uint32_t GetLevel() = 0;
    virtual uint32_t GetStatus() = 0;
    virtual uint32_t GetServerEndTime() = 0;
    virtual OrderRewardState GetCurrentRewardState() = 0;
    virtual void SetCurrentRewardState(OrderRewardState value) = 0;
    virtual DelegateUtils::IntObjDelegate GetOnDataChange() = 0;
    virtual void SetOnDataChange(DelegateUtils::IntObjDelegate value) = 0;
    virtual std::string GetSId() = 0;
};

// Puts a panel's handler on an order's change chain, or takes it off (a null order: nothing).
inline void AddOrderChangeHandler(IOrderData* order, const DelegateUtils::IntObjDelegate& handler) {
    if (!order) return;
    DelegateUtils::IntObjDelegate chain = order->GetOnDataChange();
    chain += handler;
    order->SetOnDataChange(chain);
}

inline void RemoveOrderChangeHandler(IOrderData* order, const DelegateUtils::IntObjDelegate& handler) {
    if (!order) return;
    DelegateUtils::IntObjDelegate chain = order->GetOnDataChange();
    chain -= handler;
    order->SetOnDataChange(chain);
}

}  // namespace client
