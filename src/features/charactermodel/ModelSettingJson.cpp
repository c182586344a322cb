/*
 * Reads a model's JSON settings into plain members, lists and dictionaries. Load clears the old
 * settings, parses the text and hands the root to one loader per section; each loader first
 * empties its own container, so it can also be run alone. A section that is missing makes its
 * loader return false, while a bad entry inside a section is logged and skipped without stopping
 * the rest. Load does not pass those section results on.
 */
#include "features/charactermodel/ModelSettingJson.h"

#include <set>

#include "config/launch/FileUtility.h"
#include "core/Log.h"
#include "core/global/Strings.h"
#include "platform/model2d/JsonReader.h"

namespace client {

ModelSettingJson::ModelSettingJson() { HOTFIX_CTOR(ModelSettingJson, 0); }

ModelSettingJson::ModelSettingJson(const std::string& str) {
    // The result is dropped here: empty or unparsable text simply leaves an object with no
    // settings.
    Load(str);
    HOTFIX_CTOR(ModelSettingJson, 1, str);
}

// Suffix that tells which model a log line is about; it is "  []" while no model file is known.
std::string ModelSettingJson::ModelTag() const {
    HOTFIX_FN(ModelSettingJson, ModelTag, 0);
    return "  [" + mModelFile.value_or("") + "]";
}

void ModelSettingJson::Clear() {
    HOTFIX_VOID(ModelSettingJson, Clear, 0);
    mModelFile.reset();
    mPose.reset();
    mPhysics.reset();
    mListTexture.clear();
    mListPartsVisible.clear();
    mListHitArea.clear();
    mListInitParam.clear();
    mListExpression.clear();
    mDicMotion = {};
    mDicLayout = {};
}

bool ModelSettingJson::Load(const std::string& str) {
    HOTFIX_FN(ModelSettingJson, Load, 0, str);
    // Clearing comes before the checks, so a failed load leaves nothing of the previous model
    // behind.
    Clear();
    if (str.empty()) return false;
    platform::JsonParseResult parsed = platform::JsonReader::Parse(str);
    if (!parsed.ok()) return false;
    // Points into `parsed`, which lives only until Load returns, so the loaders must copy what
    // they keep and not store pointers into the tree.
    const platform::JsonValue* root = &parsed.value;
    // Read before the sections, because LoadMotions and LoadExpressions name the model file in
    // their errors through ModelTag.
    mModelFile = GetString(root, "model", std::nullopt);
    mPose = GetString(root, "pose", std::nullopt);
    mPhysics = GetString(root, "physics", std::nullopt);
    LoadTexture(root);
    LoadMotions(root);
    LoadExpressions(root);
    LoadPartsVisible(root);
    LoadHitArea(root);
    LoadInitParam(root);
    LoadLayout(root);
    // True means that the text was parsed, not that any section was present.
    return true;
}

bool ModelSettingJson::LoadTexture(const platform::JsonValue* root) {
    HOTFIX_FN(ModelSettingJson, LoadTexture, 0, root);
    mListTexture.clear();
    const std::vector<platform::JsonValue>* list = GetList(root, "textures", nullptr);
    // An empty texture list counts as a failure here, whereas the other list loaders return true
    // for an empty list.
    if (!list || list->empty()) return false;
    for (const platform::JsonValue& texture : *list) {
        // A skipped null closes the gap: ["a", null, "b"] yields two textures, with "b" at index 1
        // and not 2.
        if (IsNone(&texture)) {
            Log::LogError("Live2D model's texture is null");
            continue;
        }
        mListTexture.push_back(texture.toText());
    }
    return true;
}

// The section is an object of named groups, each an array of motions. The groups are flattened
// into one dictionary and their names are not kept, so a motion is found by its file name alone.
bool ModelSettingJson::LoadMotions(const platform::JsonValue* root) {
    HOTFIX_FN(ModelSettingJson, LoadMotions, 0, root);
    mDicMotion = {};
    const std::vector<platform::JsonMember>* groups = GetMap(root, "motions", nullptr);
    if (!groups) return false;
    for (const platform::JsonMember& group : *groups) {
        if (IsNone(&group.value)) {
            Log::LogError("Live2D's motion group value is null");
            continue;
        }
        // Only this group is dropped; the groups after it are still read.
        if (!group.value.isArray()) {
            Log::LogError("Live2D's motion list is null");
            continue;
        }
        for (const platform::JsonValue& motion : group.value.elements()) {
            if (IsNone(&motion)) {
                Log::LogError("Live2D's motion is null");
                continue;
            }
            std::optional<std::string> file = GetString(&motion, "file", std::nullopt);
            // The file name supplies the dictionary key, so a motion without one cannot be stored.
            // Sound and fade times are optional, and missing fades are read as 0.
            if (!file || file->empty()) {
                Log::LogError("Live2D's motion file name is null");
                continue;
            }
            MotionInfo info;
            info.motionPath = *file;
            info.soundPath = GetString(&motion, "sound", std::nullopt);
            info.fadeIn = GetInt(&motion, "fade_in", 0);
            info.fadeOut = GetInt(&motion, "fade_out", 0);
            // Motions whose file names give the same key collide even across groups; the later one
            // is reported and not added. The message uses `file`, since `info` may already have
            // been moved from.
            if (!mDicMotion.TryAdd(FileUtility::GetLowerFileName(*file), std::move(info)))
                Log::LogError("Live2D has duplicate motions: " + *file + ModelTag());
        }
    }
    return true;
}

// Unlike motions, expressions are kept in a list in file order, and a repeated name or file is
// reported but still added. Code that looks one up by name must expect more than one match.
bool ModelSettingJson::LoadExpressions(const platform::JsonValue* root) {
    HOTFIX_FN(ModelSettingJson, LoadExpressions, 0, root);
    mListExpression.clear();
    const std::vector<platform::JsonValue>* list = GetList(root, "expressions", nullptr);
    if (!list) return false;
    std::set<std::string> names;
    std::set<std::string> files;
    for (size_t i = 0; i < list->size(); ++i) {
        const platform::JsonValue& element = (*list)[i];
        if (IsNone(&element)) {
            Log::LogError("Live2D expression is null");
            continue;
        }
        std::optional<std::string> name = GetString(&element, "name", std::nullopt);
        std::optional<std::string> file = GetString(&element, "file", std::nullopt);
        // Both fields are required. The index is logged because the entry may have no name to
        // identify it by.
        if (!name || name->empty() || !file || file->empty()) {
            Log::LogError("Live2D expression name or file is null: index " + std::to_string(i) + ModelTag());
            continue;
        }
        // The file should contain the name, ignoring case: "Smile" matches "exp/smile_01.json". A
        // mismatch is only logged.
        if (strings::Lower(*file).find(strings::Lower(*name)) == std::string::npos)
            Log::LogError("Live2D expression name and file are different: " + *name + " " + *file + ModelTag());
        // Compared with case, so "Smile" and "smile" pass as two different names.
        if (!names.insert(*name).second) Log::LogError("Duplicate live2D expression name: " + *name + ModelTag());
        if (!files.insert(*file).second) Log::LogError("Duplicate live2D file name: " + *file + ModelTag());
        mListExpression.push_back({*name, *file});
    }
    return true;
}

bool ModelSettingJson::LoadPartsVisible(const platform::JsonValue* root) {
    HOTFIX_FN(ModelSettingJson, LoadPartsVisible, 0, root);
    mListPartsVisible.clear();
    const std::vector<platform::JsonValue>* list = GetList(root, "init_parts_visible", nullptr);
    if (!list) return false;
    for (const platform::JsonValue& element : *list) {
        if (IsNone(&element)) {
            Log::LogError("Live2D partsVisible is null");
            continue;
        }
        // A missing id becomes an empty string and a missing value 0; the entry is added all the
        // same, so readers must cope with an empty id.
        mListPartsVisible.push_back({GetString(&element, "id", std::nullopt).value_or(""), GetFloat(&element, "val", 0)});
    }
    return true;
}

bool ModelSettingJson::LoadHitArea(const platform::JsonValue* root) {
    HOTFIX_FN(ModelSettingJson, LoadHitArea, 0, root);
    mListHitArea.clear();
    const std::vector<platform::JsonValue>* list = GetList(root, "hit_areas", nullptr);
    if (!list) return false;
    for (const platform::JsonValue& element : *list) {
        if (IsNone(&element)) {
            Log::LogError("Live2D HitArea is null");
            continue;
        }
        // Neither field is checked, so an area may carry an empty id or name.
        mListHitArea.push_back({GetString(&element, "id", std::nullopt).value_or(""),
                                GetString(&element, "name", std::nullopt).value_or("")});
    }
    return true;
}

bool ModelSettingJson::LoadInitParam(const platform::JsonValue* root) {
    HOTFIX_FN(ModelSettingJson, LoadInitParam, 0, root);
    mListInitParam.clear();
    const std::vector<platform::JsonValue>* list = GetList(root, "init_param", nullptr);
    if (!list) return false;
    for (const platform::JsonValue& element : *list) {
        if (IsNone(&element)) {
            Log::LogError("Live2D initParam is null");
            continue;
        }
        // Entries keep the order of the file and repeated ids are not filtered, so one parameter
        // can appear several times.
        mListInitParam.push_back({GetString(&element, "id", std::nullopt).value_or(""), GetFloat(&element, "val", 0)});
    }
    return true;
}

bool ModelSettingJson::LoadLayout(const platform::JsonValue* root) {
    HOTFIX_FN(ModelSettingJson, LoadLayout, 0, root);
    mDicLayout = {};
    const std::vector<platform::JsonMember>* layout = GetMap(root, "layout", nullptr);
    if (!layout) return false;
    // Members come as a list, so a key can occur twice: for {"width": 2, "width": 3} the second is
    // reported and 2 stays. Keys are stored as written, without a check against known layout
    // names.
    for (const platform::JsonMember& entry : *layout)
        if (!mDicLayout.TryAdd(entry.key, entry.value.toFloat(0))) Log::LogError("Live2D has duplicate layout");
    return true;
}

}  // namespace client
