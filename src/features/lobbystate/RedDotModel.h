#pragma once
// The red dots of the lobby and the features. Stand-in (docs/stand-ins.md): SetServerRedDot is
// recorded with the id and the count; no red dot is kept or shown.
#include <cstdint>

#include "core/IModel.h"

namespace client {

// The red dots the server counts.
enum class ServerRedDotType : int32_t { CAFE_EQUIPMENT = 100, POPULAR = 101, CAFE_COIN_MAX = 102 };

class RedDotModel : public IModel {
public:
    RedDotModel();
    void SetServerRedDot(ServerRedDotType id, uint32_t num);
};

}  // namespace client
