/*
 * Runs a cafe customer as a set of states whose steps are paced by animations and waypoints. A
 * state hands an action row to the item, which plays the row's animation names in turn; Update
 * moves on when a clip has run through, and after the last name the finish callback returns
 * control to the state. A state that finishes leads to the switch state, which reads the item's
 * next state, walk index and path, so these have to be set beforehand. SetActions builds the
 * machine and has to come before Seat, which starts it.
 */
#include "features/cafe/views/CoffeeBuildNPCItem.h"

#include <algorithm>
#include <set>

#include "config/TemplateManager.h"
#include "config/tables/rows/GuestTables.h"
#include "core/Log.h"
#include "core/SimpleState.h"
#include "core/SimpleStateManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/animation/Animator.h"
#include "engine/animation/WaypointMover.h"
#include "engine/animation/WaypointPath.h"
#include "engine/base/Time.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Collider.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/cafe/model/CoffeeBuildNPCAnimation.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildNPCAttachment.h"
#include "features/cafe/views/CoffeeBuildNPCManager.h"
#include "features/cafe/views/CoffeeBuildNPCVisibleListener.h"

namespace client {

namespace {

using Ids = CoffeeBuildNPCStatesId;
const char* const kMissingRow = "------------------------------ ";
constexpr int kMaxStepsPerFrame = 32;

// Copies the table row, so the item and the states share an action that no longer depends on the
// table. Null when the id has no row.
std::shared_ptr<tvrtemplate::NPCACTION> ActionRow(uint32_t id) {
    const tvrtemplate::NPCACTION* row = TemplateManager::GetInstance()->GetNPCActionItemById(id);
    return row ? std::make_shared<tvrtemplate::NPCACTION>(*row) : nullptr;
}

// A state of one customer. Its action handler acts only while the state is the machine's
// current one: a handler left behind by a cut-off or a pending retry does nothing.
class NPCState : public SimpleState {
public:
    NPCState(int32_t stateId, int32_t next, CoffeeBuildNPCItem* item) : SimpleState(stateId, next), mItem(item) {}

protected:
    bool Current() {
        SimpleStateMachine* machine = GetStateMachine();
        return mItem && machine && machine->GetCurrentStateID() == GetID();
    }
    // The alive check comes first because the lambda holds a bare pointer to the state: once the
    // state is destroyed the lock fails and Current is not reached. Current then filters out flags
    // that arrive after the machine has moved on.
    DelegateUtils::IntDelegate Handler() {
        return DelegateUtils::IntDelegate::Bind(mItem.get(), [this, alive = std::weak_ptr<bool>(mAlive)](int flag) {
            if (alive.lock() && Current()) OnAction(flag);
        });
    }
    // Flag 0: the same row again after the last frame's duration, without cut-off.
    void RetryLater() {
        // Copied out here because mPlaying may hold another row by the time the timer fires.
        std::shared_ptr<tvrtemplate::NPCACTION> row = mPlaying;
        engine::Ref<CoffeeBuildNPCItem> item = mItem;
        TimerManager::GetInstance()->AddTimer(
            engine::Time::deltaTime(),
            DelegateUtils::VoidDelegate::Bind(item.get(), [this, row, item, alive = std::weak_ptr<bool>(mAlive)] {
                if (alive.lock() && item && Current()) item->SetAndPlayAction(row, Handler(), false);
            }),
            nullptr);
    }
    virtual void OnAction(int flag) = 0;

