#pragma once
// An icon's print (its count, name and a card's marks) held readable at the scale its slot gives
// it. A view shrinks an icon to its slot (the item node's IconScale, a parent's scale), and the
// print shrinks with it, while the least size a player reads on a phone stays the same. So each
// text is written at its template's size or at the size whose letters stand the least high on
// the screen (the draw check's least, in the root canvas's units), whichever is larger, and its
// box grows with it from the corner that holds it. A text that would then be wider than its room
// in the icon either shrinks back to fit it (a count or a mark: it must show, and a slot too
// small for it is the view's fault, which the draw check names), or is hidden (a name: the view
// writes it beside the icon, or the item's tip shows it).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace client::Icon {

class IconPrint {
public:
    enum class Overflow { Shrink, Hide };

    // A text of the icon. `box` is what grows with it (the text's own rectangle, or the holder it
    // stretches over); `stays` is the point of the box (0 to 1 each way) that keeps its place;
    // `room` the widest the text may run, a share of the icon's width.
    void Add(engine::Text* text, engine::RectTransform* box, engine::Vector2 stays, float room, Overflow overflow);
    bool empty() const { return mLines.empty(); }

    // Fits the texts to the icon's scale and the least size, both in its root canvas's units; does
    // nothing while neither nor any text changed since the last fit.
    void Fit(engine::RectTransform* icon, float scale, float least);

    // The icon's scale in its root canvas's units and the least text size there; false where no
    // enabled canvas holds it (a template, an icon not yet placed).
    static bool Measure(const engine::Transform* icon, float& scale, float& least);

private:
    struct Line {
        engine::Ref<engine::Text> text;
        engine::Ref<engine::RectTransform> box;
        engine::Vector2 stays;
        float room = 1;
        Overflow overflow = Overflow::Shrink;
        // The template's measures, taken when the line is added.
        int size = 0, least = 0, most = 0;
        engine::Vector2 boxSize, boxPosition;
        // Hidden by the fit (a name with no room), shown again once it has room.
        bool hidden = false;
    };
    void FitLine(Line& line, float width, float scale, float least) const;

    std::vector<Line> mLines;
    float mScale = 0, mLeast = 0, mWidth = 0;
    std::string mWords;
};

}  // namespace client::Icon
