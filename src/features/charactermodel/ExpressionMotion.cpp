/*
 * Turns expression JSON into lists of parameter changes and applies them to a model by weight. Two
 * layouts are read: loadJson takes a single expression with a list of params, while
 * loadExpressionJsonV09 takes an object of named expressions and has loadJsonV09 measure them
 * against a shared default. Both end in entries of id, type and value with the base value already
 * worked in, so updateParamExe does not need to know which layout they came from.
 */
#include "features/charactermodel/ExpressionMotion.h"

#include "core/Log.h"
#include "core/global/Global.h"
#include "features/charactermodel/JsonUtility.h"
#include "platform/model2d/JsonReader.h"
#include "platform/model2d/Model2D.h"

namespace client {

ExpressionMotion::ExpressionMotion() { HOTFIX_CTOR(ExpressionMotion, 0); }

// Does not return null: text that fails to parse is logged and gives a motion without parameters,
// which changes nothing when applied.
std::shared_ptr<ExpressionMotion> ExpressionMotion::loadJson(std::string_view buf) {
    HOTFIX_STATIC_FN(ExpressionMotion, loadJson, 0, buf);
    auto ret = std::make_shared<ExpressionMotion>();
    platform::JsonParseResult parsed = platform::JsonReader::Parse(buf);
    if (!parsed.ok()) {
        Log::LogError("ExpressionMotion.loadJson: failed to load json");
        return ret;
    }
    const platform::JsonValue* root = &parsed.value;
    ret->setFadeIn(JsonUtility::GetInt(root, "fade_in", kDefaultFadeMs));
    ret->setFadeOut(JsonUtility::GetInt(root, "fade_out", kDefaultFadeMs));
    const std::vector<platform::JsonValue>* params = JsonUtility::GetList(root, "params", nullptr);
    // An expression without params is valid; it keeps the fades read above and moves nothing.
    if (!params || params->empty()) return ret;
    ret->paramList.reserve(params->size());
    for (const platform::JsonValue& param : *params) {
        if (JsonUtility::IsNone(&param)) {
            Log::LogError("ExpressionMotion.loadJson: param is null");
            continue;
        }
        L2DExpressionParam entry;
        entry.id = JsonUtility::GetString(&param, "id", std::nullopt).value_or("");
        const float value = JsonUtility::GetFloat(&param, "val", 0);
        const std::string calc = JsonUtility::GetString(&param, "calc", std::string("add")).value_or("add");
        // The stored value is a factor relative to def: val 0.6 with def 0.8 gives 0.75. A def of
        // zero is replaced by 1, which avoids the division by zero and leaves val itself as the
        // factor.
        if (calc == "mult") {
            float def = JsonUtility::GetFloat(&param, "def", 1);
            if (Global::IsZero(def)) def = 1;
            entry.type = TYPE_MULT;
            entry.value = value / def;
        } else if (calc == "set") {
            // A set value is absolute, so def is not read for it.
            entry.type = TYPE_SET;
            entry.value = value;
        } else {
            entry.type = TYPE_ADD;
            // The stored value is the distance from def: val 0.8 with def 0.5 adds 0.3. A missing
            // calc or an unknown word also ends up here.
            entry.value = value - JsonUtility::GetFloat(&param, "def", 0);
        }
        ret->paramList.push_back(std::move(entry));
    }
    return ret;
}

OrderedMap<std::string, std::shared_ptr<platform::MotionBase>> ExpressionMotion::loadExpressionJsonV09(
    std::string_view bytes) {
    HOTFIX_STATIC_FN(ExpressionMotion, loadExpressionJsonV09, 0, bytes);
    OrderedMap<std::string, std::shared_ptr<platform::MotionBase>> expressions;
    platform::JsonParseResult parsed = platform::JsonReader::Parse(bytes);
    if (!parsed.ok()) {
        Log::LogError("ExpressionMotion.loadExpressionJsonV09: mo is null");
        return expressions;
    }
    // Fetched before the loop because the default may stand anywhere in the file, and the other
    // expressions need it as their base.
    const platform::JsonValue* defaultExpr = JsonUtility::GetValue(&parsed.value, std::string(EXPRESSION_DEFAULT));
    for (const platform::JsonMember& member : parsed.value.members()) {
        // The default is only the base for the others, so it does not appear in the result.
        if (member.key == EXPRESSION_DEFAULT) continue;
        // A name given twice keeps its first expression.
        if (!expressions.TryAdd(member.key, loadJsonV09(defaultExpr, &member.value)))
            Log::LogError("ExpressionMotion.loadExpressionJsonV09: duplicate expression " + member.key);
    }
    return expressions;
}

// In this layout PARAMS is an object from parameter id to value, not a list, and the entries are
// of the add kind without exception.
std::shared_ptr<ExpressionMotion> ExpressionMotion::loadJsonV09(const platform::JsonValue* defaultExpr,
                                                                const platform::JsonValue* expr) {
    HOTFIX_STATIC_FN(ExpressionMotion, loadJsonV09, 0, defaultExpr, expr);
    auto ret = std::make_shared<ExpressionMotion>();
    ret->setFadeIn(JsonUtility::GetInt(expr, "FADE_IN", kDefaultFadeMs));
    ret->setFadeOut(JsonUtility::GetInt(expr, "FADE_OUT", kDefaultFadeMs));
    const platform::JsonValue* defaultParams = JsonUtility::GetValue(defaultExpr, "PARAMS");
    const std::vector<platform::JsonMember>* params = JsonUtility::GetMap(expr, "PARAMS", nullptr);
    if (!params) return ret;
    ret->paramList.reserve(params->size());
    // Stored back to front because updateParamExe also walks its list from the end; the two
    // reversals apply the parameters in file order.
    for (auto it = params->rbegin(); it != params->rend(); ++it) {
        // A parameter the default does not list has a neutral value of 0. A value of 0.8 over a
        // default of 0.3 is stored as 0.5, and one equal to its default is stored as 0 and adds
        // nothing.
        const float neutral = JsonUtility::GetFloat(defaultParams, it->key, 0);
        ret->paramList.push_back({it->key, TYPE_ADD, it->value.toFloat(0) - neutral});
    }
    return ret;
}

void ExpressionMotion::updateParamExe(platform::Model2D* model, int64_t timeMSec, float weight,
                                      platform::MotionQueueEntry& motionQueueEnt) {
    HOTFIX_VOID(ExpressionMotion, updateParamExe, 0, model, timeMSec, weight, motionQueueEnt);
    if (!model) {
        Log::LogError("ExpressionMotion.updateParamExe: model is null");
        return;
    }
    // Runs from the last entry to the first, so entries from loadJson are applied in reverse file
    // order. This counts when one id appears twice with different types, as set, multiply and add
    // do not commute. The time and the queue entry are not used; weight alone scales the effect.
    for (auto it = paramList.rbegin(); it != paramList.rend(); ++it) {
        switch (it->type) {
            case TYPE_SET: model->setParamFloat(it->id, it->value, weight); break;
            case TYPE_MULT: model->multParamFloat(it->id, it->value, weight); break;
            case TYPE_ADD: model->addToParamFloat(it->id, it->value, weight); break;
            default: break;
        }
    }
}

}  // namespace client
