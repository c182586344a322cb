#pragma once
// The phone blog's model. Stand-in (docs/stand-ins.md): entering is recorded; no blog request.
#include "core/IModel.h"

namespace client {

class BlogModel : public IModel {
public:
    BlogModel();
    // Recorded ("BlogModel.Enter(false)").
    void Enter(bool isClickUI);
};

}  // namespace client
