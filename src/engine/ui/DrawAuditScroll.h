#pragma once
// What scrolling may bring into view, for the draw check (DrawAudit*.cpp): the scroll views and
// carousels above a graphic, the windows they move their content through, and whether their
// moves can bring a rectangle of the screen into that window.
#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/DrawAudit.h"

namespace engine {

class Camera;
class GameObject;
class Graphic;
class Transform;

namespace audit {

// The carousel sources handed in by game code.
struct CarouselSources {
    int next = 1;
    std::map<int, DrawAudit::CarouselSource> sources;
};
CarouselSources& Carousels();

// What may move a graphic into view: the scroll view whose content holds it, or the carousel whose
// page it lies on.
struct Scroller {
    bool carousel = false;
    const GameObject* holder = nullptr;  // the scroll view's object, or the carousel's page
    const Transform* moved = nullptr;    // what moves: the list's content, or the page
    // The axes it lays its content along (a list's, as its scroll view names them; a list with
    // both off, those its content runs beyond its viewport along), and whether it moves it at all:
    // a list whose scroll view is off, or that allows neither axis, holds its content where it lies.
    bool along[2] = {false, false};
    bool scrolls = true;
    // A list: its viewport and content on the screen, and whether a mask keeps its content to the
    // viewport (without one the content shows wherever it lies on the screen).
    Rect viewport, content;
    bool masked = false;
    // A carousel: the page shown beside the waiting one, and a step between slots, on the screen.
    const GameObject* shown = nullptr;
    Rect shownRect, pageRect;
    float step = 0;
};

// An object's rectangle on the screen, seen through a camera (none: an overlay).
Rect ObjectRect(const Camera* camera, const GameObject* go);
bool HasMask(const GameObject* go);

// What may move a graphic into view, nearest first (a list on a carousel's page, say, then the
// carousel).
std::vector<Scroller> ScrollersOf(const Graphic* g, const Camera* camera, const std::vector<DrawAudit::Carousel>& carousels);
// Whether a mask is the window a scroller moves its content through: a mask between a list's
// content and its scroll view, one above a list that has none of its own (a row that slides
// sideways within a list, seen through the list's viewport), or one above a carousel's pages.
bool IsWindow(const GameObject* mask, const Scroller& s);
// What a list shows its content through on the screen: its masked viewport, or else the mask
// above it that is its window (or the screen).
Rect ListWindow(const Scroller& s, const Rect& screen, const Rect* mask = nullptr);
// Whether a list's scrolling along an axis can bring a rectangle (where it lies now) into a
// window: the content moves so far that the viewport stays within it (or it within the viewport).
bool ReachableAlong(const Scroller& s, const Rect& r, const Rect& window, int axis);
// Whether scrolling can bring a rectangle (where it lies now) into the scroller's window on the
// screen.
bool Reachable(const Scroller& s, const Rect& r, const Rect& screen);

}  // namespace audit
}  // namespace engine
