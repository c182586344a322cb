/*
 * Turns physics JSON into runtime pendulums, one for each element of "physics_hair". Load decodes
 * the bytes and passes the text to load, which parses it, sets up each pendulum and then attaches
 * its sources and targets. A text that cannot be used as a whole gives null, while a bad "ptype"
 * inside an element is logged and the reading goes on. The returned object owns the pendulums.
 */
#include "features/charactermodel/PhysicsData.h"

#include "core/Log.h"
#include "core/global/Global.h"
#include "platform/model2d/JsonReader.h"
#include "platform/model2d/ModelClock.h"

namespace client {

PhysicsData::PhysicsData() {
    mStartTime = platform::ModelClock::nowMs();
    HOTFIX_CTOR(PhysicsData, 0);
}

std::shared_ptr<PhysicsData> PhysicsData::Load(const std::string& bytes) {
    HOTFIX_STATIC_FN(PhysicsData, Load, 0, bytes);
    if (bytes.empty()) return nullptr;
    return load(Global::Bytes2String(bytes));
}

std::shared_ptr<PhysicsData> PhysicsData::load(const std::string& text) {
    HOTFIX_STATIC_FN(PhysicsData, load, 0, text);
    if (text.empty()) return nullptr;
    // Created before the parse, so mStartTime lies slightly before the moment the pendulums are
    // ready.
    auto data = std::make_shared<PhysicsData>();
    platform::JsonParseResult parsed = platform::JsonReader::Parse(text);
    if (!parsed.ok()) {
        Log::LogError("PhysicsData.load: not JSON, " + parsed.error.Text());
        return nullptr;
    }
    // The list is reached by pointer, so parsed has to stay alive until the loop below is done.
    const std::vector<platform::JsonValue>* hair = GetList(&parsed.value, "physics_hair", nullptr);
    if (!hair) return nullptr;
    for (const platform::JsonValue& element : *hair) {
        auto pendulum = std::make_unique<platform::Pendulum>();
        const platform::JsonValue* setup = GetValue(&element, "setup");
        pendulum->setup(GetFloat(setup, "length", 0), GetFloat(setup, "regist", 0), GetFloat(setup, "mass", 0));

        if (const std::vector<platform::JsonValue>* src = GetList(&element, "src", nullptr)) {
            for (const platform::JsonValue& s : *src) {
                std::optional<std::string> ptype = GetString(&s, "ptype", std::nullopt);
                auto type = platform::PendulumSourceType::X;
                if (!ptype) Log::LogError("physic src type is null");
                else if (*ptype == "x") type = platform::PendulumSourceType::X;
                else if (*ptype == "y") type = platform::PendulumSourceType::Y;
                else if (*ptype == "angle") type = platform::PendulumSourceType::Angle;
                else Log::LogError("physic src type has error");
                // The source is added even after a type error: {"ptype": "z", "id":
                // "PARAM_ANGLE_X"} is logged and then becomes an X source with scale 0 and weight
                // 0. A missing id is passed as an empty string.
                pendulum->addSrcParam(type, GetString(&s, "id", std::nullopt).value_or(""), GetFloat(&s, "scale", 0),
                                      GetFloat(&s, "weight", 0));
            }
        }
        if (const std::vector<platform::JsonValue>* targets = GetList(&element, "targets", nullptr)) {
            for (const platform::JsonValue& t : *targets) {
                std::optional<std::string> ptype = GetString(&t, "ptype", std::nullopt);
                // The fallback differs from the sources: a target without a usable type drives the
                // angle, not X.
                auto type = platform::PendulumTargetType::Angle;
                if (!ptype) Log::LogError("physic target type is null");
                else if (*ptype == "angle") type = platform::PendulumTargetType::Angle;
                else if (*ptype == "angle_v") type = platform::PendulumTargetType::AngleVelocity;
                else Log::LogError("physic target type has error");
                pendulum->addTargetParam(type, GetString(&t, "id", std::nullopt).value_or(""),
                                         GetFloat(&t, "scale", 0), GetFloat(&t, "weight", 0));
            }
        }
        // Moves ownership into the list, so pendulum is empty afterwards and must not be used
        // again in this pass.
        data->mPhysicsList.push_back(std::move(pendulum));
    }
    return data;
}

}  // namespace client
