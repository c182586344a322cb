#pragma once
// The prediction of how long the cafe, running without the player, takes to fill its gold box:
// the customer group arrives once per refresh cycle and each guest type orders menu dishes by its
// preferences; the expected income of one arrival turns the missing gold into a time.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace tvrtemplate {
struct CGROUP;
struct FOOD;
struct GUEST;
}  // namespace tvrtemplate

namespace client {

class CoffeeBuildFoodData;
enum class CafeFoodType : int32_t;

class CafeMoneyPrediction {
public:
    enum class PriceType : uint32_t { FoodId = 1, FoodType = 2, FoodTag = 3 };

    struct PriceRatio {
        PriceRatio(PriceType t, uint32_t p, float r) : type(t), param(p), ratio(r) {}
        PriceType type;
        uint32_t param;
        float ratio;
    };

    struct Food {
        uint32_t groupId = 0;
        float num = 0;   // portions ordered per arrival
        float rate = 0;  // order probability
        uint32_t price = 0;
        uint32_t exp = 0;
    };

    struct Customer {
        Customer(uint32_t id, const tvrtemplate::GUEST* row) : customerId(id), templateRow(row) {}
        uint32_t customerId = 0;
        const tvrtemplate::GUEST* templateRow = nullptr;
        std::vector<Food> foods;
        int32_t average = 0;  // expected income of one arrival
    };

    // Luxury factor added to every menu price and time factor of the arrivals; 1.0 at the start
    // of every prediction.
    static inline float deluxe_rate = 1.0f;
    static inline float popularity_rate = 1.0f;

    static bool IsMaxGold();
    // The seconds until the gold box is full (always written, 0 on every early exit), and whether
    // that is above 0.
    static bool predictOfflineFullTime(int32_t& seconds);
    static void everytime_average_cost(const tvrtemplate::CGROUP& group, const std::vector<PriceRatio>& ratios,
                                       float& average, std::map<uint32_t, std::shared_ptr<Customer>>& customers);
    static std::shared_ptr<Customer> customer_average_cost(uint32_t customerId, const std::map<uint32_t, uint32_t>& prices);
    static uint32_t calculate_food_price(const tvrtemplate::FOOD& food, CafeFoodType foodType,
                                         const std::vector<PriceRatio>& ratios);

    static uint32_t default_customer_group();
    static uint32_t GetCurrentPopularity();
    static std::vector<std::shared_ptr<CoffeeBuildFoodData>> GetMenuFoodDataList();
    static uint32_t GetMaxCoin();
    static int32_t GetCurrentGold();
};

}  // namespace client