    engine::Ref<CoffeeBuildNPCItem> mItem;
    std::shared_ptr<tvrtemplate::NPCACTION> mPlaying;
    // Callbacks left with a timer or a mover outlive a replaced state machine: they check this.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// Decides where the machine goes next. Sitters pass straight through; walkers first get a path
// when they have none or theirs is used up.
class CoffeeBuildNPCStateSwitchAction : public NPCState {
public:
    explicit CoffeeBuildNPCStateSwitchAction(CoffeeBuildNPCItem* item) : NPCState(Ids::NPCStateSwitchAction, -1, item) {}

protected:
    void DoOnEnter() override {
        CoffeeBuildNPCItem* item = mItem.get();
        if (!item || !item->CountStep()) return;
        if (item->IsHaveWalkAction()) {
            std::shared_ptr<tvrtemplate::PATHACTION> path = item->GetPathAction();
            const int legs = path ? static_cast<int>(path->walk_action.size()) : 0;
            // Tested only on the way to a walk, so the pause at the last waypoint is still played.
            // With 3 entries in walk_action the customer walks at index 0 and 1, pauses at index
            // 2, and then 2 >= 3 - 1 draws a new path.
            if (!path || (item->GetNextState() == Ids::NPCStateWalkAction && item->GetWalkIndex() >= legs - 1)) {
                const std::vector<uint32_t>& ids = item->GetRandomActions();
                if (ids.empty()) return;
                const uint32_t drawn = ids[static_cast<size_t>(CoffeeBuildNPCManager::GetInstance()->NextRandom(
                    static_cast<int>(ids.size())))];
                const tvrtemplate::PATHACTION* row = TemplateManager::GetInstance()->GetNPCPathActionItemById(drawn);
                if (!row || row->walk_action.empty()) {
                    // Without the row (or its legs) the walker has nowhere to go: it stays.
                    Log::LogError(kMissingRow + std::to_string(drawn));
                    // With the path cleared, the next entry into this state, such as the one after
                    // a tap, draws again.
                    item->SetPathAction(nullptr);
                    return;
                }
                item->SetPathAction(std::make_shared<tvrtemplate::PATHACTION>(*row));
                item->SetWalkIndex(0);
                // The same path may be drawn twice in a row. Clearing the mover makes the walk
                // state see a changed path and start it from the beginning instead of resuming.
                if (engine::WaypointMover* mover = item->GetNpcSplineMove()) mover->SetPath(nullptr);
            }
        }
        item->GotoState(item->GetNextState());
    }
    void DoOnExit() override {}
    void DoOnUpdate() override {}
    void OnAction(int) override {}
};

// A sitter stays in this state and draws one action after another; a walker plays the one idle
// action that belongs to its waypoint and then moves on to the next leg.
class CoffeeBuildNPCStateRandomAction : public NPCState {
public:
    explicit CoffeeBuildNPCStateRandomAction(CoffeeBuildNPCItem* item) : NPCState(Ids::NPCStateRandomAction, Ids::NPCStateSwitchAction, item) {}

protected:
    void DoOnEnter() override { PlayNext(); }
    void DoOnExit() override {}
    void OnAction(int flag) override {
        if (flag == CoffeeBuildNPCItem::kRefused) {
            RetryLater();
        } else if (flag == CoffeeBuildNPCItem::kFinished) {
            if (mItem->IsHaveWalkAction()) {
                // Has to be set before FinishState, because the switch state reads it on entry.
                mItem->SetNextState(Ids::NPCStateWalkAction);
                FinishState();
            } else {
                PlayNext();
            }
        }
    }

private:
    // When an idle row is missing this reports kFinished itself, which for a sitter leads straight
    // back into this method; CountStep bounds that recursion. If the switch state took step 1 of
    // the frame, 31 draws fit before the customer is stopped.
    void PlayNext() {
        CoffeeBuildNPCItem* item = mItem.get();
        if (!item || !item->CountStep()) return;
        if (item->IsHaveWalkAction()) {
            std::shared_ptr<tvrtemplate::PATHACTION> path = item->GetPathAction();
            const int index = item->GetWalkIndex();
            // An id of 0, or a walk index past the end of idle_action, means no pause. With 2
            // entries and index 2 the id becomes 0 and the walk goes on at once.
            const uint32_t idle = path && index >= 0 && index < static_cast<int>(path->idle_action.size())
                                    ? path->idle_action[static_cast<size_t>(index)]
                                    : 0;
            mPlaying = idle != 0 ? ActionRow(idle) : nullptr;
            if (mPlaying)
                item->SetAndPlayAction(mPlaying, Handler(), true);
            else
                OnAction(CoffeeBuildNPCItem::kFinished);  // no pause at this waypoint
            return;
        }
        const std::vector<uint32_t>& ids = item->GetRandomActions();
        if (ids.empty()) return;
        const uint32_t drawn =
            ids[static_cast<size_t>(CoffeeBuildNPCManager::GetInstance()->NextRandom(static_cast<int>(ids.size())))];
        mPlaying = ActionRow(drawn);
        if (mPlaying) {
            item->SetAndPlayAction(mPlaying, Handler(), true);
        } else {
            if (mLogged.insert(drawn).second) Log::LogError(kMissingRow + std::to_string(drawn));
            OnAction(CoffeeBuildNPCItem::kFinished);
        }
    }

