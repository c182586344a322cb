/*
 * Builds animator controllers, either piece by piece through the Add methods or in one go from
 * JSON text. The layer-related adders go through Layer, which creates what is missing. FromJson
 * reads clips before layers, and each layer's states before its transitions, because later parts
 * refer to earlier ones by name. The small JSON readers throw a ReadError carrying the path of the
 * bad field; FromJson catches it, logs it and returns null, so a caller gets a fully read
 * controller or none.
 */
#include "engine/animation/AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"

namespace engine {

using nlohmann::json;

std::shared_ptr<AnimatorController> AnimatorController::Create(std::string name) {
    // std::make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<AnimatorController>(new AnimatorController(std::move(name)));
}

// Fills every gap up to the index: asking an empty controller for layer 2 appends "Base Layer",
// "Layer 1" and "Layer 2". A negative index counts as 0. The reference points into mLayers, so
// adding another layer may invalidate it.
AnimatorControllerLayer& AnimatorController::Layer(int index) {
    if (index < 0) index = 0;
    while (static_cast<int>(mLayers.size()) <= index) {
        AnimatorControllerLayer layer;
        layer.name = mLayers.empty() ? "Base Layer" : "Layer " + std::to_string(mLayers.size());
        mLayers.push_back(std::move(layer));
    }
    return mLayers[static_cast<size_t>(index)];
}

// The returned reference lets the caller set speed and tag, but it points into the layer's vector:
// finish with it before adding another state to the same layer, which may move the elements.
AnimatorStateDesc& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, int layer) {
    AnimatorControllerLayer& l = Layer(layer);
    AnimatorStateDesc s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    l.states.push_back(std::move(s));
    return l.states.back();
}

void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = type;
    mParameters.push_back(std::move(p));
}

// Unlike FromJson, this does not compare the from and to names with the layer's states, so a
// transition may be added before the states it names.
void AnimatorController::AddTransition(AnimatorStateTransition transition, int layer) {
    Layer(layer).transitions.push_back(std::move(transition));
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    // States without a clip are skipped, so a position in the result is not a state index.
    for (const auto& layer : mLayers)
        for (const auto& s : layer.states)
            if (s.clip) out.push_back(s.clip);
    return out;
}

namespace {

// Thrown by the readers below and caught in FromJson. The two texts are joined into one sentence,
// such as "layers[0].states[2].clip names no clip of "clips"."
struct ReadError {
    std::string field;
    std::string why;
};

// The where argument is the path of the enclosing object and serves only the error text. Optional
// covers absence alone: a key that is present with another type, null included, still throws. If o
// is not an object, contains gives false, so a bare 5 in "clips" is reported as "clips[0].name is
// missing".
std::string JsonText(const json& o, const char* key, const std::string& where, bool required = true) {
    if (!o.contains(key)) {
        if (required) throw ReadError{where + "." + key, "is missing"};
        return {};
    }
    if (!o[key].is_string()) throw ReadError{where + "." + key, "is not a text"};
    return o[key].get<std::string>();
}

float Number(const json& o, const char* key, const std::string& where, float fallback) {
    // This test has to come first: operator[] on a const json must not be given a key that is
    // absent.
    if (!o.contains(key)) return fallback;
    if (!o[key].is_number()) throw ReadError{where + "." + key, "is not a number"};
    return o[key].get<float>();
}

bool Flag(const json& o, const char* key, const std::string& where, bool fallback) {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_boolean()) throw ReadError{where + "." + key, "is not true or false"};
    return o[key].get<bool>();
}

