/*
 * Counts the engine's runs in one plain integer, from 0.
 */
#include "engine/base/Generation.h"

namespace engine {

namespace {
int gGeneration = 0;
}  // namespace

int Generation::current() { return gGeneration; }

void Generation::Advance() { ++gGeneration; }

}  // namespace engine
