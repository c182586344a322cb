#pragma once
// Per-renderer shader values: what a renderer's property block sets wins over its materials'
// values for that renderer alone. Headless: only the values are kept.
#include <map>
#include <string>

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float value) { mFloats[name] = value; }
    // 0 for a name never set.
    float GetFloat(const std::string& name) const {
        auto it = mFloats.find(name);
        return it == mFloats.end() ? 0.0f : it->second;
    }
    bool HasFloat(const std::string& name) const { return mFloats.count(name) != 0; }
    void Clear() { mFloats.clear(); }
    bool isEmpty() const { return mFloats.empty(); }

private:
    std::map<std::string, float> mFloats;
};

}  // namespace engine
