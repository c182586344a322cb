#pragma once
// The physics file of a model, read into the runtime's pendulums: each pendulum is moved by some
// model parameters (its sources) and swings others (its targets). The time origin of the
// simulation is the moment the reader is made.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/charactermodel/JsonUtility.h"
#include "platform/model2d/Pendulum.h"

namespace client {

class PhysicsData : public JsonUtility {
public:
    PhysicsData();

    // None for no bytes; otherwise the bytes as UTF-8 text, read by `load`.
    static std::shared_ptr<PhysicsData> Load(const std::string& bytes);
    // None for an empty text, one that is not JSON (logged) or one without "physics_hair". An
    // unknown or missing "ptype" is logged and read as the first type.
    static std::shared_ptr<PhysicsData> load(const std::string& text);

    std::vector<std::unique_ptr<platform::Pendulum>> mPhysicsList;
    int64_t mStartTime = 0;  // model clock, milliseconds
};

}  // namespace client
