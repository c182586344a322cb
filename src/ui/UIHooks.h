#pragma once
// Installs the hooks through which the lower layers hand work to the views (docs/layers.md),
// after those of the layers below (ConfigHooks), with those of the view framework (which sits below
// the controls, effects and layers it drives); makes this layer's components known to templates
// and copies and fills the view registry with its dialogs. Called at start-up by Game, and by the
// tests of this layer.
#include <cstdint>

namespace client {

class UIHooks {
public:
    static void Install();
    // The message of a server result code, shown as its error-code row says.
    static void ShowServerResult(uint32_t ret);
    // The input, toggle and effect components of the views, by their type names.
    static void RegisterComponents();
    // The view classes of this layer in the view registry (UIPaths::SetDialogFactory): the message
    // boxes, the waiting, loading and tips views, the common dialogs.
    static void RegisterDialogs();
};

}  // namespace client
