/*
 * Overwrites vertex colours during a mesh build so that each quad fades between two stored
 * colours, which SetColors and the template accessors write and ModifyMesh reads.
 */
#include "ui/input/Gradient.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/VertexHelper.h"

namespace client {

Gradient::Gradient() { HOTFIX_CTOR(Gradient, 0); }

void Gradient::RegisterComponent() {
    HOTFIX_STATIC_VOID(Gradient, RegisterComponent, 0);
    engine::ComponentFactory::Register<Gradient>("Gradient")
        .Accessor<engine::Color>(
            "topColor", [](const Gradient& g) { return g.topColor.ToColor(); },
            [](Gradient& g, engine::Color c) { g.topColor = engine::Color32::FromColor(c); })
        .Accessor<engine::Color>(
            "bottomColor", [](const Gradient& g) { return g.bottomColor.ToColor(); },
            [](Gradient& g, engine::Color c) { g.bottomColor = engine::Color32::FromColor(c); });
}

void Gradient::SetColors(engine::Color32 top, engine::Color32 bottom) {
    HOTFIX_VOID(Gradient, SetColors, 0, top, bottom);
    topColor = top;
    bottomColor = bottom;
}

void Gradient::ModifyMesh(engine::VertexHelper& vh) {
    HOTFIX_VOID(Gradient, ModifyMesh, 0, vh);
    if (!isActiveAndEnabled()) return;
    const int count = vh.currentVertCount();
    // An empty mesh and one of, say, 6 vertices both leave here, as the index arithmetic below
    // needs whole groups of four.
    if (count < 1 || count % 4 != 0) return;
    engine::UIVertex v;
    for (int i = 0; i < count; ++i) {
        vh.PopulateUIVertex(v, i);
        // With 8 vertices, 0, 1, 4 and 5 take topColor, and 2, 3, 6 and 7 bottomColor; v's other
        // data goes back as read.
        v.color = i % 4 < 2 ? topColor : bottomColor;
        vh.SetUIVertex(v, i);
    }
}

}  // namespace client
