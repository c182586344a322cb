/*
 * Turns JSON text into trees of game objects that are built but not yet awake, and keeps account
 * of the assets they hold. The text is parsed, a TemplateReader builds the nodes and queues the
 * component fields, and SetFields then reads the queue. A file is taken whole or not at all: the
 * first error is logged with the path of its node, and Abandon destroys what was built and
 * releases its assets. After a success the holds are filed in one table under the first root,
 * where Unload or TakeHolds picks them up.
 */
#include "engine/assets/Template.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/base/Debug.h"
#include "engine/base/LayerMask.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Collider.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/EngineCore.h"
#include "engine/scene/RectTransform.h"

namespace engine {

namespace {

using nlohmann::json;

// Builds one file's trees in two passes: objects and components first, then the component fields,
// so that a field may name any node of the file.
class TemplateReader final : public FieldReadContext {
public:
    bool BuildRoot(const json& node) {
        GameObject* root = BuildNode(node, nullptr, "", 0);
        // A root that failed is not listed in mRoots; it is still in mLoose, where Abandon finds
        // it.
        if (!root) return false;
        mRoots.push_back(root);
        return true;
    }

    // Runs once all roots are built, and while the parsed document is still alive, because the
    // queue points into it. The first bad field ends the pass.
    bool SetFields() {
        for (const Pending& p : mPending) {
            for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
                // The field may be declared by a base of the component's type. The owner is the
                // type that declares it, and the component is cast to that type before the read.
                auto [field, owner] = p.type->FindField(it.key());
                std::string where = "node \"" + p.path + "\", component \"" + p.type->name() + "\", field \"" + it.key() + "\"";
                if (!field) return Error(where + ": unknown field");
                // Without this, a message left by an earlier field could be reported for this one.
                // A read that fails without a message is reported as "refused".
                ClearError();
                if (!field->read(owner->Cast(p.component), JsonView(*it), *this))
                    return Error(where + ": " + (error().empty() ? std::string("refused") : error()));
            }
        }
        return true;
    }

    // A value that has both keys is resolved by "ref" alone. A miss sets the error through Fail,
    // and the message reaches the log when the field's read returns false.
    GameObject* ResolveNode(const JsonView& value) override {
        if (auto ref = value.find("ref")) {
            // A "ref" that is not a text is treated like an unknown id.
            auto it = ref->isString() ? mIds.find(ref->asString()) : mIds.end();
            if (it == mIds.end()) {
                Fail("no node has the id " + ref->dump());
                return nullptr;
            }
            return it->second;
        }
        if (auto path = value.find("path")) {
            GameObject* found = path->isString() ? FindPath(path->asString()) : nullptr;
            if (!found) Fail("no node at the path " + path->dump());
            return found;
        }
        Fail("a node reference needs \"ref\" or \"path\"");
        return nullptr;
    }

    // Repeats are kept: an asset that two fields hold is listed twice and released twice.
    void HoldAsset(Object* asset) override { mHolds.push_back(asset); }
    std::vector<Object*> TakeHolds() { return std::move(mHolds); }

    // Undoes a failed build. A root moves from mLoose to mRoots when it is complete and is not in
    // both, so none is destroyed twice. Lower nodes hang under their root and are not listed on
    // their own.
    void Abandon() {
        for (Object* asset : mHolds) AssetStore::Release(asset);
        mHolds.clear();
        for (GameObject* root : mRoots) EngineCore::DestroyInert(root);
        mRoots.clear();
        for (GameObject* orphan : mLoose) EngineCore::DestroyInert(orphan);
        mLoose.clear();
    }

    const std::vector<GameObject*>& roots() const { return mRoots; }
    const std::string& message() const { return mMessage; }

private:
    static constexpr int kMaxDepth = 200;  // far beyond any view; keeps a hostile file off the stack

    // The fields pointer leads into the JSON document passed to Build and is good only as long as
    // that document lives. The path is kept for error messages.
    struct Pending {
        Component* component;
        const ComponentType* type;
        const json* fields;
        std::string path;
    };

    // Keeps the first message, which is the one closest to the cause, and returns false so that a
    // bool reader can report and fail in one statement.
    bool Error(std::string message) {
        if (mMessage.empty()) mMessage = std::move(message);
        return false;
    }

