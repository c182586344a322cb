#pragma once
// The story's flavours of the behaviour-tree library: the base of every story action, the short
// trailing wait of a row, the row's sequence and parallel group, and the row's tree. They pass the
// player's "go on" (force finish), pause and resume, and the release of a dropped tree down to the
// actions that take them.
#include <memory>
#include <string>

#include "features/story/bevtree/BehaviourTree.h"
#include "features/story/bevtree/Composites.h"

namespace engine {
class GameObject;
struct Color;
}  // namespace engine

namespace client::Story {

class StoryView;

class IStoryForceFinish {
public:
    virtual ~IStoryForceFinish() = default;
    virtual void ForceFinish(BevTree::Context& context) = 0;
};

class IStoryPauseable {
public:
    virtual ~IStoryPauseable() = default;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

class IStoryDestroyable {
public:
    virtual ~IStoryDestroyable() = default;
    virtual void OnDestroy() = 0;
};

class StoryAction : public BevTree::Action, public IStoryForceFinish, public IStoryPauseable, public IStoryDestroyable {
public:
    explicit StoryAction(StoryView* view) : storyView(view) {}
    // The type name without its "StoryAction_" prefix.
    std::string Name() const override;
    virtual std::string Detail() { return "empty..."; }
    void ForceFinish(BevTree::Context& context) override { (void)context; }
    void OnDestroy() override {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    void Pause() final;
    void Resume() final;
    bool paused() const { return mPaused; }

    StoryView* storyView;

protected:
    engine::GameObject* GetItem(const std::string& name);
    engine::GameObject* GetItem(engine::GameObject* root, const std::string& name);
    void SetImagColor(engine::GameObject* obj, const engine::Color& color);

private:
    bool mPaused = false;
};

// Waits a while after the row's other actions; a "go on" during it makes the view leave the row
// by itself when the wait is over.
class StoryWait : public BevTree::Action, public IStoryForceFinish {
public:
    StoryWait(StoryView* view, float seconds) : waitSeconds(seconds < 0 ? 0 : seconds), storyView(view) {}
    std::string Title() const override { return "StoryWait"; }
    void OnOpen(BevTree::Context& context) override;
    BevTree::RunningStatus OnTick(BevTree::Context& context) override;
    void ForceFinish(BevTree::Context& context) override;

    float waitSeconds;
    float beginTime = 0;
    StoryView* storyView;
};

class StorySequence : public BevTree::Sequence, public IStoryForceFinish, public IStoryPauseable, public IStoryDestroyable {
public:
    std::string Title() const override { return "StorySequence"; }
    // Only the current child is finished.
    void ForceFinish(BevTree::Context& context) override;
    void Pause() override;
    void Resume() override;
    void OnDestroy() override;
};

class StoryParallel : public BevTree::Parallel, public IStoryForceFinish, public IStoryPauseable, public IStoryDestroyable {
public:
    std::string Title() const override { return "StoryParallel"; }
    void ForceFinish(BevTree::Context& context) override;
    void Pause() override;
    void Resume() override;
    void OnDestroy() override;
};

class StoryBehaviourTree : public BevTree::BehaviourTree, public IStoryDestroyable, public IStoryPauseable {
public:
    explicit StoryBehaviourTree(std::shared_ptr<BevTree::BehaviourNode> rootNode) : BevTree::BehaviourTree(std::move(rootNode)) {}
    void OnDestroy() override;
    void Pause() override;
    void Resume() override;
};

}  // namespace client::Story
