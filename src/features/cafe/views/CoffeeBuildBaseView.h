#pragma once
// Base of every cafe sub-view: a view part that knows its view id.
#include <cstdint>

#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildBaseView : public GameActor {
public:
    CoffeeBuildBaseView(engine::GameObject* parentObject, int32_t id);
    int32_t GetViewId();

protected:
    int32_t viewId = -1;
};

}  // namespace client
