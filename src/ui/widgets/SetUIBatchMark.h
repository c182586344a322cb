#pragma once
// A mark a template puts on a UI object; nothing reads it at run time.
#include <string>

#include "engine/scene/GameObject.h"

namespace client {

class SetUIBatchMark : public engine::Behaviour {
public:
    SetUIBatchMark();
    static void RegisterComponent();

    std::string markName;
};

}  // namespace client
