#pragma once
// The dating feature's model: the dating characters and their chapters. Stand-in
// (docs/stand-ins.md): the recomputation of the states after a bag change is recorded.
#include "core/IModel.h"

namespace client {

class DateModel : public IModel {
public:
    DateModel();
    // Recomputes every character's and chapter's state from the current bag.
    void UpdateAllStatus();
};

}  // namespace client
