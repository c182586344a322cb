/*
 * Turns a list of tween cells into one sequence on this object: the cells run one after another,
 * and the move, scale, rotate and alpha tweens inside a cell run together. Cells come from JSON
 * through the codec, from another component, from message records or from code. Play, Replay and
 * PlayDelay lead to SequencePlay, which restores the captured starting pose, builds the timeline
 * and starts it; OnComplete then clears the state, restarts a loop and calls the callbacks. Play
 * looks at the member sequence to tell resuming from starting, so it must be empty once a play is
 * over.
 */
#include "ui/tween/DoTweenClass.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/Hotfix.h"
#include "engine/animation/CurveFieldCodec.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/base/Debug.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "protocol/messages/TweenData.h"

namespace engine {

// A cell: {"time": 1, "delayTime": 0, "animationCurve": [[0, 0, 1, 1], [1, 1, 1, 1]], "move": "To",
// "posVec3": [0, 40, 0], "isLocalPosition": true, "scale": "Form", "scaleVec3": [0, 0, 1], ...,
// "audioClip": 4101}; a key left out keeps the cell's default. Copies share the curve and the clip.
template <>
struct FieldCodec<std::shared_ptr<client::DoTweenClass::DoTweenCell>> {
    using Cell = client::DoTweenClass::DoTweenCell;
    using T = std::shared_ptr<Cell>;

    static bool Read(const JsonView& v, T& out, FieldReadContext& ctx) {
        if (v.isNull()) {
            out.reset();
            return true;
        }
        if (!v.isObject()) return ctx.Fail("expects a tween cell {\"time\", \"move\", ...}");
        static const char* const kDoTweenCellKeys[] = {"time",     "delayTime",  "animationCurve",  "alpha",
                                                       "move",     "scale",      "rotate",          "alphaVal",
                                                       "posVec3",  "scaleVec3",  "isLocalPosition", "rotateVec3",
                                                       "audioClip"};
        // A misspelt key is an error, as it would otherwise silently leave the default in place. A
        // new cell field needs its name both in this table and in the chain of reads below.
        for (const std::string& key : v.keys())
            if (std::find(std::begin(kDoTweenCellKeys), std::end(kDoTweenCellKeys), key) == std::end(kDoTweenCellKeys))
                return ctx.Fail("unknown key \"" + key + "\"");
        auto cell = std::make_shared<Cell>();
        AnimationCurve curve;
        const bool ok = Key(v, "time", cell->time, ctx) && Key(v, "delayTime", cell->delayTime, ctx) &&
                        Key(v, "animationCurve", curve, ctx) && Key(v, "alpha", cell->alpha, ctx) &&
                        Key(v, "move", cell->move, ctx) && Key(v, "scale", cell->scale, ctx) &&
                        Key(v, "rotate", cell->rotate, ctx) && Key(v, "alphaVal", cell->alphaVal, ctx) &&
                        Key(v, "posVec3", cell->posVec3, ctx) && Key(v, "isLocalPosition", cell->isLocalPosition, ctx) &&
                        Key(v, "scaleVec3", cell->scaleVec3, ctx) && Key(v, "rotateVec3", cell->rotateVec3, ctx) &&
                        Key(v, "audioClip", cell->audioClip, ctx);
        if (!ok) return false;
        // The curve is read into a local because the cell holds it by shared pointer; without the
        // key, the cell keeps its default pointer and no empty curve is attached.
        if (v.find("animationCurve")) cell->animationCurve = std::make_shared<AnimationCurve>(std::move(curve));
        // Handed over only after every key was read, so a failed read leaves out as it was.
        out = std::move(cell);
        return true;
    }
    // Each copy gets its own cell, so changing a time or a target in one does not change the
    // other.
    static void Copy(const T& src, T& dst, const ObjectRemap&) { dst = src ? std::make_shared<Cell>(*src) : nullptr; }
    static std::string Dump(const T& v) {
        if (!v) return "null";
        return "{time " + field_detail::FormatNumber(v->time) + ", delay " + field_detail::FormatNumber(v->delayTime) +
               ", move " + FieldCodec<client::DoTweenClass::TweenType>::Dump(v->move) + ", scale " +
               FieldCodec<client::DoTweenClass::TweenType>::Dump(v->scale) + ", rotate " +
               FieldCodec<client::DoTweenClass::TweenType>::Dump(v->rotate) + ", alpha " +
               FieldCodec<client::DoTweenClass::TweenType>::Dump(v->alpha) + "}";
    }

private:
    // An absent key counts as success and leaves field alone. On failure the codec's message is
    // put back with the key in front, as in "time: ...", and so has to be copied before
    // ClearError.
    template <class F>
    static bool Key(const JsonView& v, const char* name, F& field, FieldReadContext& ctx) {
        const std::optional<JsonView> value = v.find(name);
        if (!value || FieldCodec<F>::Read(*value, field, ctx)) return true;
        const std::string why = ctx.error();
        ctx.ClearError();
        return ctx.Fail(std::string(name) + ": " + why);
    }
};

}  // namespace engine

