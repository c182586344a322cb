#pragma once
// The typed store of every run-time value of the behaviour-tree nodes: per tree (by its guid) or
// per node of a tree (tree guid, node guid). Types and scopes are kept apart: the same key may hold
// an int and a bool, and a tree-scope value is never seen by a node-scope read. Nothing is removed.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace client::BevTree {

class BevBlackboard {
public:
    template <class V>
    using KeyTable = std::unordered_map<std::string, V>;
    template <class V>
    using ScopeTable = std::unordered_map<int64_t, KeyTable<V>>;
    template <class V>
    using NodeTable = std::unordered_map<int64_t, ScopeTable<V>>;

    void SetInt(int64_t tree, const std::string& key, int32_t value);
    void SetInt(int64_t tree, int64_t node, const std::string& key, int32_t value);
    int32_t GetInt(int64_t tree, const std::string& key) const;
    int32_t GetInt(int64_t tree, int64_t node, const std::string& key) const;

    void SetLong(int64_t tree, const std::string& key, int64_t value);
    void SetLong(int64_t tree, int64_t node, const std::string& key, int64_t value);
    int64_t GetLong(int64_t tree, const std::string& key) const;
    int64_t GetLong(int64_t tree, int64_t node, const std::string& key) const;

    void SetFloat(int64_t tree, const std::string& key, float value);
    void SetFloat(int64_t tree, int64_t node, const std::string& key, float value);
    float GetFloat(int64_t tree, const std::string& key) const;
    float GetFloat(int64_t tree, int64_t node, const std::string& key) const;

    void SetBool(int64_t tree, const std::string& key, bool value);
    void SetBool(int64_t tree, int64_t node, const std::string& key, bool value);
    bool GetBool(int64_t tree, const std::string& key) const;
    bool GetBool(int64_t tree, int64_t node, const std::string& key) const;

    // The empty text while the scope holds no text table yet; no value when the table exists
    // without the key.
    void SetString(int64_t tree, const std::string& key, std::string value);
    void SetString(int64_t tree, int64_t node, const std::string& key, std::string value);
    std::optional<std::string> GetString(int64_t tree, const std::string& key) const;
    std::optional<std::string> GetString(int64_t tree, int64_t node, const std::string& key) const;

    // Objects are kept by reference (a shared pointer in the std::any); the same rule of the
    // empty text and of no value as for texts.
    void SetObject(int64_t tree, const std::string& key, std::any value);
    void SetObject(int64_t tree, int64_t node, const std::string& key, std::any value);
    std::any GetObject(int64_t tree, const std::string& key) const;
    std::any GetObject(int64_t tree, int64_t node, const std::string& key) const;

    static void _setScopeIntValue(ScopeTable<int32_t>& table, int64_t scope, const std::string& key, int32_t value);
    static void _setScopeLongValue(ScopeTable<int64_t>& table, int64_t scope, const std::string& key, int64_t value);
    static void _setScopeFloatValue(ScopeTable<float>& table, int64_t scope, const std::string& key, float value);
    static void _setScopeBoolValue(ScopeTable<bool>& table, int64_t scope, const std::string& key, bool value);
    static void _setScopeStringValue(ScopeTable<std::string>& table, int64_t scope, const std::string& key,
                                     std::string value);
    static void _setScopeObjectValue(ScopeTable<std::any>& table, int64_t scope, const std::string& key, std::any value);

private:
    ScopeTable<int32_t> m_treeIntDic;
    ScopeTable<int64_t> m_treeLongDic;
    ScopeTable<float> m_treeFloatDic;
    ScopeTable<bool> m_treeBoolDic;
    ScopeTable<std::string> m_treeStringDic;
    ScopeTable<std::any> m_treeObjectDic;
    NodeTable<int32_t> m_nodeIntDic;
    NodeTable<int64_t> m_nodeLongDic;
    NodeTable<float> m_nodeFloatDic;
    NodeTable<bool> m_nodeBoolDic;
    NodeTable<std::string> m_nodeStringDic;
    NodeTable<std::any> m_nodeObjectDic;
};

}  // namespace client::BevTree