    // Missing idle rows, each logged once.
    std::set<uint32_t> mLogged;
};

// Plays the tap's action once and returns through the switch state. The item's next state, walk
// index and path are left untouched, so the switch state still knows what the tap interrupted.
class CoffeeBuildNPCStateClickAction : public NPCState {
public:
    explicit CoffeeBuildNPCStateClickAction(CoffeeBuildNPCItem* item) : NPCState(Ids::NPCStateClickAction, Ids::NPCStateSwitchAction, item) {}

protected:
    void DoOnEnter() override {
        CoffeeBuildNPCItem* item = mItem.get();
        if (!item) return;
        mPlaying = ActionRow(CoffeeBuildNPCItem::kClickActionId);
        if (!mPlaying) {
            Log::LogError(kMissingRow + std::to_string(CoffeeBuildNPCItem::kClickActionId));
            FinishState();  // nothing to nod with: back to what it was doing
            return;
        }
        item->SetAndPlayAction(mPlaying, Handler(), true);
    }
    void DoOnExit() override {}
    void DoOnUpdate() override {}
    void OnAction(int flag) override {
        if (flag == CoffeeBuildNPCItem::kRefused)
            RetryLater();
        else if (flag == CoffeeBuildNPCItem::kFinished)
            FinishState();
    }
};

// Covers one leg: the mover carries the customer while the walk action repeats, and the mover's
// waypoint event, not the end of an animation, ends the state.
class CoffeeBuildNPCStateWalkAction : public NPCState {
public:
    explicit CoffeeBuildNPCStateWalkAction(CoffeeBuildNPCItem* item) : NPCState(Ids::NPCStateWalkAction, Ids::NPCStateSwitchAction, item) {}

protected:
    void DoOnEnter() override {
        CoffeeBuildNPCItem* item = mItem.get();
        if (!item) return;
        if (!item->IsHaveWalkAction()) {
            item->SetNextState(Ids::NPCStateRandomAction);
            FinishState();
            return;
        }
        mPathAction = item->GetPathAction();
        if (!mPathAction) return;
        const int index = item->GetWalkIndex();
        uint32_t walkId = index >= 0 && index < static_cast<int>(mPathAction->walk_action.size())
                              ? mPathAction->walk_action[static_cast<size_t>(index)]
                              : 0;
        if (walkId == 0) walkId = CoffeeBuildNPCItem::kDefaultWalkActionId;
        mPlaying = ActionRow(walkId);
        if (!mPlaying) Log::LogError(kMissingRow + std::to_string(walkId));
        moveComponent = engine::Ref<engine::WaypointMover>(item->GetNpcSplineMove());
        const std::string pathName = mPathAction->path_name.value_or("");
        engine::WaypointPath* path = CoffeeBuildNPCManager::GetInstance()->GetPathManagerByName(pathName);
        engine::WaypointMover* mover = moveComponent.get();
        // Without a path or a mover the leg counts as done at once, so the walk index still
        // advances instead of the customer waiting for an event that cannot come.
        if (!path || !mover) {
            if (!path) Log::LogError("------------Can not find path------------------ " + pathName);
            Arrive();
            return;
        }
        mover->loopType = engine::WaypointLoopType::None;
        mover->ChangeSpeed(mPlaying ? mPlaying->walk_speed : 0);
        // A path new to the mover starts from the beginning. The same path means that an earlier
        // leg ended at a waypoint or a tap cut in, and the mover goes on from where it is.
        if (mover->GetPath() != path) {
            mover->startOnLoad = false;
            // Once the path is set, events are added until each waypoint has one, since Hook can
            // only attach to events that exist. A path of 5 points on a mover with 2 events adds
            // 3.
            mover->SetPath(path);
            while (static_cast<int>(mover->events.size()) < path->Count()) mover->events.emplace_back();
            // The listeners have to be in place before the mover starts, or an early arrival would
            // go unnoticed.
            Hook(mover);
            mover->StartMove();
        } else {
            Hook(mover);
            mover->Resume();
        }
        if (mPlaying) item->SetAndPlayAction(mPlaying, Handler(), true);
    }
    // Waypoints passed in another state must not advance the walk, so the events are emptied on
    // leaving; each entry attaches its listeners anew.
    void DoOnExit() override {
        if (engine::WaypointMover* mover = moveComponent.get())
            for (auto& event : mover->events) event.RemoveAllListeners();
    }
    void DoOnUpdate() override {}
    // A walk row without animations can finish inside SetAndPlayAction and come back here at once;
    // CountStep breaks that chain.
    void OnAction(int flag) override {
        if (flag == CoffeeBuildNPCItem::kRefused) {
            RetryLater();
        } else if (flag == CoffeeBuildNPCItem::kFinished && mItem && mItem->CountStep()) {
            mItem->SetAndPlayAction(mPlaying, Handler(), true);  // the walk goes on for the whole leg
        }
    }

private:
    // Starts at 1 because the first waypoint is where the path begins, not a place to arrive at.
    // Clearing each event first keeps one listener per waypoint however often the state is
    // entered.
    void Hook(engine::WaypointMover* mover) {
        for (size_t i = 1; i < mover->events.size(); ++i) {
            mover->events[i].RemoveAllListeners();
            mover->events[i].AddListener(mItem.get(), [this, alive = std::weak_ptr<bool>(mAlive)] {
                if (alive.lock() && Current()) Arrive();
            });
        }
    }
    // Pauses the mover, gives the customer the waypoint's rotation and moves the index on. After
    // walk_action[0] the index is 1, so the pause that follows is idle_action[1]. Index and next
    // state are written before FinishState because the switch state reads both.
    void Arrive() {
        CoffeeBuildNPCItem* item = mItem.get();
        if (!item) return;
        if (engine::WaypointMover* mover = moveComponent.get()) {
            mover->Pause();
            engine::WaypointPath* path = mover->GetPath();
            if (engine::GameObject* point = path ? path->GetWaypoint(mover->currentPoint()) : nullptr)
                item->transform()->SetRotation(point->transform()->rotation());
        }
        item->SetWalkIndex(item->GetWalkIndex() + 1);
        item->SetNextState(Ids::NPCStateRandomAction);
        FinishState();
    }

