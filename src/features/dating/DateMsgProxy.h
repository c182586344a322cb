#pragma once
// The dating messages: the progress request at login end and the opening of a section; both
// replies go to the dating model.
#include <any>
#include <cstdint>
#include <memory>

#include "net/IMsgProxy.h"

namespace client {

class DateModel;

class DateMsgProxy : public IMsgProxy {
public:
    DateMsgProxy();
    void Register() override;
    // Asks for the dating progress.
    void ReqDateData();
    // Opens a section: the positions are those of the DATE row's `instance_id` and the INSTANCE
    // row's `section_id`.
    void SendEnterSection(uint32_t dateId, int32_t instanceIndex, int32_t sectionIndex);

    float OnDateDataACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);
    float OnEnterSectionACK(const std::shared_ptr<tvrprotocol::Message>& obj, bool delayed, const std::any& param);

private:
    std::shared_ptr<DateModel> mDateModel;
};

}  // namespace client
