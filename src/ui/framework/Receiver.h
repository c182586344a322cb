#pragma once
// The rule for stored callbacks of the view framework (completions, close callbacks, top-view
// listeners): they are called only when present and bound to a receiver, a lambda or a method of
// a live object; a callable of a plain static function does not count.
namespace client::ui_detail {

template <class D>
bool BoundToReceiver(const D& callback) {
    for (const auto& c : callback.callables())
        if (c.IsCallable() && !(c.key.kind && !c.key.object)) return true;
    return false;
}

}  // namespace client::ui_detail