    std::shared_ptr<tvrtemplate::PATHACTION> mPathAction;
    engine::Ref<engine::WaypointMover> moveComponent;
};

}  // namespace

CoffeeBuildNPCItem::CoffeeBuildNPCItem() { HOTFIX_CTOR(CoffeeBuildNPCItem, 0); }

void CoffeeBuildNPCItem::RegisterComponent() {
    HOTFIX_STATIC_VOID(CoffeeBuildNPCItem, RegisterComponent, 0);
    engine::ComponentFactory::Register<CoffeeBuildNPCItem>("CoffeeBuildNPCItem");
}

void CoffeeBuildNPCItem::Awake() {
    HOTFIX_VOID(CoffeeBuildNPCItem, Awake, 0);
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    attachment = engine::Ref<CoffeeBuildNPCAttachment>(GetComponent<CoffeeBuildNPCAttachment>());
    hairAnimator = engine::Ref<engine::Animator>(attachment ? attachment->HairAnimator() : nullptr);
    npcSplineMove = engine::Ref<engine::WaypointMover>(GetComponent<engine::WaypointMover>());
    CoffeeBuildNPCVisibleListener* listener = gameObject()->GetComponentInChildren<CoffeeBuildNPCVisibleListener>(true);
    // A listener added here goes on the renderer's own object, because IsNpcVisible looks for the
    // renderer beside it. With neither listener nor renderer the customer counts as not visible.
    if (!listener) {
        if (auto* renderer = gameObject()->GetComponentInChildren<engine::Renderer>(true))
            listener = Global::AddComponentIfNotExist<CoffeeBuildNPCVisibleListener>(renderer->gameObject());
    }
    coffeeBuildNPCVisibleListener = engine::Ref<CoffeeBuildNPCVisibleListener>(listener);
    Global::RegisterButtonClick(gameObject(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildNPCItem::OnButtonClick),
                                true);
}

void CoffeeBuildNPCItem::OnDestroy() {
    HOTFIX_VOID(CoffeeBuildNPCItem, OnDestroy, 0);
    if (npcStateMachine) SimpleStateManager::GetInstance()->RemoveStateMachine(npcStateMachine);
    npcStateMachine.reset();
}

void CoffeeBuildNPCItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildNPCItem, OnButtonClick, 0, go);
    if (is_click) GotoState(Ids::NPCStateClickAction);
}