namespace client {

namespace {

engine::CanvasGroup* OpacityGroup(engine::GameObject* go) {
    engine::CanvasGroup* group = go->GetComponent<engine::CanvasGroup>();
    return group ? group : go->AddComponent<engine::CanvasGroup>();
}

// With the fallback (1, 1, 1), the list [2] gives (2, 1, 1); entries past the third are ignored.
engine::Vector3 VectorOf(const std::vector<float>& values, engine::Vector3 fallback) {
    // A list shorter than three keeps the cell's default for the missing entries.
    if (values.size() > 0) fallback.x = values[0];
    if (values.size() > 1) fallback.y = values[1];
    if (values.size() > 2) fallback.z = values[2];
    return fallback;
}

// An unknown wire value becomes None, which leaves that property out of the animation.
DoTweenClass::TweenType DoTweenClassTypeOf(DoTween::Battle::TweenType wire) {
    switch (wire) {
        case DoTween::Battle::TweenType::To: return DoTweenClass::TweenType::To;
        case DoTween::Battle::TweenType::Form: return DoTweenClass::TweenType::Form;
        default: return DoTweenClass::TweenType::None;
    }
}

void Finish(const std::shared_ptr<engine::Tweener>& tween, const DoTweenClass::DoTweenCell& cell, bool from) {
    // The lambda holds its own reference to the curve, so the tween can still evaluate it after
    // the cell is gone. Without a curve the tween's own easing stays.
    if (cell.animationCurve) {
        std::shared_ptr<engine::AnimationCurve> curve = cell.animationCurve;
        tween->SetEase([curve](float t) { return curve->Evaluate(t); });
    }
    if (from) tween->From();
}

}  // namespace

DoTweenClass::DoTweenClass() { HOTFIX_CTOR(DoTweenClass, 0); }

void DoTweenClass::RegisterComponent() {
    HOTFIX_STATIC_VOID(DoTweenClass, RegisterComponent, 0);
    engine::ComponentFactory::RegisterEnum<TweenType>(
        {{"None", TweenType::None}, {"To", TweenType::To}, {"Form", TweenType::Form}});
    engine::ComponentFactory::Register<DoTweenClass>("DoTweenClass")
        .Field("doTweenCellList", &DoTweenClass::doTweenCellList)
        .Field("isLoops", &DoTweenClass::isLoops)
        .Field("isEnablePlay", &DoTweenClass::isEnablePlay)
        .Field("isStartPlay", &DoTweenClass::isStartPlay)
        .Field("doTweenName", &DoTweenClass::doTweenName)
        .Field("isOpen", &DoTweenClass::isOpen);
}

void DoTweenClass::OnEnable() {
    HOTFIX_VOID(DoTweenClass, OnEnable, 0);
    if (!isEnablePlay) return;
    if (isLoops) PlayLoops(0);
    else Replay(0, false);
}

void DoTweenClass::Start() {
    HOTFIX_VOID(DoTweenClass, Start, 0);
    if (!isStartPlay) return;
    if (isLoops) PlayLoops(0);
    else Replay(0, false);
}

// While a sequence exists this only resumes it: time is ignored, and loops takes effect when
// OnComplete reads isLoops.
void DoTweenClass::Play(float time, bool loops) {
    HOTFIX_VOID(DoTweenClass, Play, 0, time, loops);
    isLoops = loops;
    if (sequence) sequence->Play();
    else Replay(time, loops);
}

void DoTweenClass::PlayLoops(float time) {
    HOTFIX_VOID(DoTweenClass, PlayLoops, 0, time);
    Play(time, true);
}

void DoTweenClass::Replay(float time, bool loops) {
    HOTFIX_VOID(DoTweenClass, Replay, 0, time, loops);
    // Cleared so that an empty list cannot loop forever: SequencePlay then goes straight to
    // OnComplete, which would restart through Play if isLoops were still true. With cells in the
    // list, SequencePlay sets the flag again.
    isLoops = false;
    if (sequence) {
        // To its end without its callback steps: the dropped play reports no completion.
        std::shared_ptr<engine::Sequence> old = std::move(sequence);
        // Has to come before SequencePlay, or the end values of the old tweens would overwrite the
        // pose that ResetData restores.
        old->Complete(false);
    }
    SequencePlay(time, loops);
}

// Does not resume a paused sequence as Play does, but builds a new one that plays once, with time
// as the delay before the whole of it.
void DoTweenClass::PlayDelay(float time) {
    HOTFIX_VOID(DoTweenClass, PlayDelay, 0, time);
    SequencePlay(time, false);
}

void DoTweenClass::SequencePlay(float delayTime, bool loops) {
    HOTFIX_VOID(DoTweenClass, SequencePlay, 0, delayTime, loops);
    // The pose is restored before any tween is made, so each play starts from the same values and
    // not from where the last one ended.
    ResetData();
    if (doTweenCellList.empty()) {
        OnComplete();
        return;
    }
    isPlayStatus = true;
    isLoops = loops;
    std::shared_ptr<engine::Sequence> seq = engine::Tweens::NewSequence();
    seq->SetDelay(delayTime);
    seq->SetTarget(gameObject());
    seq->Pause();
    float cursor = 0;  // the end of the timeline so far
    for (const CellPtr& cellPtr : doTweenCellList) {
        if (!cellPtr) continue;
        DoTweenCell& cell = *cellPtr;
        // Such a cell, like a null one, takes no time on the timeline, and its sound is not
        // played.
        if (cell.move == TweenType::None && cell.scale == TweenType::None && cell.rotate == TweenType::None &&
            cell.alpha == TweenType::None)
            continue;
        // Written into the cell itself, so GetDoTweenTime counts the 0.001 from then on.
        if (cell.time == 0) cell.time = 0.001f;
        bool first = true;
        auto place = [&](const engine::TweenPtr& tween) {
            if (!tween) return;
            // The cell's first tween carries the delay and extends the timeline; the others join
            // it to run beside it. Which one is first depends on the types in use, in the order
            // move, scale, rotate, alpha.
            if (first) {
                tween->SetDelay(cell.delayTime);
                seq->Append(tween);
                first = false;
            } else {
                seq->Join(tween);
            }
        };
        if (cell.move != TweenType::None) place(Move(cell));
        if (cell.scale != TweenType::None) place(Scale(cell));
        if (cell.rotate != TweenType::None) place(Rotate(cell));
        if (cell.alpha != TweenType::None) place(Alpha(cell));
        // Follows by hand the times that appending produces, for the sound. With delays 0.5 and
        // 0.2 and times 1 and 2, the first cell runs from 0.5 to 1.5 and the second from 1.7 to
        // 3.7, not counting delayTime.
        const float cellStart = cursor + cell.delayTime;
        cursor = cellStart + cell.time;
        // The sound starts with the cell's tweens, at its moment on the timeline.
        if (cell.audioClip) {
            // The callback does not keep the cell alive; if the cell or the component is gone by
            // then, it does nothing.
            std::weak_ptr<DoTweenCell> weak = cellPtr;
            engine::Ref<DoTweenClass> self(this);
            seq->InsertCallback(cellStart, [self, weak] {
                if (CellPtr c = weak.lock(); c && self) self->PlayerAudioClip(*c);
            });
        }
    }
    engine::Ref<DoTweenClass> self(this);
    seq->AppendCallback([self] {
        if (self) self->OnComplete();
    });
    // Stored before Play, so that an OnComplete reached from within Play would clear this sequence
    // and the member would not be set again afterwards.
    sequence = seq;
    seq->Play();
}

// Only pauses: the sequence is kept for Play to resume, and GetPlayStatus still answers true for
// it.
void DoTweenClass::Stop() {
    HOTFIX_VOID(DoTweenClass, Stop, 0);
    if (sequence) sequence->Pause();
}

void DoTweenClass::Complete() {
    HOTFIX_VOID(DoTweenClass, Complete, 0);
    if (sequence) {
        // OnComplete resets the member during this call, so the local reference keeps the sequence
        // alive until Complete returns. The callback steps run here, so a looping play begins its
        // next round.
        std::shared_ptr<engine::Sequence> running = sequence;
        running->Complete(true);
    }
}

bool DoTweenClass::GetPlayStatus() {
    HOTFIX_FN(DoTweenClass, GetPlayStatus, 0);
    return isPlayStatus;
}

// Cells of 0.5 + 1 and 0.2 + 2 give 3.7; a delay passed to Play or PlayDelay is not counted.
float DoTweenClass::GetDoTweenTime() {
    HOTFIX_FN(DoTweenClass, GetDoTweenTime, 0);
    float total = 0;
    for (const CellPtr& cell : doTweenCellList)
        if (cell) total += cell->delayTime + cell->time;
    return total;
}

// Captures the pose that ResetData restores before each play. Without a CanvasGroup, initAlpha
// keeps its earlier value, which ResetData applies once Alpha has added a group.
void DoTweenClass::Init() {
    HOTFIX_VOID(DoTweenClass, Init, 0);
    isInit = true;
    initPos = transform()->localPosition();
    initScale = transform()->localScale();
    initRotate = transform()->localEulerAngles();
    if (auto* group = GetComponent<engine::CanvasGroup>()) initAlpha = group->alpha();
}

// Makes the current position, scale and rotation the new starting pose; the starting opacity stays
// as it was.
void DoTweenClass::Reset() {
    HOTFIX_VOID(DoTweenClass, Reset, 0);
    initPos = transform()->localPosition();
    initScale = transform()->localScale();
    initRotate = transform()->localEulerAngles();
}

void DoTweenClass::ResetData() {
    HOTFIX_VOID(DoTweenClass, ResetData, 0);
    if (!isInit) Init();
    transform()->SetLocalPosition(initPos);
    transform()->SetLocalScale(initScale);
    transform()->SetLocalEulerAngles(initRotate);
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(initAlpha);
}

// A null slot counts as invalid too, because the setters below dereference the cell.
bool DoTweenClass::ValidIndex(int32_t index) const {
    HOTFIX_FN(DoTweenClass, ValidIndex, 0, index);
    return index >= 0 && static_cast<size_t>(index) < doTweenCellList.size() && doTweenCellList[index];
}

void DoTweenClass::SetTweenDelay(int32_t index, float time) {
    HOTFIX_VOID(DoTweenClass, SetTweenDelay, 0, index, time);
    if (ValidIndex(index)) doTweenCellList[index]->delayTime = time;
}

void DoTweenClass::SetTweenTime(int32_t index, float time) {
    HOTFIX_VOID(DoTweenClass, SetTweenTime, 0, index, time);
    if (ValidIndex(index)) doTweenCellList[index]->time = time;
}

// Replaces the cell at index and shifts nothing; an index equal to the size is ignored, so
// appending goes through Add.
void DoTweenClass::Insert(int32_t index, CellPtr cell) {
    HOTFIX_VOID(DoTweenClass, Insert, 0, index, cell);
    if (index >= 0 && static_cast<size_t>(index) < doTweenCellList.size()) doTweenCellList[index] = std::move(cell);
}

void DoTweenClass::Add(CellPtr cell) {
    HOTFIX_VOID(DoTweenClass, Add, 0, cell);
    doTweenCellList.push_back(std::move(cell));
}

// Later cells move down by one index. A sequence already built keeps the removed cell's tweens,
// but a sound still to come is dropped if nothing else holds the cell.
void DoTweenClass::Remove(int32_t index) {
    HOTFIX_VOID(DoTweenClass, Remove, 0, index);
    if (index >= 0 && static_cast<size_t>(index) < doTweenCellList.size())
        doTweenCellList.erase(doTweenCellList.begin() + index);
}

DoTweenClass::CellPtr DoTweenClass::GetDoTweenCellByIndex(int32_t index) {
    HOTFIX_FN(DoTweenClass, GetDoTweenCellByIndex, 0, index);
    if (index < 0 || static_cast<size_t>(index) >= doTweenCellList.size()) return nullptr;
    return doTweenCellList[index];
}

// Describes the current pose of obj, or of this object when obj is null, as To targets lasting one
// second. The cell is only returned; Add or Insert puts it into the list.
DoTweenClass::CellPtr DoTweenClass::Create(engine::GameObject* obj) {
    HOTFIX_FN(DoTweenClass, Create, 0, obj);
    engine::GameObject* go = obj ? obj : gameObject();
    auto cell = std::make_shared<DoTweenCell>();
    cell->move = TweenType::To;
    cell->posVec3 = go->transform()->position();
    cell->scale = TweenType::To;
    cell->scaleVec3 = go->transform()->localScale();
    cell->rotate = TweenType::To;
    cell->rotateVec3 = go->transform()->localEulerAngles();
    cell->time = 1;
    cell->delayTime = 0;
    return cell;
}

void DoTweenClass::DoTweenDataToDoTweenData(DoTweenClass* source, Callback callback) {
    HOTFIX_VOID(DoTweenClass, DoTweenDataToDoTweenData, 0, source, callback);
    doTweenCellList.clear();
    if (!source) {
        engine::Debug::LogError("DoTweenClass:DoTweenDataToDoTweenData failed, source is null");
        return;
    }
    isPlayStatus = source->isPlayStatus;
    isLoops = source->isLoops;
    isStartPlay = source->isStartPlay;
    if (!isInit) Init();
    DoTweenCallback = std::move(callback);
    // Each cell is duplicated, so the setters of one component do not affect the other. Null slots
    // are dropped, so indexes can differ from the source's.
    for (const CellPtr& cell : source->doTweenCellList)
        if (cell) doTweenCellList.push_back(std::make_shared<DoTweenCell>(*cell));
}

void DoTweenClass::InitDoTweenData(const std::shared_ptr<DoTween::Battle::DoTweenData>& data, DoTweenClass* target,
                                   Callback callback) {
    HOTFIX_STATIC_VOID(DoTweenClass, InitDoTweenData, 0, data, target, callback);
    if (!data) {
        engine::Debug::Log("Load doTweenData not exist");
        return;
    }
    if (!target) {
        engine::Debug::LogError("DoTweenClass:InitDoTweenData failed, target is null");
        return;
    }
    target->DoTweenCallback = std::move(callback);
    target->isLoops = data->isLoops;
    target->isStartPlay = data->isStartPlay;
    target->doTweenCellList.clear();
    target->doTweenName = data->name.value_or("");
    for (const auto& record : data->doTweenCell) {
        auto cell = std::make_shared<DoTweenCell>();
        // A null record still yields a default cell, which keeps the other cells at the index of
        // their record.
        if (record) CloneFromDoTweenCellProtobuf(*cell, *record);
        target->doTweenCellList.push_back(std::move(cell));
    }
}

void DoTweenClass::CloneFromDoTweenCellProtobuf(DoTweenCell& cell, const DoTween::Battle::DoTweenCell& record) {
    HOTFIX_STATIC_VOID(DoTweenClass, CloneFromDoTweenCellProtobuf, 0, cell, record);
    cell.time = record.time;
    cell.delayTime = record.delayTime;
    // A fresh curve: the default keys stay, so keys at 0 and 1 are not taken.
    cell.animationCurve = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0, 1, 1));
    for (const auto& key : record.animationCurve)
        if (key) cell.animationCurve->AddKey(key->time, key->value);
    cell.alpha = DoTweenClassTypeOf(record.alpha);
    cell.move = DoTweenClassTypeOf(record.move);
    cell.scale = DoTweenClassTypeOf(record.scale);
    cell.rotate = DoTweenClassTypeOf(record.rotate);
    cell.alphaVal = record.alphaVal;
    cell.isLocalPosition = record.isLocalPosition;
    cell.posVec3 = VectorOf(record.posVec3, {0, 0, 0});
    cell.scaleVec3 = VectorOf(record.scaleVec3, {1, 1, 1});
    cell.rotateVec3 = VectorOf(record.rotateVec3, {0, 0, 0});
    cell.audioClip = nullptr;
}

