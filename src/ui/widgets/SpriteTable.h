#pragma once
// The class-wide table of the six emoticon animations: per row the timing flags and the sprite
// names in frame order, from which the configured sprite animation fills its frames. Callers
// call Init before GetItem.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"

namespace client {

class SpriteTable {
public:
    struct Item {
        Item(int animID, float time, bool isLoop, bool autoPlay, std::vector<std::string> spriteList)
            : _animID(animID), _time(time), _isLoop(isLoop), _autoPlay(autoPlay), _spriteList(std::move(spriteList)) {}
        int _animID;
        float _time;
        bool _isLoop;
        bool _autoPlay;
        std::vector<std::string> _spriteList;
    };

    // Builds the rows once; later calls do nothing.
    static void Init();
    // The row of the id, or none.
    static std::shared_ptr<Item> GetItem(int id);

    static inline std::map<int, std::shared_ptr<Item>> table;
    static inline bool inited = false;
};

}  // namespace client