// Exactly [0] makes a sitter that draws from idleActions. Any other list, an empty one included,
// makes a walker and idleActions is ignored: [0, 5] gives a walker that draws from 0 and 5.
void CoffeeBuildNPCItem::SetActions(const std::vector<uint32_t>& walkActions, const std::vector<uint32_t>& idleActions) {
    HOTFIX_VOID(CoffeeBuildNPCItem, SetActions, 0, walkActions, idleActions);
    if (walkActions.size() == 1 && walkActions[0] == 0) {
        actionType = NPCActionType::Idle;
        actions = idleActions;
    } else {
        actionType = NPCActionType::Walk;
        actions = walkActions;
    }
    nextState = Ids::NPCStateRandomAction;
    // Once the old machine's states are destroyed, their pending callbacks find mAlive expired.
    // The new machine enters no state here; Seat does that.
    if (npcStateMachine) SimpleStateManager::GetInstance()->RemoveStateMachine(npcStateMachine);
    npcStateMachine = SimpleStateManager::GetInstance()->CreateStateMachine();
    npcStateMachine->AddState(std::make_shared<CoffeeBuildNPCStateSwitchAction>(this));
    npcStateMachine->AddState(std::make_shared<CoffeeBuildNPCStateRandomAction>(this));
    npcStateMachine->AddState(std::make_shared<CoffeeBuildNPCStateClickAction>(this));
    npcStateMachine->AddState(std::make_shared<CoffeeBuildNPCStateWalkAction>(this));
}

// Without a machine from SetActions the final GotoState does nothing. It comes last because it can
// play the first animation at once, and by then the location flag and the seat have to be in
// place.
void CoffeeBuildNPCItem::Seat(const std::string& seatLocation, engine::Transform* seatObj, bool showShadow, bool isClick) {
    HOTFIX_VOID(CoffeeBuildNPCItem, Seat, 0, seatLocation, seatObj, showShadow, isClick);
    location = seatLocation;
    is_click = isClick;
    isRunning = true;
    if (animator && !location.empty()) animator->SetBool(location, true);
    if (hairAnimator && !location.empty()) hairAnimator->SetBool(location, true);
    // Zero local position and identity rotation put the customer exactly on the seat's own pose.
    // With a null seat it stays where it is.
    if (seatObj) {
        transform()->SetParent(seatObj, false);
        transform()->SetLocalPosition(engine::Vector3());
        transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    GotoState(Ids::NPCStateSwitchAction);
}

// One-way: the companion does not learn of this customer. A duplicate is dropped because
// RandomLookAt would draw it more often.
void CoffeeBuildNPCItem::AddCompanion(CoffeeBuildNPCItem* companion) {
    HOTFIX_VOID(CoffeeBuildNPCItem, AddCompanion, 0, companion);
    if (!companion) return;
    for (const auto& known : companionItems)
        if (known.get() == companion) return;
    companionItems.emplace_back(companion);
}

std::vector<CoffeeBuildNPCItem*> CoffeeBuildNPCItem::GetCompanions() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetCompanions, 0);
    std::vector<CoffeeBuildNPCItem*> out;
    for (const auto& c : companionItems)
        if (c) out.push_back(c.get());
    return out;
}

