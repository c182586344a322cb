#pragma once
#include <cstdint>

namespace client {

// What a model is, by its model file's name.
enum class Live2DCharacterType : int32_t {
    Other = 0,
    Woman = 1,      // the heroine's full model
    WomanTalk = 2,  // the heroine's talk model
    Man = 3,        // every other model
};

}  // namespace client
