/*
 * Runs one state machine per layer: Update advances the current state's time and then takes the
 * first transition whose exit time and conditions hold. The controller describes layers, states
 * and parameters, while mLayers and mParams hold their live values, with mLayers matched to the
 * controller's layers by index. Rebind rebuilds both and has to follow a change of controller.
 * Play and transitions both end in Enter, which swaps the state at once, so a transition's
 * duration is only a countdown that holds back the next one.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/base/Debug.h"
#include "engine/base/Time.h"

namespace engine {

// A tag hash of 0 stands for a state without a tag, which therefore matches no text.
bool AnimatorStateInfo::IsTag(std::string_view t) const { return tagHash != 0 && Animator::StringToHash(t) == tagHash; }

int Animator::StringToHash(std::string_view name) {
    // This is 32-bit FNV-1a, computed unsigned so that overflow wraps. The result may be negative
    // as an int.
    uint32_t h = 2166136261u;
    for (char c : name) {
        // Without the cast, a byte above 127 could be sign-extended and change the hash.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    mController = std::move(controller);
    // The state indices and parameters still belong to the previous controller until this call
    // replaces them.
    Rebind();
}

int Animator::layerCount() const {
    const AnimatorController* m = Machine();
    return m ? static_cast<int>(m->layers().size()) : 0;
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorController* m = Machine();
    if (!m || layer < 0 || layer >= layerCount()) return {};
    return m->layers()[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (GetLayerName(i) == name) return i;
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    const AnimatorController* m = Machine();
    if (!m || layer < 0 || layer >= layerCount()) return false;
    const auto& l = m->layers()[static_cast<size_t>(layer)];
    // A state answers to its short name and to its name with the layer in front, such as "Run" and
    // "Base.Run".
    for (const auto& s : l.states)
        if (StringToHash(s.name) == stateHash || StringToHash(l.name + "." + s.name) == stateHash) return true;
    return false;
}

float Animator::StateLength(const AnimatorStateDesc& s) const {
    // The controller is asked which clip to use for the state, so lengths and exit times follow
    // its answer.
    auto clip = mController ? mController->Resolve(s.clip) : s.clip;
    return clip ? clip->length() : 0.0f;
}

float Animator::Normalized(int layer) const {
    const AnimatorController* m = Machine();
    // The layer is not checked here; callers must pass an index that is valid in mLayers.
    const LayerState& ls = mLayers[static_cast<size_t>(layer)];
    if (!m || ls.state < 0) return 0;
    float length = StateLength(m->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)]);
    // Time is not wrapped, so a looping state goes past 1: 5 seconds into a clip of 2 gives 2.5.
    if (length > 0) return ls.time / length;
    // A state without length counts as finished once any time has passed, which lets a transition
    // with an exit time of 1 leave it.
    return ls.time > 0 ? 1.0f : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(mLayers.size())) return false;
    return mLayers[static_cast<size_t>(layer)].transitionLeft > 0;
}

void Animator::Enter(int layer, int state, float normalizedTime, float transition) {
    const AnimatorController* m = Machine();
    if (!m) return;
    LayerState& ls = mLayers[static_cast<size_t>(layer)];
    ls.state = state;
    float length = StateLength(m->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)]);
    // The start is a fraction of the length: 0.25 of a 2 second clip starts at 0.5 seconds. An
    // infinite or NaN value starts at 0.
    ls.time = std::isfinite(normalizedTime) ? normalizedTime * length : 0.0f;
    // Update leaves the layer alone for the rest of this frame, so the new state is seen at its
    // start time first.
    ls.enteredFrame = Time::frameCount();
    ls.transitionLeft = transition > 0 ? transition : 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorController* m = Machine();
    if (!m) {
        Debug::LogWarning("Animator.Play: \"" + std::string(stateName) + "\": the animator has no controller.");
        return;
    }
    // A negative layer searches all layers in order, and the first match ends the search.
    for (int li = 0; li < layerCount(); ++li) {
        if (layer >= 0 && li != layer) continue;
        const auto& l = m->layers()[static_cast<size_t>(li)];
        for (size_t si = 0; si < l.states.size(); ++si) {
            const auto& s = l.states[si];
            if (stateName != s.name && stateName != l.name + "." + s.name) continue;
            const int state = static_cast<int>(si);
            // A start time that is not finite means none was given: a state that is already
            // current then goes on undisturbed. A finite one, even 0, restarts it.
            if (!std::isfinite(normalizedTime) && mLayers[static_cast<size_t>(li)].state == state) return;
            Enter(li, state, normalizedTime);
            return;
        }
    }
    Debug::LogWarning("Animator.Play: state \"" + std::string(stateName) + "\" could not be found.");
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const AnimatorController* m = Machine();
    if (!m) return;
    for (int li = 0; li < layerCount(); ++li) {
        if (layer >= 0 && li != layer) continue;
        const auto& l = m->layers()[static_cast<size_t>(li)];
        for (size_t si = 0; si < l.states.size(); ++si) {
            if (StringToHash(l.states[si].name) == stateHash ||
                StringToHash(l.name + "." + l.states[si].name) == stateHash) {
                // Handing over to the overload by name keeps the restart rule in one place. The
                // found layer is passed so that the search cannot settle on another.
                Play(l.name + "." + l.states[si].name, li, normalizedTime);
                return;
            }
        }
    }
    Debug::LogWarning("Animator.Play: no state has the hash " + std::to_string(stateHash) + ".");
}

void Animator::Rebind() {
    // Both are cleared before the controller is looked at, so without one no old layers or
    // parameters remain.
    mLayers.clear();
    mParams.clear();
    const AnimatorController* m = Machine();
    if (!m) return;
    for (const auto& p : m->parameters()) mParams[p.name] = {p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    for (const auto& l : m->layers()) {
        LayerState ls;
        for (size_t si = 0; si < l.states.size(); ++si)
            if (l.states[si].name == l.defaultState) ls.state = static_cast<int>(si);
        // When no state has the default's name, the first one is taken. A layer without states has
        // no current state, and the other methods test for that.
        if (ls.state < 0 && !l.states.empty()) ls.state = 0;
        ls.enteredFrame = Time::frameCount();
        mLayers.push_back(ls);
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorController* m = Machine();
    if (!m) return info;
    // A missing controller returns the empty info silently, whereas a bad layer index is logged as
    // an error.
    if (layer < 0 || layer >= static_cast<int>(mLayers.size())) {
        Debug::LogError("Animator.GetCurrentAnimatorStateInfo: layer " + std::to_string(layer) + " is out of range.");
        return info;
    }
    const LayerState& ls = mLayers[static_cast<size_t>(layer)];
    if (ls.state < 0) return info;
    const auto& l = m->layers()[static_cast<size_t>(layer)];
    const auto& s = l.states[static_cast<size_t>(ls.state)];
    info.name = s.name;
    info.fullPath = l.name + "." + s.name;
    info.shortNameHash = StringToHash(s.name);
    info.fullPathHash = StringToHash(info.fullPath);
    info.tagHash = s.tag.empty() ? 0 : StringToHash(s.tag);
    info.normalizedTime = Normalized(layer);
    info.length = StateLength(s);
    info.speed = s.speed;
    auto clip = mController->Resolve(s.clip);
    // Looping is read from the clip's own flag, not from its wrap mode, and is false without a
    // clip.
    info.loop = clip && clip->isLooping();
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    const AnimatorController* m = Machine();
    if (!m || layer < 0 || layer >= static_cast<int>(mLayers.size())) return {};
    const LayerState& ls = mLayers[static_cast<size_t>(layer)];
    if (ls.state < 0) return {};
    auto clip = mController->Resolve(m->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)].clip);
    if (!clip) return {};
    // There is one entry even during a transition, because Enter has already replaced the previous
    // state.
    return {{clip, 1.0f}};
}

Animator::Param* Animator::FindParam(std::string_view name, AnimatorControllerParameterType type, const char* op) {
    auto it = mParams.find(name);
    // A parameter of another type is treated like a missing one. After the warning, setters change
    // nothing and getters return false or 0.
    if (it == mParams.end() || it->second.type != type) {
        Debug::LogWarning(std::string("Animator.") + op + ": parameter \"" + std::string(name) +
                          "\" does not exist or has another type.");
        return nullptr;
    }
    return &it->second;
}

const Animator::Param* Animator::FindParam(std::string_view name, AnimatorControllerParameterType type,
                                           const char* op) const {
    // Dropping const is harmless here because the other overload only looks up and logs.
    return const_cast<Animator*>(this)->FindParam(name, type, op);
}

// The flag is the same field that a Bool uses, so If and IfNot conditions read both kinds alike.
// It stays set until ResetTrigger, Rebind or a taken transition that names it clears it.
void Animator::SetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    // The direct lookup avoids FindParam's warning, so a caller may ask about a trigger that does
    // not exist.
    auto it = mParams.find(name);
    return it != mParams.end() && it->second.type == AnimatorControllerParameterType::Trigger && it->second.b;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->b;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(name, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->f : 0.0f;
}

bool Animator::Holds(const AnimatorStateTransition& t, int /*layer*/) const {
    // Every condition must hold, so an empty list passes; a condition on an unknown parameter
    // fails.
    for (const auto& c : t.conditions) {
        auto it = mParams.find(c.parameter);
        if (it == mParams.end()) return false;
        const Param& p = it->second;
        // Integers are compared as floats, so an Int of 3 is Greater than a threshold of 2.5.
        const float value = p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.i) : p.f;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (!p.b) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (p.b) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!(value > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(value < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                if (value != c.threshold) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (value == c.threshold) return false;
                break;
        }
    }
    return true;
}

