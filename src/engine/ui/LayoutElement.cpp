/*
 * Stores layout sizes set by hand and asks for a rebuild when one changes. The setters come from
 * one macro, which ignores an unchanged value and otherwise calls SetDirty, as enabling and
 * disabling do.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

#define QVN_ELEMENT_SETTER(Name, member, Type) \
    void LayoutElement::Name(Type value) { \
        if (member == value) return; \
        member = value; \
        SetDirty(); \
    }
QVN_ELEMENT_SETTER(SetIgnoreLayout, mIgnoreLayout, bool)
QVN_ELEMENT_SETTER(SetMinWidth, mMinWidth, float)
QVN_ELEMENT_SETTER(SetMinHeight, mMinHeight, float)
QVN_ELEMENT_SETTER(SetPreferredWidth, mPreferredWidth, float)
QVN_ELEMENT_SETTER(SetPreferredHeight, mPreferredHeight, float)
QVN_ELEMENT_SETTER(SetFlexibleWidth, mFlexibleWidth, float)
QVN_ELEMENT_SETTER(SetFlexibleHeight, mFlexibleHeight, float)
QVN_ELEMENT_SETTER(SetLayoutPriority, mLayoutPriority, int)
#undef QVN_ELEMENT_SETTER

void LayoutElement::SetDirty() {
    // Without a game object or a rect transform there is nothing to mark.
    if (!gameObject()) return;
    if (RectTransform* r = gameObject()->rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(r);
}

}  // namespace engine
