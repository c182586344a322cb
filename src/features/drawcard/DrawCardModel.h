#pragma once
// The card draw's model. Stand-in (docs/stand-ins.md): the open card pools are what a test put
// in; entering is recorded with what it was given; no draw view opens.
#include <any>
#include <cstdint>
#include <set>
#include <vector>

#include "core/IModel.h"

namespace client {

class DrawCardModel : public IModel {
public:
    DrawCardModel();
    // Recorded: "DrawCardModel.Enter(5)" for a pool id, "(link 3,5)" for an inner link, "(none)".
    void Enter(std::any param);
    // For 0, whether any pool is open; otherwise whether that pool is.
    bool IsOpen(uint32_t id);

    void StandInSetOpenPools(std::vector<uint32_t> ids);

private:
    std::set<uint32_t> mOpenPools;
};

}  // namespace client
