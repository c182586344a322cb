#pragma once
// A fresh engine for the character-model tests, with the error lines of the console as plain
// texts, a small model file to load, and byte assets made in code.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "support/EngineFixture.h"

namespace testsupport {

// A plain model file: canvas 200 x 300; PARAM_A (−10..10), PARAM_MOUTH_OPEN_Y (0..5) and
// PARAM_EYE (0..1, default 1); parts PART_1 and PART_2; drawable D_MOUTH whose one vertex is
// (0, 10 × PARAM_MOUTH_OPEN_Y).
extern const char* kSmallModel;

class CharacterModelTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The error lines logged since the last ClearConsole, each without a stack trace.
    std::vector<std::string> Errors();
    static std::shared_ptr<engine::TextAsset> Bytes(const std::string& name, const std::string& bytes);
};

}  // namespace testsupport
