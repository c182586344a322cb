#pragma once
// A facial pose laid over the body motion, played as a motion of the model runtime so that its
// queue fades expressions in and out: a list of parameters, each set to a value, raised by an
// amount or scaled by a factor, at the queue's weight. It has no end of its own (duration −1).
//
// Expression file (one per file):
//     {"fade_in": 500, "fade_out": 500,
//      "params": [{"id": "PARAM_MOUTH_FORM", "val": 1, "calc": "add", "def": 0}]}
// "calc" is "add" (the default and what any other text means: raise by val − def, def 0 when
// absent), "mult" (scale by val ÷ def, def 1 when absent or zero) or "set" (move to val). Fades
// are 1000 ms when absent.
//
// The older format holds named expressions in one object, the neutral pose under "DEFAULT":
//     {"DEFAULT": {"PARAMS": {"PARAM_A": 0.5}}, "smile": {"FADE_IN": 300, "PARAMS": {"PARAM_A": 1}}}
// and every parameter raises by its number minus the neutral number.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hotfix.h"
#include "core/OrderedMap.h"
#include "platform/model2d/JsonValue.h"
#include "platform/model2d/MotionBase.h"

namespace client {

class ExpressionMotion : public platform::MotionBase {
public:
    static constexpr std::string_view EXPRESSION_DEFAULT = "DEFAULT";
    static constexpr int32_t TYPE_SET = 0;
    static constexpr int32_t TYPE_ADD = 1;
    static constexpr int32_t TYPE_MULT = 2;

    struct L2DExpressionParam {
        std::string id;
        int32_t type = TYPE_ADD;
        float value = 0;
    };

    ExpressionMotion();

    // The expression of a file's text (its bytes are UTF-8); always an expression: one that is
    // not JSON has no parameters, after an error.
    static std::shared_ptr<ExpressionMotion> loadJson(std::string_view buf);
    // Every expression of an older-format file but "DEFAULT", by name, in file order.
    static OrderedMap<std::string, std::shared_ptr<platform::MotionBase>> loadExpressionJsonV09(std::string_view bytes);
    static std::shared_ptr<ExpressionMotion> loadJsonV09(const platform::JsonValue* defaultExpr,
                                                         const platform::JsonValue* expr);

    // Applies the parameters, last to first, at `weight` (0 to 1); the time and entry are unused.
    void updateParamExe(platform::Model2D* model, int64_t timeMSec, float weight,
                        platform::MotionQueueEntry& motionQueueEnt) override;

    std::vector<L2DExpressionParam> paramList;
};

}  // namespace client