// With frameRule a layer is skipped in the frame in which it entered its state. Update asks for
// that, while StepTime does not, so several steps within one frame all count.
void Animator::Advance(float seconds, bool frameRule) {
    const AnimatorController* m = Machine();
    if (!m || mPlayback) return;
    const int frame = Time::frameCount();
    for (size_t li = 0; li < mLayers.size() && li < m->layers().size(); ++li) {
        LayerState& ls = mLayers[li];
        if (ls.state < 0 || (frameRule && ls.enteredFrame == frame)) continue;
        const auto& l = m->layers()[li];
        const auto& s = l.states[static_cast<size_t>(ls.state)];
        ls.time += seconds * mSpeed * s.speed;
        if (ls.transitionLeft > 0) {
            // The countdown uses the size of the animator's speed, so it also runs down in reverse
            // and stands still at speed 0. The state's own speed has no part in it.
            ls.transitionLeft -= seconds * std::fabs(mSpeed);
            // No transition starts while another is counting down. With 0.25 seconds left and
            // steps of 0.1, the third step reaches the end and tests the transitions at once.
            if (ls.transitionLeft > 0) continue;
            ls.transitionLeft = 0;
        }
        // List order is priority, since the loop ends at the first transition that passes.
        for (const auto& t : l.transitions) {
            // An empty source means that the transition may start from any state.
            if (!t.from.empty() && t.from != s.name) continue;
            // Without this test, a transition from any state could enter its target again on every
            // step while its conditions hold.
            if (t.from.empty() && t.to == s.name) continue;
            // A transition with neither exit time nor conditions never fires.
            if (!t.hasExitTime && t.conditions.empty()) continue;
            // An exit time of 0.75 on a 2 second clip is reached at 1.5 seconds. As time is not
            // wrapped, it stays reached in later loops.
            if (t.hasExitTime && Normalized(static_cast<int>(li)) < t.exitTime) continue;
            if (!Holds(t, static_cast<int>(li))) continue;
            // Triggers are used up only after the whole transition has passed, so one that fails
            // leaves them set for others. Bool, Int and Float values stay as they are.
            for (const auto& c : t.conditions) {
                auto it = mParams.find(c.parameter);
                if (it != mParams.end() && it->second.type == AnimatorControllerParameterType::Trigger)
                    it->second.b = false;
            }
            // The target starts at 0, and time left over from this step is not carried into it.
            for (size_t si = 0; si < l.states.size(); ++si)
                if (l.states[si].name == t.to) Enter(static_cast<int>(li), static_cast<int>(si), 0, t.duration);
            break;
        }
    }
}

void Animator::StepTime(float seconds) { Advance(seconds, false); }

void Animator::OnEnable() {
    // Unless the state is to be kept, enabling returns every layer to its default state and every
    // parameter to its default value.
    if (!mKeepStateOnDisable) Rebind();
}

void Animator::Update() {
    // Unscaled time keeps the animator running while the time scale is 0.
    Advance(mUpdateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(), true);
}

}  // namespace engine