// A callback may start the next action from inside this call, so the playing action, its index and
// its flag can all have changed on return; callers touch none of them afterwards.
void CoffeeBuildNPCItem::Fire(int flag) {
    HOTFIX_VOID(CoffeeBuildNPCItem, Fire, 0, flag);
    const DelegateUtils::IntDelegate callbacks = finishCallBack;  // a listener may replace it
    for (const auto& callable : callbacks.callables())
        if (callable.IsCallable()) callable.fn(flag);
}

// Without forceCutOff a request during a running action is refused, and kRefused goes to the
// callback already stored, since the new one is taken over only on acceptance. With it, the
// running action is replaced and its callback hears nothing more.
void CoffeeBuildNPCItem::SetAndPlayAction(std::shared_ptr<tvrtemplate::NPCACTION> action,
                                          DelegateUtils::IntDelegate callBack, bool forceCutOff) {
    HOTFIX_VOID(CoffeeBuildNPCItem, SetAndPlayAction, 0, action, callBack, forceCutOff);
    if (isPlayingAction && !forceCutOff) {
        Fire(kRefused);
        return;
    }
    playingAction = std::move(action);
    playingIndex = 0;
    finishCallBack = std::move(callBack);
    isPlayingAction = true;
    PlayAnimation();
}

// Triggers the animation at playingIndex or, past the last one, reports the action as finished.
// With 3 names in modle_id, indexes 0 to 2 are triggered and Update's step to 3 ends the action. A
// null action finishes like an empty one.
void CoffeeBuildNPCItem::PlayAnimation() {
    HOTFIX_VOID(CoffeeBuildNPCItem, PlayAnimation, 0);
    if (animator && animator->IsInTransition(0)) {
        Fire(kInTransition);
        return;
    }
    if (playingAction && playingIndex < static_cast<int>(playingAction->modle_id.size())) {
        const std::string name = playingAction->modle_id[static_cast<size_t>(playingIndex)];
        if (animator) animator->SetTrigger(name);
        if (hairAnimator) hairAnimator->SetTrigger(name);
        RandomLookAt(name);
        if (attachment) attachment->ShowAttachment(name);
        // Zero-time steps have both animators take up the trigger now instead of on their next
        // regular update, so Update does not judge this animation by the time of the one before.
        if (animator) animator->StepTime(0);
        if (hairAnimator) hairAnimator->StepTime(0);
        state = name;
        return;
    }
    // Cleared before Fire: the callback may start the next action and set the flag again, and
    // clearing it afterwards would make Update ignore that action.
    isPlayingAction = false;
    Fire(kFinished);
}

// The target is a point taken when the animation starts, so the head does not follow a companion
// who walks on. Talk without companions counts as any other animation and ends the look.
void CoffeeBuildNPCItem::RandomLookAt(const std::string& name) {
    HOTFIX_VOID(CoffeeBuildNPCItem, RandomLookAt, 0, name);
    if (!attachment) return;
    std::vector<CoffeeBuildNPCItem*> companions = GetCompanions();
    if (name == CoffeeBuildNPCAnimation::talk && !companions.empty()) {
        const int pick = CoffeeBuildNPCManager::GetInstance()->NextRandom(static_cast<int>(companions.size()));
        attachment->StartLookAt(companions[static_cast<size_t>(pick)]->Position());
    } else if (name == CoffeeBuildNPCAnimation::nodStart || name == CoffeeBuildNPCAnimation::nodLoop ||
               name == CoffeeBuildNPCAnimation::nodEnd) {
        // Without a camera nothing changes, so a look already under way goes on.
        auto camera = CoffeeBuildCameraManager::GetInstance()->GetCurrentShowCameraInitData();
        engine::GameObject* node = camera ? camera->GetCameraObject() : nullptr;
        if (node) attachment->StartLookAt(node->transform()->position());
    } else {
        attachment->StopLookAt();
    }
}

