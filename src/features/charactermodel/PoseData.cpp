/*
 * Reads groups of alternative parts from pose JSON and later applies them to a model. The Load
 * overloads form a chain from bytes to text to characters; the last one parses, and each turns
 * empty input into null. Loading leaves the part indices at −1. InitParam finds them through
 * PartsParam::InitIndex and then writes opacities, so it runs after loading and has to run again
 * for another model.
 */
#include "features/charactermodel/PoseData.h"

#include "core/Log.h"
#include "core/global/Global.h"
#include "platform/model2d/JsonReader.h"
#include "platform/model2d/Model2D.h"

namespace client {

PoseData::PoseData() { HOTFIX_CTOR(PoseData, 0); }

std::shared_ptr<PoseData> PoseData::Load(const std::vector<uint8_t>& bytes) {
    HOTFIX_STATIC_FN(PoseData, Load, 0, bytes);
    if (bytes.empty()) return nullptr;
    return Load(Global::Bytes2String(std::string(bytes.begin(), bytes.end())));
}

std::shared_ptr<PoseData> PoseData::Load(const std::string& text) {
    HOTFIX_STATIC_FN(PoseData, Load, 1, text);
    if (text.empty()) return nullptr;
    return Load(std::vector<char>(text.begin(), text.end()));
}

std::shared_ptr<PoseData> PoseData::Load(const std::vector<char>& chars) {
    HOTFIX_STATIC_FN(PoseData, Load, 2, chars);
    if (chars.empty()) return nullptr;
    auto pose = std::make_shared<PoseData>();
    platform::JsonParseResult parsed = platform::JsonReader::Parse(std::string_view(chars.data(), chars.size()));
    if (!parsed.ok()) {
        Log::LogError("PoseData.Load: not JSON, " + parsed.error.Text());
        return nullptr;
    }
    const platform::JsonValue* root = &parsed.value;
    // A file without "fade_in" gets 500.
    pose->mFadeInMse = GetInt(root, "fade_in", kDefaultFadeInMs);
    const std::vector<platform::JsonValue>* groups = GetList(root, "parts_visible", nullptr);
    if (!groups) return nullptr;
    for (const platform::JsonValue& element : *groups) {
        const std::vector<platform::JsonValue>* group = GetList(&element, "group", nullptr);
        // Skipped groups leave no gap, so positions in mPartsGroupList can be lower than those in
        // the file.
        if (!group || group->empty()) continue;
        std::vector<std::shared_ptr<PartsParam>> parts;
        parts.reserve(group->size());
        for (const platform::JsonValue& part : *group) {
            auto param = std::make_shared<PartsParam>(GetString(&part, "id", std::nullopt));
            if (const std::vector<platform::JsonValue>* links = GetList(&part, "link", nullptr)) {
                // The optional must hold a vector before the next line pushes into it; a part
                // without a link list keeps none.
                param->link.emplace();
                for (const platform::JsonValue& l : *links) param->link->push_back(std::make_shared<PartsParam>(l.toText()));
            }
            parts.push_back(std::move(param));
        }
        pose->mPartsGroupList.push_back(std::move(parts));
    }
    return pose;
}

void PoseData::InitParam(platform::Model2D* model) {
    HOTFIX_VOID(PoseData, InitParam, 0, model);
    if (!model) return;
    for (const std::vector<std::shared_ptr<PartsParam>>& group : mPartsGroupList) {
        for (size_t j = 0; j < group.size(); ++j) {
            const std::shared_ptr<PartsParam>& part = group[j];
            if (!part) {
                Log::LogError("PoseData.InitParam partsGroup is null: " + std::to_string(j));
                continue;
            }
            // Must come first: it refreshes both indices for this model and sets an existing
            // visibility parameter to 1, which is the value read back below.
            part->InitIndex(model);
            // A part the model lacks has no opacity to set, and a negative index must not reach
            // setPartsOpacity.
            if (part->partsIndex < 0) continue;
            // A part without a visibility parameter counts as shown.
            const float v = part->paramIndex < 0 || model->getParamFloat(part->paramIndex) != 0 ? 1.0f : 0.0f;
            model->setPartsOpacity(part->partsIndex, v);
            if (part->paramIndex >= 0) model->setParamFloat(part->paramIndex, v);
        }
    }
}

}  // namespace client
