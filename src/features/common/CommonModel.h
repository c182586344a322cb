#pragma once
// The session's flags that the common messages set (the role reported to the platform SDK, the
// kind of purchase under way), and two of their popups.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace tvrprotocol {
struct PBGainItemNotify;
}

namespace client {

enum class EBYMType : int32_t { Consume = 0, Subscribe = 1 };

class CommonModel : public IModel {
public:
    CommonModel();
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(CommonModel);
    void SetSubmitUserInfoState(bool isSubmit);
    bool IsSubmitUserInfo();
    void SetPayInfo(EBYMType buyTy, uint32_t payTemplateId);
    EBYMType GetBTMType();
    // The result of a purchase through the publisher's payment platform.
    void SetIsBuyVelMoSuccess(bool val);
    // Shows the items gained, when there are any.
    void OnPBGainItemNotify(std::shared_ptr<tvrprotocol::PBGainItemNotify> notify);

private:
    bool mIsSubmitUserInfo = false;
    EBYMType mBTy = EBYMType::Consume;
};

}  // namespace client