// Returns a reference into the document, or to one static empty array when the key is absent, so
// callers can loop without a special case. The document must outlive the reference.
const json& List(const json& o, const char* key, const std::string& where) {
    static const json kEmpty = json::array();
    if (!o.contains(key)) return kEmpty;
    if (!o[key].is_array()) throw ReadError{where + "." + key, "is not a list"};
    return o[key];
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text, std::string_view source) {
    // The false turns off parse exceptions; malformed text comes back as a discarded value, which
    // the next test handles together with valid JSON that is not an object.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError("Animator controller " + std::string(source) + ": not a JSON object.");
        return nullptr;
    }
    try {
        auto controller = Create(JsonText(doc, "name", "controller", false));
        // Needed only while reading, to turn clip names into pointers. The controller itself keeps
        // just the clips its states refer to.
        std::map<std::string, std::shared_ptr<AnimationClip>> clips;
        const json& clipList = List(doc, "clips", "controller");
        for (size_t i = 0; i < clipList.size(); ++i) {
            std::string where = "clips[" + std::to_string(i) + "]";
            const json& c = clipList[i];
            std::string name = JsonText(c, "name", where);
            float length = Number(c, "length", where, 0);
            if (length < 0) throw ReadError{where + ".length", "is negative"};
            bool loop = Flag(c, "loop", where, false);
            auto clip = AnimationClip::Create(name, length, loop ? WrapMode::Loop : WrapMode::Once);
            // With a repeated name the last clip wins for every state, since states are read after
            // this loop ends.
            clips[name] = clip;
        }
        const json& params = List(doc, "parameters", "controller");
        // Names are matched exactly, including case: "float" is rejected.
        static const std::map<std::string, AnimatorControllerParameterType> kTypes{
            {"Float", AnimatorControllerParameterType::Float}, {"Int", AnimatorControllerParameterType::Int},
            {"Bool", AnimatorControllerParameterType::Bool}, {"Trigger", AnimatorControllerParameterType::Trigger}};
        for (size_t i = 0; i < params.size(); ++i) {
            std::string where = "parameters[" + std::to_string(i) + "]";
            AnimatorControllerParameter p;
            p.name = JsonText(params[i], "name", where);
            auto type = kTypes.find(JsonText(params[i], "type", where));
            if (type == kTypes.end()) throw ReadError{where + ".type", "is not Float, Int, Bool or Trigger"};
            p.type = type->second;
            // Without a default the parameter keeps the zero and false it was constructed with.
            if (params[i].contains("default")) {
                const json& d = params[i]["default"];
                if (p.type == AnimatorControllerParameterType::Bool) {
                    if (!d.is_boolean()) throw ReadError{where + ".default", "is not true or false"};
                    p.defaultBool = d.get<bool>();
                } else if (d.is_number()) {
                    p.defaultFloat = d.get<float>();
                    // Both numeric fields are filled whichever numeric type was declared. The cast
                    // drops the fraction towards zero: 2.7 gives 2 and -2.7 gives -2.
                    p.defaultInt = static_cast<int>(p.defaultFloat);
                } else {
                    throw ReadError{where + ".default", "is not a number"};
                }
            }
            controller->mParameters.push_back(std::move(p));
        }
        static const std::map<std::string, AnimatorConditionMode> kModes{
            {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
            {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
            {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
        const json& layers = List(doc, "layers", "controller");
        for (size_t li = 0; li < layers.size(); ++li) {
            std::string where = "layers[" + std::to_string(li) + "]";
            AnimatorControllerLayer layer;
            layer.name = JsonText(layers[li], "name", where, false);
            // Gives the same names as Layer does: "Base Layer" at index 0, "Layer 1" at index 1.
            // An explicit empty name counts as none.
            if (layer.name.empty()) layer.name = li == 0 ? "Base Layer" : "Layer " + std::to_string(li);
            // Only stored here; it can be checked once the states below are known.
            layer.defaultState = JsonText(layers[li], "defaultState", where, false);
            const json& states = List(layers[li], "states", where);
            for (size_t si = 0; si < states.size(); ++si) {
                std::string sw = where + ".states[" + std::to_string(si) + "]";
                AnimatorStateDesc s;
                s.name = JsonText(states[si], "name", sw);
                std::string clipName = JsonText(states[si], "clip", sw, false);
                // A state with no clip name, or an empty one, keeps a null clip and is valid.
                if (!clipName.empty()) {
                    auto it = clips.find(clipName);
                    if (it == clips.end()) throw ReadError{sw + ".clip", "names no clip of \"clips\""};
                    s.clip = it->second;
                }
                s.speed = Number(states[si], "speed", sw, 1);
                s.tag = JsonText(states[si], "tag", sw, false);
                layer.states.push_back(std::move(s));
            }
            // Looks at the layer by reference, so it is meaningful only after the states loop and
            // before the layer is moved into the controller.
            auto hasState = [&](const std::string& n) {
                for (const auto& s : layer.states)
                    if (s.name == n) return true;
                return false;
            };
            if (!layer.defaultState.empty() && !hasState(layer.defaultState))
                throw ReadError{where + ".defaultState", "names no state of the layer"};
            const json& transitions = List(layers[li], "transitions", where);
            for (size_t ti = 0; ti < transitions.size(); ++ti) {
                std::string tw = where + ".transitions[" + std::to_string(ti) + "]";
                AnimatorStateTransition t;
                t.from = JsonText(transitions[ti], "from", tw, false);
                t.to = JsonText(transitions[ti], "to", tw);
                // An empty from passes because it stands for any state; to has no such exception
                // and must match a state. Transitions may name states in any order, as the whole
                // list is already read.
                if (!t.from.empty() && !hasState(t.from)) throw ReadError{tw + ".from", "names no state of the layer"};
                if (!hasState(t.to)) throw ReadError{tw + ".to", "names no state of the layer"};
                t.hasExitTime = Flag(transitions[ti], "hasExitTime", tw, false);
                // The default of 1 is the end of the clip's first pass. It is read even when
                // hasExitTime is false.
                t.exitTime = Number(transitions[ti], "exitTime", tw, 1);
                t.duration = Number(transitions[ti], "duration", tw, 0);
                const json& conditions = List(transitions[ti], "conditions", tw);
                for (size_t ci = 0; ci < conditions.size(); ++ci) {
                    std::string cw = tw + ".conditions[" + std::to_string(ci) + "]";
                    AnimatorCondition c;
                    c.parameter = JsonText(conditions[ci], "parameter", cw);
                    auto mode = kModes.find(JsonText(conditions[ci], "mode", cw));
                    if (mode == kModes.end()) throw ReadError{cw + ".mode", "is not a known condition mode"};
                    c.mode = mode->second;
                    // Read for every mode, with 0 when absent, so conditions that compare with
                    // zero can leave it out.
                    c.threshold = Number(conditions[ci], "threshold", cw, 0);
                    t.conditions.push_back(std::move(c));
                }
                layer.transitions.push_back(std::move(t));
            }
            controller->mLayers.push_back(std::move(layer));
        }
        return controller;
    } catch (const ReadError& e) {
        // By now the partly filled controller has been released by unwinding, along with the clips
        // read so far.
        Debug::LogError("Animator controller " + std::string(source) + ": " + e.field + " " + e.why + ".");
        return nullptr;
    } catch (const json::exception& e) {
        // Errors raised by the JSON library itself have no field path, so its own message is
        // logged instead.
        Debug::LogError("Animator controller " + std::string(source) + ": " + e.what());
        return nullptr;
    }
}

}  // namespace engine
