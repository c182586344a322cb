#pragma once
// Hands a UI event to the components of an object that implement its handler interface
// (EventInterfaces.h): every active and enabled one, in component order. An exception out of a
// handler is reported on the console and the others still run.
//
//     ExecuteEvents::Execute(go, data, &IPointerClickHandler::OnPointerClick);
//     GameObject* took = ExecuteEvents::ExecuteHierarchy(go, data, &IPointerDownHandler::OnPointerDown);
#include <exception>
#include <type_traits>
#include <vector>

#include "engine/input/EventInterfaces.h"
#include "engine/scene/GameObject.h"

namespace engine {

class ExecuteEvents {
public:
    // True when at least one handler took the event.
    template <class H, class P, class D>
        requires std::is_base_of_v<P, D>
    static bool Execute(GameObject* target, D& data, void (H::*handler)(P&)) {
        std::vector<H*> handlers = Handlers<H>(target);
        for (H* h : handlers) {
            auto* c = dynamic_cast<Component*>(h);
            if (c && !c->IsAlive()) continue;
            try {
                (h->*handler)(static_cast<P&>(data));
            } catch (const std::exception& e) {
                ReportException(e, c);
            }
        }
        return !handlers.empty();
    }

    // The event goes to the object, or else to the nearest ancestor that takes it; that object
    // is returned (nullptr when none did).
    template <class H, class P, class D>
        requires std::is_base_of_v<P, D>
    static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*handler)(P&)) {
        std::vector<Ref<GameObject>> chain;
        for (GameObject* go = root; go; go = Parent(go)) chain.emplace_back(go);
        for (const Ref<GameObject>& go : chain)
            if (go && Execute(go.get(), data, handler)) return go.get();
        return nullptr;
    }

    // Whether the object has an active, enabled component that implements H.
    template <class H>
    static bool CanHandleEvent(const GameObject* go) {
        return !Handlers<H>(go).empty();
    }
    // The object itself or its nearest ancestor that can take H; nullptr when none.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go; go = Parent(go))
            if (CanHandleEvent<H>(go)) return go;
        return nullptr;
    }

private:
    template <class H>
    static std::vector<H*> Handlers(const GameObject* go) {
        std::vector<H*> out;
        if (!IsAlive(go) || !go->activeInHierarchy()) return out;
        for (const auto& c : go->components()) {
            if (!c->IsAlive() || !Usable(c.get())) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
        }
        return out;
    }
    static bool Usable(const Component* c);
    static GameObject* Parent(const GameObject* go);
    static void ReportException(const std::exception& e, const Component* context);
};

}  // namespace engine