void CoffeeBuildNPCItem::Update() {
    HOTFIX_VOID(CoffeeBuildNPCItem, Update, 0);
    if (!isRunning || !isPlayingAction) return;
    if (attachment) attachment->UpdateShadow(location);
    if (!animator) return;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // A normalized time of 1 is one full pass of the clip. During a blend the reading may still
    // belong to the clip before, so the step waits until the blend is over.
    if (info.normalizedTime >= 1 && !animator->IsInTransition(0)) {
        ++playingIndex;
        PlayAnimation();
    }
}

// Steps 1 to 32 of a frame pass, and a new frame starts again at 1. The 33rd sets mStopped, which
// stays set, so calls in later frames return false too.
bool CoffeeBuildNPCItem::CountStep() {
    HOTFIX_FN(CoffeeBuildNPCItem, CountStep, 0);
    if (mStopped) return false;
    const int frame = engine::Time::frameCount();
    if (frame != mStepFrame) {
        mStepFrame = frame;
        mSteps = 0;
    }
    if (++mSteps <= kMaxStepsPerFrame) return true;
    mStopped = true;
    Log::LogError("------------------------------ " + gameObject()->name() + " has nothing to play and stays idle");
    return false;
}

void CoffeeBuildNPCItem::PlaySeatAnimation(const std::string& animName) {
    HOTFIX_VOID(CoffeeBuildNPCItem, PlaySeatAnimation, 0, animName);
    if (animator) animator->SetTrigger(animName);
}

void CoffeeBuildNPCItem::GotoState(int stateID) {
    HOTFIX_VOID(CoffeeBuildNPCItem, GotoState, 0, stateID);
    if (npcStateMachine) npcStateMachine->GotoState(stateID);
}

int CoffeeBuildNPCItem::GetCurrentStateId() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetCurrentStateId, 0);
    return npcStateMachine ? npcStateMachine->GetCurrentStateID() : -1;
}

std::string CoffeeBuildNPCItem::State() {
    HOTFIX_FN(CoffeeBuildNPCItem, get_State, 0);
    return state;
}

engine::Vector3 CoffeeBuildNPCItem::Position() {
    HOTFIX_FN(CoffeeBuildNPCItem, get_Position, 0);
    return transform()->position();
}

engine::GameObject* CoffeeBuildNPCItem::GetHudAnchor() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetHudAnchor, 0);
    return gameObject();
}

int CoffeeBuildNPCItem::GetNextState() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetNextState, 0);
    return nextState;
}

void CoffeeBuildNPCItem::SetNextState(int value) {
    HOTFIX_VOID(CoffeeBuildNPCItem, SetNextState, 0, value);
    nextState = value;
}

CoffeeBuildNPCAttachment* CoffeeBuildNPCItem::GetAttachment() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetAttachment, 0);
    return attachment.get();
}

// The ids mean path actions for a walker and idle actions for a sitter. The reference points at
// the member itself, so SetActions changes what it shows.
const std::vector<uint32_t>& CoffeeBuildNPCItem::GetRandomActions() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetRandomActions, 0);
    return actions;
}

engine::Animator* CoffeeBuildNPCItem::GetAnimator() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetAnimator, 0);
    return animator.get();
}

engine::Animator* CoffeeBuildNPCItem::GetHairAnimator() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetHairAnimator, 0);
    return hairAnimator.get();
}

bool CoffeeBuildNPCItem::GetIsRunning() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetIsRunning, 0);
    return isRunning;
}

std::string CoffeeBuildNPCItem::GetLocation() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetLocation, 0);
    return location;
}

bool CoffeeBuildNPCItem::IsHaveWalkAction() {
    HOTFIX_FN(CoffeeBuildNPCItem, IsHaveWalkAction, 0);
    return actionType == NPCActionType::Walk;
}

NPCActionType CoffeeBuildNPCItem::GetActionType() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetActionType, 0);
    return actionType;
}

