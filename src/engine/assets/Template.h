#pragma once
// View templates ("prefabs"): JSON files describing a tree of named objects with their active
// flags, layers, tags, transforms or rect transforms, and their components with field values
// (docs/engine.md gives the format). Loading builds the tree inert: its objects are outside the
// scene and nothing wakes. Instantiate (Instantiate.h) copies it into the scene. A file with an
// unknown key, component type or field, or a value a field refuses, fails to load: the error
// names the file, the node, the component and the field.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Object;

class Template {
public:
    // The inert root of the file's tree, or nullptr (after an error on the console). `label`
    // names the source in messages (a file name).
    static GameObject* LoadFile(const std::string& path);
    static GameObject* LoadText(std::string_view json, const std::string& label);
    // A scene file holds {"roots": [node, ...]}; every root, inert, or nothing on a failure.
    static std::vector<GameObject*> LoadSceneFile(const std::string& path);
    static std::vector<GameObject*> LoadSceneText(std::string_view json, const std::string& label);
    // Ends a template loaded here and gives back the assets its fields hold; its instances stay.
    static void Unload(GameObject* root);
    // The assets that the fields of a tree loaded here hold (by its first root), handed to the
    // caller, who gives each back (AssetStore::Release) when the tree's objects are gone: a scene
    // whose roots are put in the scene instead of copied is never unloaded as a template.
    static std::vector<Object*> TakeHolds(GameObject* root);
    // The asset store is starting over: every hold is gone with it.
    static void ForgetAssetHolds();
};

}  // namespace engine
