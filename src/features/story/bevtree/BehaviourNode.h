#pragma once
// The node base of the behaviour-tree library, its leaf base and its constraint guard. Nodes keep
// no run state: everything a tick needs lives in the context's blackboard, keyed by the tree's
// and the node's guid, so one tree can run in several contexts. The library takes no part in
// method replacement from scripts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace client::BevTree {

class Context;
class Composite;

enum class RunningStatus : int32_t { None = 0, Running = 1, Success = 2, Failure = 3 };

class Constraint {
public:
    virtual ~Constraint() = default;
    virtual std::string Title() const = 0;
    virtual bool Evaluate(Context& context) = 0;
    bool OnExecute(Context& context) { return Evaluate(context) != m_invertResult; }

    bool IsExpanded() const { return m_isExpanded; }
    void SetIsExpanded(bool value) { m_isExpanded = value; }
    bool InvertResult() const { return m_invertResult; }
    void SetInvertResult(bool value) { m_invertResult = value; }

protected:
    bool m_isExpanded = true;  // editor state
    bool m_invertResult = false;
};

class TRUE : public Constraint {
public:
    std::string Title() const override { return "TRUE"; }
    bool Evaluate(Context&) override { return true; }
};

class FALSE : public Constraint {
public:
    std::string Title() const override { return "FALSE"; }
    bool Evaluate(Context&) override { return false; }
};

struct NodePosition {
    float x = 0;
    float y = 0;
};

class BehaviourNode {
public:
    BehaviourNode();
    virtual ~BehaviourNode() = default;
    BehaviourNode(const BehaviourNode&) = delete;
    BehaviourNode& operator=(const BehaviourNode&) = delete;

    // The short name of the concrete class ("Sequence").
    virtual std::string Title() const = 0;
    virtual std::string Name() const { return Title(); }
    virtual void OnOpen(Context& context) { (void)context; }
    virtual void OnClose(Context& context) { (void)context; }
    virtual void OnEnter(Context& context) { (void)context; }
    virtual void OnExit(Context& context) { (void)context; }
    virtual RunningStatus OnTick(Context& context) = 0;

    RunningStatus _tick(Context& context);
    bool CheckConstraints(Context& context);
    void _open(Context& context);
    void _close(Context& context);
    void _enter(Context& context) { OnEnter(context); }
    void _exit(Context& context) { OnExit(context); }

    int64_t guid() const { return m_guid; }
    void SetGuid(int64_t value) { m_guid = value; }
    float Weight() const { return m_weight; }
    void SetWeight(float value) { m_weight = value; }

    // Set only by Composite::AddChild; absent for the root and a decorator's child.
    Composite* parent = nullptr;
    NodePosition m_position;  // editor layout
    std::string m_comment;
    std::vector<std::shared_ptr<Constraint>> m_constraints;

protected:
    int64_t m_guid = 0;
    float m_weight = 0;
};

// Base of the leaves; application actions derive from it.
class Action : public BehaviourNode {};

}  // namespace client::BevTree
