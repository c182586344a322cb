/*
 * Both entry points pass one string by reference down a depth-first walk that appends an object's
 * header line, its component lines and then its living children two spaces deeper. A transform is
 * printed from its own accessors, any other component from the field descriptions that
 * ComponentFactory holds for its type. Identity rotation, unit scale, layer 0 and the "Untagged"
 * tag are left out. An object that is no longer alive is skipped together with everything below
 * it.
 */
#include "engine/SceneDump.h"

#include "engine/Engine.h"
#include "engine/base/LayerMask.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Collider.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"

namespace engine {

namespace {

std::string V2(Vector2 v) { return FieldCodec<Vector2>::Dump(v); }
std::string V3(Vector3 v) { return FieldCodec<Vector3>::Dump(v); }

std::string TransformLine(const Transform* t) {
    std::string line;
    if (const RectTransform* r = t->asRect()) {
        line = "RectTransform anchorMin=" + V2(r->anchorMin()) + " anchorMax=" + V2(r->anchorMax()) +
               " pivot=" + V2(r->pivot()) + " anchoredPosition=" + V2(r->anchoredPosition()) +
               " sizeDelta=" + V2(r->sizeDelta()) + " rect=" + FieldCodec<Rect>::Dump(r->rect());
        // The anchored position above is a Vector2, so a depth offset would be lost without this
        // extra field.
        if (r->anchoredPosition3D().z != 0) line += " z=" + field_detail::FormatNumber(r->anchoredPosition3D().z);
    } else {
        line = "Transform position=" + V3(t->localPosition());
    }
    if (!(t->localRotation() == Quaternion::identity())) line += " rotation=" + V3(t->localEulerAngles());
    if (!(t->localScale() == Vector3::one())) line += " scale=" + V3(t->localScale());
    return line;
}

std::string ComponentLine(const Component& c) {
    std::string line = ComponentFactory::TypeName(c);
    if (auto* b = dynamic_cast<const Behaviour*>(&c); b && !b->enabled()) line += " (disabled)";
    if (auto* col = dynamic_cast<const Collider*>(&c); col && !col->enabled()) line += " (disabled)";
    if (auto* ren = dynamic_cast<const Renderer*>(&c); ren && !ren->enabled()) line += " (disabled)";
    const ComponentType* type = ComponentFactory::TypeOf(c);
    // Base fields first.
    std::vector<const ComponentType*> chain;
    // The chain is gathered from the most derived type upwards and then walked backwards. A null
    // type leaves it empty, and the line ends after the name.
    for (const ComponentType* t = type; t; t = t->base()) chain.push_back(t);
    // Each level casts the component to its own type first, so a field's dump gets a pointer of
    // the type that lists it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldDesc& f : (*it)->fields()) line += " " + f.name + "=" + f.dump((*it)->Cast(&c));
    return line;
}

void DumpObject(const GameObject* go, int depth, std::string& out) {
    // At depth 2 the header starts after 4 spaces, its components after 8 and its children's
    // headers after 6.
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out += indent + "+ " + go->name();
    // The object's own flag is tested first, so "[on, inactive]" means that it is on but something
    // above it is off.
    if (!go->activeSelf()) out += " [off]";
    else if (!go->activeInHierarchy()) out += " [on, inactive]";
    else out += " [on]";
    if (go->layer() != 0) {
        out += " layer=" + std::to_string(go->layer());
        std::string name = LayerMask::LayerToName(go->layer());
        if (!name.empty()) out += " (" + name + ")";
    }
    if (go->tag() != "Untagged") out += " tag=" + go->tag();
    out += "\n";
    for (const auto& c : go->components()) {
        if (!c->IsAlive()) continue;
        out += indent + "    ";
        if (auto* t = dynamic_cast<const Transform*>(c.get())) out += TransformLine(t);
        else out += ComponentLine(*c);
        out += "\n";
    }
    for (const Transform* child : go->transform()->children())
        if (child->gameObject()->IsAlive()) DumpObject(child->gameObject(), depth + 1, out);
}

}  // namespace

std::string SceneDump::Text() {
    std::string out;
    for (const Transform* root : Engine::roots())
        if (root->gameObject()->IsAlive()) DumpObject(root->gameObject(), 0, out);
    return out;
}

std::string SceneDump::Text(const GameObject* root) {
    std::string out;
    if (IsAlive(root)) DumpObject(root, 0, out);
    return out;
}

}  // namespace engine
