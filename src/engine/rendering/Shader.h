#pragma once
// Shaders are found by name among those registered for the engine run (the built-in ones and
// those a package or a test describes). A shader declares its properties with their defaults
// and its number of passes; materials read and write the properties by name or by id.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Vector4.h"

namespace engine {

enum class ShaderPropertyType { Color, Vector, Float, Range, Texture, Int, Matrix };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    // Colours and vectors use all four; floats, ranges and ints use x.
    Vector4 defaultValue;
};

class Shader : public Asset {
public:
    // The registered shader of that exact name, else the one the package describes under that
    // name (a "shader" resource of the asset manifest, registered on first use), or none.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Registers (or replaces) a shader for this engine run and returns it.
    static std::shared_ptr<Shader> Register(std::string name, std::vector<ShaderProperty> properties,
                                            int passCount = 1);
    // Registers the shader described by a JSON text:
    //   {"name": "QVN/UI/UIBlurRadial", "passes": 1,
    //    "properties": [{"name": "_MainTex", "type": "Texture"},
    //                   {"name": "_Color", "type": "Color", "default": [1, 1, 1, 1]},
    //                   {"name": "Radius", "type": "Int", "default": 100}]}
    // A malformed text is a logged error naming `source` and gives none.
    static std::shared_ptr<Shader> RegisterFromJson(std::string_view json, std::string_view source);

    // One id per property name, the same for the whole process.
    static int PropertyToID(std::string_view name);
    static const std::string& IDToName(int id);

    bool isSupported() const { return true; }
    int passCount() const { return mPassCount; }
    const std::vector<ShaderProperty>& properties() const { return mProperties; }
    // The declared property of that id, or none.
    const ShaderProperty* FindProperty(int id) const;
    int renderQueue() const { return mRenderQueue; }
    void SetRenderQueue(int queue) { mRenderQueue = queue; }

private:
    static std::shared_ptr<Shader> FromPackage(std::string_view name);
    Shader(std::string name, std::vector<ShaderProperty> properties, int passCount);
    std::vector<ShaderProperty> mProperties;
    std::vector<int> mIds;
    int mPassCount;
    int mRenderQueue = 2000;
};

}  // namespace engine
