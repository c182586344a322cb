#pragma once
// Small, stable per-thread ids (1, 2, 3, ... in order of first use), like a managed thread id.
namespace engine {

int CurrentThreadId();

}  // namespace engine
