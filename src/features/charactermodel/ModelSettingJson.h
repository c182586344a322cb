#pragma once
// A model's settings file: the files it names, its motions, expressions, hit areas, initial
// parameter values, initially visible parts and layout numbers, read once into plain lists and
// maps. The format is a JSON object whose keys are all optional:
//
//     {"model": "NvZhu.moc", "pose": "pose.json", "physics": "physics.json",
//      "textures": ["tex_00.png"],
//      "motions": {"idle": [{"file": "motions/Idle_01.mtn", "sound": "v.ogg", "fade_in": 500, "fade_out": 500}]},
//      "expressions": [{"name": "f01", "file": "F01.exp.json"}],
//      "init_parts_visible": [{"id": "PARTS_01_ARM_001", "val": 1}],
//      "hit_areas": [{"id": "D_HEAD", "name": "head"}],
//      "init_param": [{"id": "PARAM_ANGLE_X", "val": 0}],
//      "layout": {"center_x": 0, "width": 2}}
//
// Motions are kept by their file's lower-cased bare name (the group they are listed under is not
// kept); a repeated key keeps the first. Bad elements are skipped one by one, each with an error
// in the client log, and the read never stops early.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "features/charactermodel/JsonUtility.h"

namespace client {

struct MotionInfo {
    std::string motionPath;                // as written
    std::optional<std::string> soundPath;  // none when absent
    int32_t fadeIn = -1;                   // milliseconds; 0 when the file leaves it out
    int32_t fadeOut = -1;
};

struct ExpressionInfo {
    std::string name;
    std::string file;
};

struct PartsVisible {
    std::string id;  // a part id
    float value = 0;  // opacity
};

struct HitArea {
    std::string id;  // an id within the model
    std::string name;
};

struct InitParam {
    std::string id;  // a parameter id
    float value = 0;
};

class ModelSettingJson : public JsonUtility {
public:
    ModelSettingJson();
    // Parses the settings text (the file's bytes decoded as UTF-8).
    explicit ModelSettingJson(const std::string& str);

    // Clears everything, then reads the text: false (and everything empty) for an empty text or
    // one that is not JSON, true otherwise, whatever the sections held.
    bool Load(const std::string& str);
    void Clear();

    // Each empties its own list or map, then reads its section of the root: false when the section
    // is missing (textures: also when empty), else true.
    bool LoadTexture(const platform::JsonValue* root);
    bool LoadMotions(const platform::JsonValue* root);
    bool LoadExpressions(const platform::JsonValue* root);
    bool LoadPartsVisible(const platform::JsonValue* root);
    bool LoadHitArea(const platform::JsonValue* root);
    bool LoadInitParam(const platform::JsonValue* root);
    bool LoadLayout(const platform::JsonValue* root);

    std::optional<std::string> mModelFile;
    std::optional<std::string> mPose;
    std::optional<std::string> mPhysics;
    bool loadSharedMotions = true;
    std::vector<std::string> mListTexture;
    std::vector<PartsVisible> mListPartsVisible;
    std::vector<HitArea> mListHitArea;
    std::vector<InitParam> mListInitParam;
    std::vector<ExpressionInfo> mListExpression;
    OrderedMap<std::string, MotionInfo> mDicMotion;
    OrderedMap<std::string, float> mDicLayout;

private:
    // "  [" + model file + "]": which model a message is about.
    std::string ModelTag() const;
};

}  // namespace client
