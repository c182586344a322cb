#pragma once
// RIFF WAVE files for sound assets of a test package.
#include <string>
#include <vector>

namespace testsupport {

// A file of integer PCM (8 or 16 bits) or, with bits 32, float PCM; `samples` interleaved, -1..1.
std::string WaveBytes(int frequency, int channels, int bits, const std::vector<float>& samples);
// A silent mono clip of `seconds` at `frequency` samples per second (8 bits).
std::string SilentWave(float seconds, int frequency = 100);

}  // namespace testsupport
