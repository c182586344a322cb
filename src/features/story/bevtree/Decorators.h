#pragma once
// Nodes that wrap one child (Repeat, RepeatForever, Invert, Delay) and the constant and timed
// leaves (Succeed, Fail, Running, Wait). A decorator without a child is logged and fails.
#include <cstdint>
#include <memory>

#include "features/story/bevtree/BehaviourNode.h"

namespace client::BevTree {

class Decorator : public BehaviourNode {
public:
    Decorator() = default;
    explicit Decorator(std::shared_ptr<BehaviourNode> child) : m_child(std::move(child)) {}
    // Does not set the child's parent.
    void SetChild(std::shared_ptr<BehaviourNode> child) { m_child = std::move(child); }
    BehaviourNode* GetChild() const { return m_child.get(); }

protected:
    // The child's tick; Failure, logged, without a child.
    RunningStatus TickChild(Context& context);

    std::shared_ptr<BehaviourNode> m_child;
};

class Repeat : public Decorator {
public:
    Repeat() = default;
    Repeat(uint32_t count, std::shared_ptr<BehaviourNode> child) : Decorator(std::move(child)), m_targetCount(count) {}
    std::string Title() const override { return "Repeat"; }
    void OnOpen(Context& context) override;
    RunningStatus OnTick(Context& context) override;

    uint32_t m_targetCount = 0;
};

class RepeatForever : public Decorator {
public:
    using Decorator::Decorator;
    std::string Title() const override { return "RepeatForever"; }
    RunningStatus OnTick(Context& context) override;
};

class Invert : public Decorator {
public:
    using Decorator::Decorator;
    std::string Title() const override { return "Invert"; }
    RunningStatus OnTick(Context& context) override;
};

class Delay : public Decorator {
public:
    using Decorator::Decorator;
    std::string Title() const override { return "Delay"; }
    void OnOpen(Context& context) override;
    RunningStatus OnTick(Context& context) override;

    int32_t millseconds = 0;
};

class Wait : public Action {
public:
    Wait() = default;
    // A negative time waits 0; the milliseconds are truncated toward zero.
    explicit Wait(float seconds);
    std::string Title() const override { return "Wait"; }
    void OnOpen(Context& context) override;
    RunningStatus OnTick(Context& context) override;

    int32_t millseconds = 0;
};

class Succeed : public Action {
public:
    std::string Title() const override { return "Succeed"; }
    RunningStatus OnTick(Context&) override { return RunningStatus::Success; }
};

class Fail : public Action {
public:
    std::string Title() const override { return "Fail"; }
    RunningStatus OnTick(Context&) override { return RunningStatus::Failure; }
};

class Running : public Action {
public:
    std::string Title() const override { return "Running"; }
    RunningStatus OnTick(Context&) override { return RunningStatus::Running; }
};

}  // namespace client::BevTree
