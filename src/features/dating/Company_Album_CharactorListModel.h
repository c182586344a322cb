#pragma once
// The companion album's model. Stand-in (docs/stand-ins.md): the event the album replays and the
// choices already made in its events are what a test put in (StandInSetCompleted); the album's
// own records and views are not kept yet.
#include <cstdint>
#include <map>
#include <set>

#include "core/IModel.h"

namespace client {

class Company_Album_CharactorListModel : public IModel {
public:
    Company_Album_CharactorListModel();
    // Whether the album's record of the event lists the choice number among those made; false for
    // an event it has no record of.
    bool isAlreadyCompleteOption(uint32_t eventId, uint32_t index);
    void StandInSetCompleted(uint32_t eventId, const std::set<uint32_t>& indices);

    // The outing event the album is replaying.
    uint32_t m_SelectedOptions2_EventId = 0;

private:
    std::map<uint32_t, std::set<uint32_t>> mCompleted;
};

}  // namespace client