void CoffeeBuildNPCItem::SetPathAction(std::shared_ptr<tvrtemplate::PATHACTION> action) {
    HOTFIX_VOID(CoffeeBuildNPCItem, SetPathAction, 0, action);
    pathAction = std::move(action);
}

std::shared_ptr<tvrtemplate::PATHACTION> CoffeeBuildNPCItem::GetPathAction() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetPathAction, 0);
    return pathAction;
}

int CoffeeBuildNPCItem::GetWalkIndex() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetWalkIndex, 0);
    return walkIndex;
}

// No range check here: the states test the index against the row's lists before they read from
// them.
void CoffeeBuildNPCItem::SetWalkIndex(int index) {
    HOTFIX_VOID(CoffeeBuildNPCItem, SetWalkIndex, 0, index);
    walkIndex = index;
}

engine::WaypointMover* CoffeeBuildNPCItem::GetNpcSplineMove() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetNpcSplineMove, 0);
    return npcSplineMove.get();
}

std::shared_ptr<tvrtemplate::NPCACTION> CoffeeBuildNPCItem::GetPlayingAction() {
    HOTFIX_FN(CoffeeBuildNPCItem, GetPlayingAction, 0);
    return playingAction;
}

// Hides the children, not the root object that carries this component. Hiding freezes the
// animators, a walk in progress and Update but keeps the action and its index, so the customer
// goes on from there when shown.
void CoffeeBuildNPCItem::SetVisible(bool visible) {
    HOTFIX_VOID(CoffeeBuildNPCItem, SetVisible, 0, visible);
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children()))
        child->gameObject()->SetActive(visible);
    if (animator) {
        if (!location.empty()) animator->SetBool(location, true);
        animator->SetSpeed(visible ? 1.0f : 0.0f);
    }
    if (hairAnimator) hairAnimator->SetSpeed(visible ? 1.0f : 0.0f);
    if (visible && hairAnimator && animator) {
        if (!location.empty()) hairAnimator->SetBool(location, true);
        // The hair jumps to the body's state and time: with the body at 0.4 of its clip, the hair
        // starts at 0.4 of the same state.
        const engine::AnimatorStateInfo body = animator->GetCurrentAnimatorStateInfo(0);
        hairAnimator->Play(body.fullPathHash, 0, body.normalizedTime);
    }
    // Outside the walk state the speed is left alone, as the next leg sets it anew.
    if (npcSplineMove && GetCurrentStateId() == Ids::NPCStateWalkAction)
        npcSplineMove->ChangeSpeed(visible && playingAction ? playingAction->walk_speed : 0.0f);
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(visible);
    isRunning = visible;
}

bool CoffeeBuildNPCItem::IsNpcVisible() {
    HOTFIX_FN(CoffeeBuildNPCItem, IsNpcVisible, 0);
    if (!coffeeBuildNPCVisibleListener) return false;
    auto* renderer = coffeeBuildNPCVisibleListener->GetComponent<engine::Renderer>();
    return renderer && renderer->isVisible();
}

// Without a listener the callback is not stored and will not be called.
void CoffeeBuildNPCItem::RegisterCoffeeBuildNPCVisibleListener(DelegateUtils::BoolDelegate onVisibleCallBack) {
    HOTFIX_VOID(CoffeeBuildNPCItem, RegisterCoffeeBuildNPCVisibleListener, 0, onVisibleCallBack);
    if (coffeeBuildNPCVisibleListener) coffeeBuildNPCVisibleListener->visibleCallBack += onVisibleCallBack;
}

void CoffeeBuildNPCItem::UnRegisterCoffeeBuildNPCVisibleListener(DelegateUtils::BoolDelegate onVisibleCallBack) {
    HOTFIX_VOID(CoffeeBuildNPCItem, UnRegisterCoffeeBuildNPCVisibleListener, 0, onVisibleCallBack);
    if (coffeeBuildNPCVisibleListener) coffeeBuildNPCVisibleListener->visibleCallBack -= onVisibleCallBack;
}

}  // namespace client
