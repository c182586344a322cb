#pragma once
// Small UI scenes for the engine's UI tests: an overlay canvas the size of the 1280 × 720 screen
// (its centre at (640, 360)), boxes placed by their centre on the screen, and a finger.
#include <string>
#include <vector>

#include "engine/PointerDriver.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace uitest {

// Records the events that reach its object, as "name:Event".
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::PointerEventData& e) override {
        Note("Click");
        lastClickCount = e.clickCount;
    }
    void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
    int lastClickCount = 0;

private:
    void Note(const char* what) { Log().push_back(name() + ":" + what); }
};

// Adds the drag events to the record.
class DragRecorder : public Recorder,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IDropHandler {
public:
    void OnInitializePotentialDrag(engine::PointerEventData&) override { Log().push_back(name() + ":Potential"); }
    void OnBeginDrag(engine::PointerEventData&) override { Log().push_back(name() + ":BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { ++drags; }
    void OnEndDrag(engine::PointerEventData&) override { Log().push_back(name() + ":EndDrag"); }
    void OnDrop(engine::PointerEventData&) override { Log().push_back(name() + ":Drop"); }
    int drags = 0;
};

class UITest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Recorder::Log().clear();
    }

    // A root canvas drawn onto the screen, with a raycaster.
    engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        go->AddComponent<engine::GraphicRaycaster>();
        return go;
    }
    // A UI object whose centre is at `screen` (under a screen-sized parent centred on the screen).
    engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vector2 screen,
                            engine::Vector2 size, bool image = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* r = go->AddComponent<engine::RectTransform>();
        r->SetParent(parent->transform(), false);
        r->SetSizeDelta(size);
        engine::Vector2 parentCentre = engine::PointerDriver::ScreenPointOf(parent->rectTransform());
        r->SetAnchoredPosition(screen - parentCentre);
        if (image) go->AddComponent<engine::Image>();
        return go;
    }
    std::vector<std::string>& Log() { return Recorder::Log(); }

    engine::PointerDriver finger;
};

}  // namespace uitest
