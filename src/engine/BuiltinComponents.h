#pragma once
// Internal: registers the engine's components (cameras, renderers, animation, audio, particles,
// canvases, graphics, controls, layout) with the component factory, with the fields that view
// templates set, once per process, at the first Engine::Reset. Not for game code.
namespace engine {

struct BuiltinComponents {
    static void Register();

private:
    static void Enums();
    static void RenderSide();
    static void Canvases();
    static void Graphics();
    static void Controls();
    static void Layout();
};

}  // namespace engine
