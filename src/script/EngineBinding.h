#pragma once
// What scripts may use of the engine's scene objects and widgets, enough for a Lua view to fill
// its texts and hook its buttons:
//
//     local node = self:GetItem("Text")                     -- an engine.GameObject, or nil
//     node:GetComponent("Text").text = "Hello"              -- "Text" or "Button"; nil when it has none
//     self:GetItem("Button"):GetComponent("Button").onClick:AddListener(function() self:CloseViewInstance() end)
//
// engine.GameObject: `name` (read), `GetComponent(typeName)`. engine.Text: `text` (read, write).
// engine.Button: `onClick` (read), whose `AddListener(f)` gives an id for `RemoveListener(id)`,
// and `RemoveAllListeners()`. Every such object reaches a script watched by its lifetime: kept
// past its destruction, its use is a script error. An error in a listener comes out of the
// click, which the engine logs. Internal to src/script; the environment registers it.
namespace lua {

class EngineBinding {
public:
    // Once per process; later calls do nothing.
    static void Expose();
};

}  // namespace lua
