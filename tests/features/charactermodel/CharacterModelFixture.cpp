/*
 * Gives each character-model test a fresh engine with the feature hooks installed, and turns the
 * console's errors into plain strings that a test can compare as a whole list.
 */
#include "features/charactermodel/CharacterModelFixture.h"

#include "support/Journal.h"
#include "features/FeatureHooks.h"

namespace testsupport {

const char* kSmallModel = R"(model2d
{
  "canvas": {"width": 200, "height": 300},
  "parameters": [
    {"id": "PARAM_A", "min": -10, "max": 10},
    {"id": "PARAM_MOUTH_OPEN_Y", "min": 0, "max": 5},
    {"id": "PARAM_EYE", "min": 0, "max": 1, "default": 1}
  ],
  "parts": [{"id": "PART_1"}, {"id": "PART_2"}],
  "drawables": [
    {"id": "D_MOUTH", "part": "PART_1", "keys": [{"param": "PARAM_MOUTH_OPEN_Y", "values": [0, 5]}],
     "frames": [[0, 0], [0, 50]]}
  ]
})";

void CharacterModelTest::SetUp() {
    EngineTest::SetUp();
    client::FeatureHooks::InstallFloorHooks();  // the hand-offs between feature floors
    testsupport::Journal::Clear();
}

// The journal is emptied after a test as well as before it, so no entries pass between tests.
void CharacterModelTest::TearDown() {
    testsupport::Journal::Clear();
    EngineTest::TearDown();
}

std::vector<std::string> CharacterModelTest::Errors() {
    std::vector<std::string> out;
    // Keeps the text up to the first CRLF; without one, find gives npos and substr keeps the whole
    // line.
    for (const ConsoleLine& line : Console())
        if (line.type == engine::LogType::Error) out.push_back(line.text.substr(0, line.text.find("\r\n")));
    return out;
}

std::shared_ptr<engine::TextAsset> CharacterModelTest::Bytes(const std::string& name, const std::string& bytes) {
    return engine::TextAsset::Create(name, bytes);
}

}  // namespace testsupport
