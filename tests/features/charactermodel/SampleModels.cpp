#include "features/charactermodel/SampleModels.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "features/charactermodel/Live2DComponent.h"

namespace testsupport {

namespace {

// A face that turns with PARAM_ANGLE_X, eyes that close and a mouth that opens; unseen reference
// drawables over the mouth and the hair mark where the dress-up applies lips and hair colour.
const char* kModel = R"(model2d
{
  "version": 1,
  "canvas": {"width": 800, "height": 1000},
  "parameters": [
    {"id": "PARAM_ANGLE_X", "min": -30, "max": 30},
    {"id": "PARAM_ANGLE_Y", "min": -30, "max": 30},
    {"id": "PARAM_ANGLE_Z", "min": -30, "max": 30},
    {"id": "PARAM_BODY_ANGLE_X", "min": -10, "max": 10},
    {"id": "PARAM_BREATH", "min": 0, "max": 1},
    {"id": "PARAM_EYE_L_OPEN", "min": 0, "max": 1, "default": 1},
    {"id": "PARAM_EYE_R_OPEN", "min": 0, "max": 1, "default": 1},
    {"id": "PARAM_EYE_BALL_X", "min": -1, "max": 1},
    {"id": "PARAM_EYE_BALL_Y", "min": -1, "max": 1},
    {"id": "PARAM_MOUTH_OPEN_Y", "min": 0, "max": 1},
    {"id": "PARAM_MOUTH_FORM", "min": -1, "max": 1}
  ],
  "parts": [
    {"id": "PARTS_01_FACE"},
    {"id": "PARTS_01_ARM_001"},
    {"id": "PARTS_01_ARM_002"},
    {"id": "PARTS_01_MOUTH_001"},
    {"id": "PARTS_01_REF", "opacity": 0}
  ],
  "drawables": [
    {"id": "D_FACE", "part": "PARTS_01_FACE", "keys": [{"param": "PARAM_ANGLE_X", "values": [-30, 30]}],
     "frames": [[220, 150, 520, 150, 520, 550, 220, 550], [280, 150, 580, 150, 580, 550, 280, 550]]},
    {"id": "D_EYE_L", "part": "PARTS_01_FACE", "keys": [{"param": "PARAM_EYE_L_OPEN", "values": [0, 1]}],
     "frames": [[320, 300, 380, 300], [320, 280, 380, 320]]},
    {"id": "D_EYE_R", "part": "PARTS_01_FACE", "keys": [{"param": "PARAM_EYE_R_OPEN", "values": [0, 1]}],
     "frames": [[420, 300, 480, 300], [420, 280, 480, 320]]},
    {"id": "D_MOUTH", "part": "PARTS_01_MOUTH_001", "keys": [{"param": "PARAM_MOUTH_OPEN_Y", "values": [0, 1]}],
     "frames": [[370, 450, 430, 450], [370, 430, 430, 470]]},
    {"id": "D_ARM_1", "part": "PARTS_01_ARM_001", "texture": 1, "frames": [[200, 600, 300, 900]]},
    {"id": "D_ARM_2", "part": "PARTS_01_ARM_002", "texture": 1, "frames": [[500, 600, 600, 900]]},
    {"id": "D_REF.PT_MOUTH", "part": "PARTS_01_REF", "frames": [[370, 430, 430, 430, 430, 470, 370, 470]]},
    {"id": "D_REF.PT_HAIR", "part": "PARTS_01_REF", "frames": [[220, 100, 580, 100, 580, 250, 220, 250]]}
  ],
  "hit_areas": [{"id": "HitArea_Head", "drawable": "D_FACE"}]
}
)";

const char* kSettings = R"({
  "model": "NvZhu.moc",
  "textures": ["NvZhu.1024/texture_00.png", "NvZhu.1024/texture_01.png"],
  "motions": {
    "idle": [{"file": "motions/Idle_01.mtn", "fade_in": 500, "fade_out": 500}]
  },
  "expressions": [{"name": "f01", "file": "F01.exp.json"}],
  "init_parts_visible": [{"id": "PARTS_01_ARM_001", "val": 1}, {"id": "PARTS_01_ARM_002", "val": 0}],
  "hit_areas": [{"id": "HitArea_Head", "name": "head"}],
  "init_param": [{"id": "PARAM_MOUTH_FORM", "val": 0.5}],
  "layout": {"center_x": 0, "y": 0.1, "width": 2.2}
}
)";

const char* kExpression = R"({
  "fade_in": 500,
  "fade_out": 500,
  "params": [
    {"id": "PARAM_MOUTH_FORM", "val": 1, "calc": "set"},
    {"id": "PARAM_EYE_L_OPEN", "val": 0.8, "calc": "mult"},
    {"id": "PARAM_EYE_R_OPEN", "val": 0.8, "calc": "mult"}
  ]
}
)";