    GameObject* FindPath(const std::string& path) {
        if (mRoots.empty()) return nullptr;
        // With one root the path starts below it: "Panel/Title" looks for Panel among the root's
        // children, and an empty path is the root itself. The number of roots decides this, not
        // the kind of file.
        if (mRoots.size() == 1) {
            if (path.empty()) return mRoots[0];
            Transform* t = mRoots[0]->transform()->Find(path);
            return t ? t->gameObject() : nullptr;
        }
        // A scene file: the first name is a root's.
        size_t slash = path.find('/');
        // In "Menu/Panel/Title" the slash is at 4, so the root name is "Menu" and "Panel/Title" is
        // searched below it. Without a slash the whole path is the root name.
        std::string first = path.substr(0, slash);
        for (GameObject* root : mRoots) {
            if (root->name() != first) continue;
            if (slash == std::string::npos) return root;
            // Roots may share a name, so a miss below one goes on to the next.
            if (Transform* t = root->transform()->Find(std::string_view(path).substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }

    // Numbers missing at the end keep what the caller put in out: [2, 3] read over (1, 1, 1) gives
    // (2, 3, 1). The result is written only after each number was checked, so a failed read leaves
    // out as it was.
    static bool ReadVector(const json& v, Vector3& out, size_t minCount) {
        if (!v.is_array() || v.size() < minCount || v.size() > 3) return false;
        float f[3] = {out.x, out.y, out.z};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            f[i] = v[i].get<float>();
        }
        out = {f[0], f[1], f[2]};
        return true;
    }

    // The size is checked here because ReadVector would accept a third number; the z it carries
    // along is dropped.
    static bool ReadVector2(const json& v, Vector2& out) {
        Vector3 p{out.x, out.y, 0};
        if (!v.is_array() || v.size() != 2 || !ReadVector(v, p, 2)) return false;
        out = p.xy();
        return true;
    }

    // Reads either kind of placement; for a rect the RectTransform must already be on the object.
    // A key that is left out keeps the node's present value, except for the anchored position,
    // which is set in every successful rect read.
    bool ReadPlacement(const json& t, GameObject* go, const std::string& where, bool rect) {
        if (!t.is_object()) return Error(where + ": \"" + (rect ? "rect" : "transform") + "\" expects an object");
        static const std::set<std::string> plainKeys = {"position", "rotation", "scale"};
        static const std::set<std::string> rectKeys = {"anchorMin", "anchorMax", "pivot", "anchoredPosition",
                                                       "sizeDelta", "rotation", "scale"};
        const auto& keys = rect ? rectKeys : plainKeys;
        // A misspelt key fails the file instead of being ignored. "position" is refused in a rect,
        // which is placed by "anchoredPosition".
        for (auto it = t.begin(); it != t.end(); ++it)
            if (!keys.count(it.key()))
                return Error(where + ": unknown key \"" + it.key() + "\" in \"" + (rect ? "rect" : "transform") + "\"");
        Transform* tr = go->transform();
        auto bad = [&](const char* key, const char* expects) {
            return Error(where + ": \"" + key + "\" expects " + expects);
        };
        if (t.contains("rotation")) {
            Vector3 e;
            if (!t["rotation"].is_array() || t["rotation"].size() != 3 || !ReadVector(t["rotation"], e, 3))
                return bad("rotation", "Euler angles [x, y, z] in degrees");
            tr->SetLocalRotation(Quaternion::Euler(e));
        }
        if (t.contains("scale")) {
            // Starting from one keeps the depth scale at 1 when only two numbers are given.
            Vector3 s = Vector3::one();
            if (!ReadVector(t["scale"], s, 2)) return bad("scale", "[x, y] or [x, y, z]");
            tr->SetLocalScale(s);
        }
        if (!rect) {
            if (t.contains("position")) {
                Vector3 p;
                if (!ReadVector(t["position"], p, 2)) return bad("position", "[x, y] or [x, y, z]");
                tr->SetLocalPosition(p);
            }
            return true;
        }
        RectTransform* r = go->rectTransform();
        Vector2 v;
        if (t.contains("anchorMin")) {
            // Loaded first although ReadVector2 needs both numbers, so v does not carry over a
            // value from another key.
            v = r->anchorMin();
            if (!ReadVector2(t["anchorMin"], v)) return bad("anchorMin", "[x, y]");
            r->SetAnchorMin(v);
        }
        if (t.contains("anchorMax")) {
            v = r->anchorMax();
            if (!ReadVector2(t["anchorMax"], v)) return bad("anchorMax", "[x, y]");
            r->SetAnchorMax(v);
        }
        if (t.contains("pivot")) {
            v = r->pivot();
            if (!ReadVector2(t["pivot"], v)) return bad("pivot", "[x, y]");
            r->SetPivot(v);
        }
        if (t.contains("sizeDelta")) {
            v = r->sizeDelta();
            if (!ReadVector2(t["sizeDelta"], v)) return bad("sizeDelta", "[width, height]");
            r->SetSizeDelta(v);
        }
        // Without one the node sits where its anchors and pivot put it: the rectangle that took the
        // place of the node's plain transform kept that transform's local position, which lies off
        // the anchors under a parent whose pivot is not at its centre.
        Vector3 p;
        if (t.contains("anchoredPosition") && !ReadVector(t["anchoredPosition"], p, 2))
            return bad("anchoredPosition", "[x, y] or [x, y, z]");
        r->SetAnchoredPosition3D(p);
        return true;
    }

    // Adds the components in file order. Their shape and type are checked before AddTo, and their
    // fields are only queued, since they may name nodes that are not built yet.
    bool ReadComponents(const json& list, GameObject* go, const std::string& path) {
        std::string where = "node \"" + path + "\"";
        if (!list.is_array()) return Error(where + ": \"components\" expects a list");
        for (const json& c : list) {
            if (!c.is_object()) return Error(where + ": a component expects an object");
            for (auto it = c.begin(); it != c.end(); ++it)
                if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
                    return Error(where + ": unknown key \"" + it.key() + "\" in a component");
            if (!c.contains("type") || !c["type"].is_string()) return Error(where + ": a component needs a \"type\"");
            std::string typeName = c["type"].get<std::string>();
            const ComponentType* type = ComponentFactory::Find(typeName);
            if (!type) return Error(where + ": unknown component type \"" + typeName + "\"");
            if (type->isBaseOnly())
                return Error(where + ": \"" + typeName + "\" is a base of components, not a component");
            std::string cwhere = where + ", component \"" + typeName + "\"";
            if (c.contains("fields") && !c["fields"].is_object())
                return Error(cwhere + ": \"fields\" expects an object");
            if (c.contains("enabled") && !c["enabled"].is_boolean())
                return Error(cwhere + ": \"enabled\" expects true or false");
            Component* component = type->AddTo(go);
            // Without the key the component keeps the state AddTo gave it. The switch sits on
            // three separate classes, and a component that is none of them fails the file even for
            // "enabled": true.
            if (c.contains("enabled")) {
                bool on = c["enabled"].get<bool>();
                if (auto* b = dynamic_cast<Behaviour*>(component)) {
                    b->SetEnabled(on);
                } else if (auto* col = dynamic_cast<Collider*>(component)) {
                    col->SetEnabled(on);
                } else if (auto* ren = dynamic_cast<Renderer*>(component)) {
                    ren->SetEnabled(on);
                } else {
                    return Error(cwhere + ": \"enabled\" is only for behaviours, colliders and renderers");
                }
            }
            // c is a reference into the document, so the address stays good after the loop. A
            // component without "fields" is not queued and keeps its defaults.
            if (c.contains("fields")) mPending.push_back({component, type, &c["fields"], path});
        }
        return true;
    }

    // Builds one node and then its children by recursion. After an error it returns nullptr, which
    // passes up through the levels at once. The unfinished node is not destroyed here, because
    // Abandon removes the root it hangs under.
    GameObject* BuildNode(const json& node, Transform* parent, const std::string& parentPath, int depth) {
        // The root is at depth 0, so a node at depth 200 still passes and one at 201 fails the
        // file.
        if (depth > kMaxDepth) {
            Error("node under \"" + parentPath + "\": nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return nullptr;
        }
        if (!node.is_object()) {
            Error("node under \"" + parentPath + "\": expects an object");
            return nullptr;
        }
        if (!node.contains("name") || !node["name"].is_string()) {
            Error("node under \"" + parentPath + "\": needs a \"name\"");
            return nullptr;
        }
        std::string name = node["name"].get<std::string>();
        // A node "Title" under "Menu" gets "Menu/Title". The path serves the messages and does not
        // have to be unique, as siblings may share a name.
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        std::string where = "node \"" + path + "\"";
        static const std::set<std::string> keys = {"name",      "id",   "active",     "layer",   "tag",
                                                   "transform", "rect", "components", "children"};
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!keys.count(it.key())) {
                Error(where + ": unknown key \"" + it.key() + "\"");
                return nullptr;
            }
        if (node.contains("transform") && node.contains("rect")) {
            Error(where + ": has both \"transform\" and \"rect\"");
            return nullptr;
        }

        // The checks above need no object, so a node refused by them leaves nothing of its own to
        // clean up.
        GameObject* go = EngineCore::NewObject(name, true);
        if (parent) {
            go->transform()->SetParent(parent, false);
        } else {
            mLoose.push_back(go);  // until it is listed as a root
        }
        // This must come before the placement is read and before children are attached, because
        // both use the transform the object has at that moment.
        if (node.contains("rect")) go->AddComponent<RectTransform>();

        if (node.contains("id")) {
            if (!node["id"].is_string() || node["id"].get<std::string>().empty()) {
                Error(where + ": \"id\" expects a text");
                return nullptr;
            }
            std::string id = node["id"].get<std::string>();
            // The ids are shared by all roots of a file. emplace does not overwrite, so a repeated
            // id shows up as false and fails the file instead of redirecting earlier references.
            if (!mIds.emplace(id, go).second) {
                Error(where + ": the id \"" + id + "\" is used twice");
                return nullptr;
            }
        }
        if (node.contains("active")) {
            if (!node["active"].is_boolean()) {
                Error(where + ": \"active\" expects true or false");
                return nullptr;
            }
            go->SetActive(node["active"].get<bool>());
        }
        if (node.contains("layer")) {
            const json& l = node["layer"];
            // A value that is neither an integer nor a text leaves -1, which the range check
            // refuses. That includes 2.0, which the JSON library reads as a floating-point number.
            int layer = -1;
            if (l.is_number_integer()) layer = l.get<int>();
            if (l.is_string()) layer = LayerMask::NameToLayer(l.get<std::string>());
            if (layer < 0 || layer > 31) {
                Error(where + ": \"layer\" expects a layer name or a number from 0 to 31, not " + l.dump());
                return nullptr;
            }
            go->SetLayer(layer);
        }
        if (node.contains("tag")) {
            if (!node["tag"].is_string()) {
                Error(where + ": \"tag\" expects a text");
                return nullptr;
            }
            go->SetTag(node["tag"].get<std::string>());
        }
        if (node.contains("transform") && !ReadPlacement(node["transform"], go, where, false)) return nullptr;
        if (node.contains("rect") && !ReadPlacement(node["rect"], go, where, true)) return nullptr;
        if (node.contains("components") && !ReadComponents(node["components"], go, path)) return nullptr;
        if (node.contains("children")) {
            if (!node["children"].is_array()) {
                Error(where + ": \"children\" expects a list");
                return nullptr;
            }
            for (const json& child : node["children"])
                if (!BuildNode(child, go->transform(), path, depth + 1)) return nullptr;
        }
        // The root is complete only now. Each earlier return leaves it in mLoose, and BuildRoot
        // lists it in mRoots next.
        if (!parent) std::erase(mLoose, go);
        return go;
    }

    std::string mMessage;
    std::map<std::string, GameObject*> mIds;
    // In build order, a node's components before those of its children; SetFields reads them in
    // the same order.
    std::vector<Pending> mPending;
    std::vector<GameObject*> mRoots;
    std::vector<GameObject*> mLoose;
    std::vector<Object*> mHolds;
};

// The assets each loaded template holds, by its root.
std::map<const GameObject*, std::vector<Object*>>& Holds() {
    // Allocated once and not deleted, so the table can still be used while static objects are
    // destroyed at exit.
    static auto* holds = new std::map<const GameObject*, std::vector<Object*>>;
    return *holds;
}

// Binary mode hands the bytes on unchanged. False means the file could not be opened; an empty
// file gives true and an empty text, which the parser then refuses.
bool TemplateReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return true;
}

// The JSON library reports a syntax error by throwing. It is caught here, so callers only have to
// check the result.
bool TemplateParse(std::string_view text, const std::string& label, json& out) {
    try {
        out = json::parse(text.begin(), text.end());
        return true;
    } catch (const json::exception& e) {
        Debug::LogError("Template " + label + ": not valid JSON: " + e.what());
        return false;
    }
}

std::vector<GameObject*> Build(const json& doc, const std::string& label, bool scene) {
    TemplateReader reader;
    // Stays true for an empty "roots" list, which then gives an empty result without an error in
    // the log.
    bool ok = true;
    if (scene) {
        if (!doc.is_object() || !doc.contains("roots") || !doc["roots"].is_array() || doc.size() != 1) {
            Debug::LogError("Template " + label + ": a scene file holds {\"roots\": [...]} and nothing else");
            return {};
        }
        for (const json& node : doc["roots"])
            if (!(ok = reader.BuildRoot(node))) break;
    } else {
        ok = reader.BuildRoot(doc);
    }
    // Fields are read only when all roots were built, because a reference may lead from one root
    // into another.
    if (ok) ok = reader.SetFields();
    if (!ok) {
        Debug::LogError("Template " + label + ": " + reader.message());
        reader.Abandon();
        return {};
    }
    std::vector<Object*> holds = reader.TakeHolds();
    if (!holds.empty()) {
        // There is a first root whenever there are holds, since holds come from fields and fields
        // need a node. In a scene file it stands for all roots, so unloading another root releases
        // nothing.
        auto& mine = Holds()[reader.roots().front()];
        mine.insert(mine.end(), holds.begin(), holds.end());
    }
    // The reader destroys nothing when it goes out of scope, so the trees outlive it and are now
    // the caller's to adopt or unload.
    return reader.roots();
}

}  // namespace

// The label only appears in messages; LoadFile passes the path for it. The document lives until
// Build has returned, as the queued fields require.
GameObject* Template::LoadText(std::string_view text, const std::string& label) {
    json doc;
    if (!TemplateParse(text, label, doc)) return nullptr;
    std::vector<GameObject*> roots = Build(doc, label, false);
    return roots.empty() ? nullptr : roots[0];
}

GameObject* Template::LoadFile(const std::string& path) {
    std::string text;
    if (!TemplateReadText(path, text)) {
        Debug::LogError("Template " + path + ": cannot be read");
        return nullptr;
    }
    return LoadText(text, path);
}

std::vector<GameObject*> Template::LoadSceneText(std::string_view text, const std::string& label) {
    json doc;
    if (!TemplateParse(text, label, doc)) return {};
    return Build(doc, label, true);
}

std::vector<GameObject*> Template::LoadSceneFile(const std::string& path) {
    std::string text;
    if (!TemplateReadText(path, text)) {
        Debug::LogError("Template " + path + ": cannot be read");
        return {};
    }
    return LoadSceneText(text, path);
}

void Template::Unload(GameObject* root) {
    auto it = Holds().find(root);
    if (it != Holds().end()) {
        // The list is taken out and its entry erased before the first release, so the table no
        // longer names this root while assets are given back.
        std::vector<Object*> holds = std::move(it->second);
        Holds().erase(it);
        for (Object* asset : holds) AssetStore::Release(asset);
    }
    EngineCore::DestroyInert(root);
}

// The caller now owes one AssetStore::Release for each entry, repeats included. A later Unload of
// this root releases nothing, and a second call gives an empty list, as does a root without holds.
std::vector<Object*> Template::TakeHolds(GameObject* root) {
    auto it = Holds().find(root);
    if (it == Holds().end()) return {};
    std::vector<Object*> holds = std::move(it->second);
    Holds().erase(it);
    return holds;
}

// Empties the table only: no asset is released and no object destroyed. An Unload after this still
// destroys its tree but gives nothing back.
void Template::ForgetAssetHolds() { Holds().clear(); }

}  // namespace engine
