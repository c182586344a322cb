#pragma once
// Nodes that tick a list of children: Sequence (with memory), Selector, Parallel, Random and
// WeightedRandom. Their run state is in the context's blackboard under their own guid.
#include <functional>
#include <memory>
#include <vector>

#include "features/story/bevtree/BehaviourNode.h"

namespace client::BevTree {

using NodePtr = std::shared_ptr<BehaviourNode>;

class Composite : public BehaviourNode {
public:
    Composite() = default;
    explicit Composite(const std::vector<NodePtr>& children);

    void AddChildren(const std::vector<NodePtr>& children);
    // Ignores a node already held; sets the child's parent. A missing node is logged and ignored.
    void AddChild(const NodePtr& node);
    // Without the duplicate test and without setting parent; an index outside 0..count is logged.
    void InsertChild(int index, const NodePtr& node);
    void RemoveChild(const NodePtr& node);
    void RemoveChild(int index);
    void RemoveAllChildren();
    // None (logged) outside the range.
    BehaviourNode* GetChild(int index) const;
    int GetIndex(const BehaviourNode* node) const;
    void SortChildren(const std::function<bool(const NodePtr&, const NodePtr&)>& less);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    std::vector<NodePtr>& _getChildren() { return m_children; }

protected:
    std::vector<NodePtr> m_children;
};

class Sequence : public Composite {
public:
    using Composite::Composite;
    std::string Title() const override { return "Sequence"; }
    void OnOpen(Context& context) override;
    RunningStatus OnTick(Context& context) override;
};

class Selector : public Composite {
public:
    using Composite::Composite;
    std::string Title() const override { return "Selector"; }
    RunningStatus OnTick(Context& context) override;
};

class Parallel : public Composite {
public:
    Parallel() = default;
    // Fails on any failure, and on a tie.
    explicit Parallel(const std::vector<NodePtr>& children);
    std::string Title() const override { return "Parallel"; }
    void OnOpen(Context& context) override;
    RunningStatus OnTick(Context& context) override;

    bool FailOnAny() const { return m_failOnAny; }
    void SetFailOnAny(bool value) { m_failOnAny = value; }
    bool SucceedOnAny() const { return m_succeedOnAny; }
    void SetSucceedOnAny(bool value) { m_succeedOnAny = value; }
    bool FailOnTie() const { return m_failOnTie; }
    void SetFailOnTie(bool value) { m_failOnTie = value; }

private:
    bool m_failOnAny = false;
    bool m_succeedOnAny = false;
    bool m_failOnTie = false;
};

class Random : public Composite {
public:
    std::string Title() const override { return "Random"; }
    void OnOpen(Context& context) override;
    RunningStatus OnTick(Context& context) override;
};

// Chooses by the children's own Weight, with a draw of the platform's random source.
class WeightedRandom : public Random {
public:
    std::string Title() const override { return "WeightedRandom"; }
    void OnOpen(Context& context) override;

    std::vector<float> m_weights;  // not read
};

}  // namespace client::BevTree
