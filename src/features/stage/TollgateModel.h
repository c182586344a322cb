#pragma once
// The stage map's model. Stand-in (docs/stand-ins.md): entering is recorded with what it was
// given; the data root holds what a test put in; no map opens.
#include <any>
#include <memory>

#include "core/IModel.h"
#include "features/stage/TollgateDataRoot.h"

namespace client {

class TollgateModel : public IModel {
public:
    TollgateModel();
    // Recorded: "TollgateModel.Enter(5)" for a stage id, "(link 1,5)" for an inner link, "(none)".
    void Enter(std::any param);
    TollgateDataRoot* GetTollgateDataRoot();

private:
    std::shared_ptr<TollgateDataRoot> mDataRoot = std::make_shared<TollgateDataRoot>();
};

}  // namespace client
