/*
 * Hands force finish, pause, resume and destroy calls down a row's tree. A group asks a child at
 * run time for the matching interface and passes over a child that lacks it. The parallel group
 * reaches all such children, while the sequence force-finishes just the one the blackboard marks
 * as current. Pausing sets flags and runs hooks; it does not hold back ticks, which is up to
 * whoever ticks the tree.
 */
#include "features/story/StoryTree.h"

#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "features/story/StoryView.h"
#include "features/story/bevtree/Context.h"

namespace client::Story {

namespace {

template <class I>
I* As(const BevTree::NodePtr& node) {
    // A cross-cast from the node type to an interface it does not derive from; an empty pointer
    // gives null too.
    return dynamic_cast<I*>(node.get());
}

}  // namespace

std::string StoryAction::Name() const {
    static const std::string kPrefix = "StoryAction_";
    std::string name = Title();
    // The search looks at position 0 alone, so "StoryAction_FaceTime" gives "FaceTime" and a title
    // without the prefix stays whole.
    if (name.rfind(kPrefix, 0) == 0) name.erase(0, kPrefix.size());
    return name;
}

void StoryAction::Pause() {
    // Set before the hook, so OnPause already sees paused() as true.
    mPaused = true;
    OnPause();
}

void StoryAction::Resume() {
    mPaused = false;
    OnResume();
}

engine::GameObject* StoryAction::GetItem(const std::string& name) { return storyView ? storyView->GetItemPublic(name) : nullptr; }

engine::GameObject* StoryAction::GetItem(engine::GameObject* root, const std::string& name) {
    return storyView ? storyView->GetItemPublic(root, name) : nullptr;
}

void StoryAction::SetImagColor(engine::GameObject* obj, const engine::Color& color) {
    if (storyView) storyView->SetImagColor(obj, color.r, color.g, color.b, color.a);
}

void StoryWait::OnOpen(BevTree::Context& context) {
    (void)context;
    beginTime = engine::Time::timeSinceLevelLoad();
}

BevTree::RunningStatus StoryWait::OnTick(BevTree::Context& context) {
    (void)context;
    // Begun at 12.0 with 0.2 to wait, it succeeds on the first tick at 12.2 or later. The end is
    // an absolute time, so a pause of the view does not move it.
    return engine::Time::timeSinceLevelLoad() >= beginTime + waitSeconds ? BevTree::RunningStatus::Success
                                                                        : BevTree::RunningStatus::Running;
}

void StoryWait::ForceFinish(BevTree::Context& context) {
    (void)context;
    if (storyView) storyView->SetAutoNext(true);
}

void StorySequence::ForceFinish(BevTree::Context& context) {
    const int index = context.blackboard().GetInt(context.TreeGuid(), guid(), "childIndex");
    if (index < 0 || index >= ChildCount()) return;
    if (auto* child = As<IStoryForceFinish>(m_children[static_cast<size_t>(index)])) child->ForceFinish(context);
}

void StorySequence::Pause() {
    for (const auto& child : m_children)
        if (auto* c = As<IStoryPauseable>(child)) c->Pause();
}

void StorySequence::Resume() {
    for (const auto& child : m_children)
        if (auto* c = As<IStoryPauseable>(child)) c->Resume();
}

void StorySequence::OnDestroy() {
    // Children that never ran are called too, so an action's OnDestroy must cope with never having
    // been opened.
    for (const auto& child : m_children)
        if (auto* c = As<IStoryDestroyable>(child)) c->OnDestroy();
}

void StoryParallel::ForceFinish(BevTree::Context& context) {
    for (const auto& child : m_children)
        if (auto* c = As<IStoryForceFinish>(child)) c->ForceFinish(context);
}

void StoryParallel::Pause() {
    for (const auto& child : m_children)
        if (auto* c = As<IStoryPauseable>(child)) c->Pause();
}

void StoryParallel::Resume() {
    for (const auto& child : m_children)
        if (auto* c = As<IStoryPauseable>(child)) c->Resume();
}

void StoryParallel::OnDestroy() {
    for (const auto& child : m_children)
        if (auto* c = As<IStoryDestroyable>(child)) c->OnDestroy();
}

void StoryBehaviourTree::OnDestroy() {
    if (auto* r = As<IStoryDestroyable>(root)) r->OnDestroy();
}

void StoryBehaviourTree::Pause() {
    if (auto* r = As<IStoryPauseable>(root)) r->Pause();
}

void StoryBehaviourTree::Resume() {
    if (auto* r = As<IStoryPauseable>(root)) r->Resume();
}

}  // namespace client::Story