engine::TweenPtr DoTweenClass::Move(const DoTweenCell& cell) {
    HOTFIX_FN(DoTweenClass, Move, 0, cell);
    auto tween = cell.isLocalPosition ? engine::Tweens::LocalMove(transform(), cell.posVec3, cell.time)
                                      : engine::Tweens::Move(transform(), cell.posVec3, cell.time);
    Finish(tween, cell, cell.move == TweenType::Form);
    return tween;
}

engine::TweenPtr DoTweenClass::Scale(const DoTweenCell& cell) {
    HOTFIX_FN(DoTweenClass, Scale, 0, cell);
    auto tween = engine::Tweens::Scale(transform(), cell.scaleVec3, cell.time);
    Finish(tween, cell, cell.scale == TweenType::Form);
    return tween;
}

engine::TweenPtr DoTweenClass::Rotate(const DoTweenCell& cell) {
    HOTFIX_FN(DoTweenClass, Rotate, 0, cell);
    auto tween = engine::Tweens::Rotate(transform(), cell.rotateVec3, cell.time, engine::RotateMode::Fast);
    Finish(tween, cell, cell.rotate == TweenType::Form);
    return tween;
}

// The group is fetched when the tween is built, so an object without one gains it before the fade
// begins. alphaVal is on a scale where 255 is fully opaque, so 255 fades to 1.
engine::TweenPtr DoTweenClass::Alpha(const DoTweenCell& cell) {
    HOTFIX_FN(DoTweenClass, Alpha, 0, cell);
    engine::Ref<engine::CanvasGroup> group(OpacityGroup(gameObject()));
    // Both lambdas test the reference, as the group can be destroyed while the tween still exists.
    auto tween = engine::Tweens::Fade([group] { return group ? group->alpha() : 0.0f; },
                                      [group](float a) {
                                          if (group) group->SetAlpha(a);
                                      },
                                      cell.alphaVal / 255, cell.time);
    tween->SetTarget(group.get());
    Finish(tween, cell, cell.alpha == TweenType::Form);
    return tween;
}

void DoTweenClass::PlayerAudioClip(const DoTweenCell& cell) {
    HOTFIX_VOID(DoTweenClass, PlayerAudioClip, 0, cell);
    if (cell.audioClip) sPlayAudioClipHook(SoundGroupType::Effect, cell.audioClip);
}

void DoTweenClass::OnComplete() {
    HOTFIX_VOID(DoTweenClass, OnComplete, 0);
    // This and the reset below come before the restart: Play would otherwise find the finished
    // sequence and try to resume it instead of building a new one.
    isPlayStatus = false;
    sequence.reset();
    // The next round starts before the callbacks, so with cells in the list they already see
    // GetPlayStatus as true. It starts with delay 0: PlayLoops(2) waits two seconds only before
    // the first round.
    if (isLoops) Play(0, true);
    if (DoTweenCallback) {
        // Called through a copy, because the callback may assign a new DoTweenCallback, which
        // would destroy the function while it runs.
        Callback callback = DoTweenCallback;
        callback();
    }
    if (callbackGameObject) {
        CallbackGameObject callback = callbackGameObject;
        callback(gameObject());
    }
}

}  // namespace client
