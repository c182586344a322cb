/*
 * Matches clicks to buttons: a queued click waits until BeginPass makes it current, and Button
 * then consumes it. The state behind S() starts afresh whenever the engine generation changes.
 */
#include "engine/GUI.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {

struct State {
    int generation = -1;
    std::vector<Vector2> queued;   // for the next pass
    std::vector<Vector2> current;  // of the pass under way
    std::vector<GUIButton> drawn;
};

State& S() {
    static State s;
    if (s.generation != Engine::generation()) {
        s = State{};
        s.generation = Engine::generation();
    }
    return s;
}

}  // namespace

bool GUI::Button(Rect position, const std::string& text) {
    State& s = S();
    s.drawn.push_back({position, text});
    auto it = std::find_if(s.current.begin(), s.current.end(), [&](Vector2 p) { return position.Contains(p); });
    if (it == s.current.end()) return false;
    // Removed once used, so of two overlapping buttons the one drawn first takes the click.
    s.current.erase(it);
    return true;
}

void GUI::QueueClick(Vector2 point) { S().queued.push_back(point); }

const std::vector<GUIButton>& GUI::buttons() { return S().drawn; }

void GUI::BeginPass() {
    State& s = S();
    s.drawn.clear();
    s.current.swap(s.queued);
    s.queued.clear();
}

void GUI::EndPass() { S().current.clear(); }

}  // namespace engine