const char* kMotion = R"({
  "duration": 3000,
  "loop": true,
  "curves": [
    {"param": "PARAM_ANGLE_X", "keys": [[0, 0], [1500, 10], [3000, 0]]},
    {"param": "PARAM_BODY_ANGLE_X", "keys": [[0, 0], [1500, 3], [3000, 0]]}
  ]
}
)";

// The two textures the settings name (face and arms): small single-colour sheets.
const char* kTexture0 = R"({"name": "texture_00", "width": 256, "height": 256, "color": "#F5DCCB"}
)";
const char* kTexture1 = R"({"name": "texture_01", "width": 256, "height": 256, "color": "#3A2A4F"}
)";

// The object template of asset 118 (the talking heroine, asset 2844, has one like it); its files
// are built-in resources under Live2D/NvZhu/.
const char* kTemplate = R"({
  "name": "NvZhu",
  "components": [{"type": "Live2DComponent", "fields": {
    "m_ModelMoc": {"resource": "Live2D/NvZhu/NvZhu.moc"},
    "m_ModelJson": {"resource": "Live2D/NvZhu/NvZhu.model.json"},
    "m_Textures": [{"resource": "Live2D/NvZhu/texture_00"}, {"resource": "Live2D/NvZhu/texture_01"}],
    "m_Expressions": [{"resource": "Live2D/NvZhu/F01.exp.json"}],
    "m_Motions": [{"resource": "Live2D/NvZhu/Idle_01.mtn"}],
    "m_Physics": null
  }}]
}
)";

// The talking heroine (asset 2844): the same model under the talk model's name, so that it is
// told apart (its arms take turns), with the same settings and files and the motions of the blog
// and the stage results.
const char* kTalkTemplate = R"({
  "name": "NvZhuTalk",
  "components": [{"type": "Live2DComponent", "fields": {
    "m_ModelMoc": {"resource": "Live2D/NvZhu/NvZhuTalk.moc"},
    "m_ModelJson": {"resource": "Live2D/NvZhu/NvZhu.model.json"},
    "m_Textures": [{"resource": "Live2D/NvZhu/texture_00"}, {"resource": "Live2D/NvZhu/texture_01"}],
    "m_Expressions": [{"resource": "Live2D/NvZhu/F01.exp.json"}],
    "m_Motions": [{"resource": "Live2D/NvZhu/Idle_01.mtn"}, {"resource": "Live2D/NvZhu/weibo_nvzhu.mtn"},
                  {"resource": "Live2D/NvZhu/shengli_nvzhutalk.mtn"}, {"resource": "Live2D/NvZhu/shibai_nvzhutalk.mtn"}],
    "m_Physics": null
  }}]
}
)";

}  // namespace

std::string Scramble(std::string bytes) {
    for (char& b : bytes) b = static_cast<char>(static_cast<uint8_t>(b) ^ client::Live2DComponent::XOR_BYTE);
    return bytes;
}

const std::string& SampleModelText() {
    static const std::string text = kModel;
    return text;
}

std::vector<std::pair<std::string, std::string>> SampleModelFiles() {
    const std::string moc = Scramble(SampleModelText());
    const std::string dir = "Assets/live2d/nvzhu/";
    return {{dir + "NvZhu.moc.bytes", moc},
            {dir + "NvZhuTalk.moc.bytes", moc},
            {dir + "NvZhu.model.json", kSettings},
            {dir + "F01.exp.json", kExpression},
            {dir + "motions/Idle_01.mtn", kMotion},
            // The motions the blog and the stage results play on her: the idle sway under their names.
            {dir + "motions/weibo_nvzhu.mtn", kMotion},
            {dir + "motions/shengli_nvzhutalk.mtn", kMotion},
            {dir + "motions/shibai_nvzhutalk.mtn", kMotion},
            {dir + "NvZhu.1024/texture_00.json", kTexture0},
            {dir + "NvZhu.1024/texture_01.json", kTexture1},
            {dir + "NvZhu.json", kTemplate},
            {dir + "NvZhuTalk.json", kTalkTemplate}};
}

void WriteSampleModels(const std::string& packageFolder) {
    // A file whose bytes are right already is left alone (two build trees may write one package).
    for (const auto& [name, bytes] : SampleModelFiles()) {
        std::filesystem::path path = std::filesystem::path(packageFolder) / name;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            std::ifstream in(path, std::ios::binary);
            const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (held == bytes) continue;
        }
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
}

}  // namespace testsupport
