/*
 * Gathers the animation names as compile-time constants in a class without state, so that code
 * which plays an animation and code which compares names share one spelling.
 */
#pragma once
// The customers' animation names: the trigger names of their animation controllers, also what the
// prop table and the head turning compare.
#include <string_view>

namespace client {

// The views point at string literals, so they stay valid for the whole run and can be kept or
// passed on without copying.
class CoffeeBuildNPCAnimation {
public:
    static constexpr std::string_view Walk = "walk";
    static constexpr std::string_view DrinkStart = "drink_start";
    static constexpr std::string_view DrinkIdle = "drink_idle";
    static constexpr std::string_view DrinkLoop = "drink_loop";
    static constexpr std::string_view DrinkEnd = "drink_end";
    static constexpr std::string_view PlayStart = "play_start";
    static constexpr std::string_view PlayLoop = "play_loop";
    static constexpr std::string_view PlayEnd = "play_end";
    static constexpr std::string_view Eat = "eat";
    static constexpr std::string_view Talk = "talk";
    static constexpr std::string_view Idle = "idle";
    static constexpr std::string_view Doze = "doze";
    static constexpr std::string_view Hair = "hair";
    static constexpr std::string_view Book = "book";
    static constexpr std::string_view Selfie = "selfie";
    static constexpr std::string_view nodLoop = "nod_loop";
    static constexpr std::string_view nodStart = "nod_start";
    // No underscore, unlike nod_start and nod_loop: the controllers' trigger is named so.
    static constexpr std::string_view nodEnd = "nodEnd";
    static constexpr std::string_view order = "order";
    static constexpr std::string_view order_start = "order_start";
    static constexpr std::string_view order_loop = "order_loop";
    static constexpr std::string_view order_end = "order_end";
    // Holds the same text as Talk above; the names differ only in case, and a comparison by value
    // cannot tell them apart.
    static constexpr std::string_view talk = "talk";
    static constexpr std::string_view talk_start = "talk_start";
    static constexpr std::string_view talk_loop = "talk_loop";
    static constexpr std::string_view talk_end = "talk_end";
    static constexpr std::string_view serve_food = "serve_food";
    // The spelling is part of the value: it has to match the trigger letter for letter.
    static constexpr std::string_view clear_palte = "clear_palte";
    // This and the next three begin with the text of Walk, so compare whole strings; a prefix test
    // for "walk" would match them all.
    static constexpr std::string_view walk_slow = "walk_slow";
    static constexpr std::string_view walk_single_hand = "walk_single_hand";
    static constexpr std::string_view walk_double_hand = "walk_double_hand";
    static constexpr std::string_view walk_easy = "walk_easy";
};

}  // namespace client
