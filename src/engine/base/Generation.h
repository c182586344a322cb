#pragma once
// The engine's runs, counted: Engine::Reset starts a new one. A part of the engine that keeps
// state for the process compares the run it was made in with the current one and starts afresh
// after a reset, so the frame driver need not know every part. Engine::generation() reads the
// same count.
namespace engine {

class Generation {
public:
    static int current();

private:
    friend class Engine;
    static void Advance();
};

}  // namespace engine
