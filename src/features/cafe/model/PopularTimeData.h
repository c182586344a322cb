#pragma once
// One daily window of the cafe's popularity trends: an opening and a closing hour, read on the
// game's UTC+8 calendar, turned into today's Unix seconds.
#include <cstdint>

namespace client {

class PopularTimeData {
public:
    PopularTimeData(uint32_t startTime, uint32_t endTime);
    // The hour on the present UTC+8 calendar day; 0 (and an error logged) for an hour outside 0 to 23.
    int64_t GetStartTimeUnixTimestamp();
    int64_t GetEndTimeUnixTimestamp();
    // Both bounds excluded; never true for a window with a bad hour.
    bool IsInThisTimeSection();

    uint32_t startTime = 0;
    uint32_t endTime = 0;

private:
    int64_t HourTimestamp(uint32_t hour);
};

}  // namespace client
