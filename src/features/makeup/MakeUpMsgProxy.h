#pragma once
// The dress-up feature's messages: the saved and the outing's make-up from the server, the save's
// confirmation, and the two saves. No state of its own: everything lands in MakeUpModel.
#include "features/makeup/MakeUpModel.h"
#include "net/IMsgProxy.h"

namespace tvrprotocol {
struct PBMakeUpData;
struct PBMakeUpSaveREQ;
}  // namespace tvrprotocol

namespace client {

class MakeUpMsgProxy : public IMsgProxy {
public:
    MakeUpMsgProxy();
    void Register() override;

    float OnPBMakeUpGetACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnPBAccompanyMakeUpGetACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed,
                                    const std::any& param);
    float OnPBMakeUpSaveACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

    // The saved make-up, ten entries: the owned value's id, 0 for a default.
    void SendPBMakeUpSaveREQ();
    // Appends one entry per category to the request's record: the owned value's id, or 0 for a
    // default (also for a node whose id had no MAKEUP row); so an all-default make-up is ten zeros.
    static void SaveMakeUp(MakeUpModel::MakeUpUserData* data, tvrprotocol::PBMakeUpSaveREQ* req);
    void SendPBAccompanyMakeUpSaveREQ(std::shared_ptr<tvrprotocol::PBMakeUpData> data);
};

}  // namespace client
