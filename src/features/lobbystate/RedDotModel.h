#pragma once
// The red dots of the lobby and the features. Stand-in (docs/stand-ins.md): SetServerRedDot is
// recorded with the id and the count; no red dot is kept or shown. The food cabinet's two kinds
// are answered by the cabinet model, through a hook; the companion album's three kinds by the
// album model.
#include <any>
#include <cstdint>

#include "core/Hook.h"
#include "core/IModel.h"
#include "features/reddot/ERedDotType.h"

namespace client {

// The red dots the server counts.
enum class ServerRedDotType : int32_t { CAFE_EQUIPMENT = 100, POPULAR = 101, CAFE_COIN_MAX = 102 };

class RedDotModel : public IModel {
public:
    // Whether the food cabinet's red dot of a kind shows (Cafe_HangUpModel, on a floor above).
    using HangUpRedDotHook = Hook<bool(ERedDotType)>;
    static inline HangUpRedDotHook sHangUpRedDotHook{"RedDotModel:HangUpRedDot"};

    RedDotModel();
    void SetServerRedDot(ServerRedDotType id, uint32_t num);
    // A batch cooked (404) or a cabinet upgrade within reach (405); false for other kinds.
    bool IsShowRedDot(ERedDotType type);
    // The album's kinds with their parameters: 121 (none; only while the album's module 7 is
    // open), 122 (the album id) and 123 (a bundle of "ccPeopleId" and "ccPlaceId"); the other
    // kinds as IsShowRedDot. A parameter of the wrong shape answers false.
    bool GetRedDot(ERedDotType type, std::any param);

    static constexpr uint32_t kAlbumModule = 7;
};

}  // namespace client
