/*
 * Turns the coins still missing from the gold box into a waiting time. The prediction first loads
 * the luxury and popularity factors into static fields, then picks a customer group, prices the
 * menu for it, averages the spending of the group's guests by weight, and divides the missing gold
 * by that average. The pricing step reads the static luxury factor, so the order matters, and a
 * price calculated outside a prediction uses whatever the last one left there. Shop levels, menu
 * and gold are fetched from the cafe module's components at the time of the call.
 */
#include "features/cafe/model/CafeMoneyPrediction.h"

#include <algorithm>
#include <cmath>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "config/tables/rows/GuestTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/model/CoffeeBuildModuleMenu.h"

namespace client {

namespace {

std::shared_ptr<CoffeeBuildModule> PredictionCafe() { return ModelManager::GetRequired<CoffeeBuildModule>(); }

// The largest preference value of the first entry listed for the tag, over all the dish's tags.
template <class V>
V PredictionBestPreference(const std::vector<uint32_t>& tags, const std::vector<uint32_t>& ids, const std::vector<V>& values) {
    // Starting at 0 means that a negative preference never wins and that a dish without a matching
    // tag gives 0, which customer_average_cost treats as no preference.
    V best = 0;
    for (uint32_t tag : tags) {
        const auto it = std::find(ids.begin(), ids.end(), tag);
        if (it == ids.end()) continue;
        const size_t i = static_cast<size_t>(it - ids.begin());
        // An id without a partner in a shorter value list is skipped instead of being read past
        // the end.
        if (i < values.size()) best = std::max(best, values[i]);
    }
    return best;
}

}  // namespace

bool CafeMoneyPrediction::IsMaxGold() {
    HOTFIX_STATIC_FN(CafeMoneyPrediction, IsMaxGold, 0);
    // Both sides are widened because gold is signed and the maximum is not: compared as uint32_t,
    // a gold of -1 would become the largest value and count as full.
    return static_cast<int64_t>(GetCurrentGold()) >= static_cast<int64_t>(GetMaxCoin());
}

bool CafeMoneyPrediction::predictOfflineFullTime(int32_t& seconds) {
    HOTFIX_STATIC_FN(CafeMoneyPrediction, predictOfflineFullTime, 0, HOTFIX_OUT(seconds));
    seconds = 0;
    // Both factors are static and outlive the call, so they are reset before the first early
    // return; otherwise a failed lookup would leave the values of an earlier prediction in place.
    deluxe_rate = 1.0f;
    popularity_rate = 1.0f;
    TemplateManager* tables = TemplateManager::GetInstance();
    auto manage = PredictionCafe()->GetModuleComponent<CoffeeBuildModuleManage>();
    const tvrtemplate::DELUXE* deluxe = tables->GetDeluxeByLevel(manage->GetShopAttrLevel(CoffeeShopAttrType::Luxury));
    if (!deluxe) return false;
    deluxe_rate = deluxe->deluxe_value;
    const tvrtemplate::POPULARITY* popularity =
        tables->GetPopularitByLevel(manage->GetShopAttrLevel(CoffeeShopAttrType::Popularity));
    if (!popularity) return false;
    popularity_rate = popularity->popularity_value;

    const tvrtemplate::CGROUP* group = nullptr;
    // Stays empty when the default customer group is used, so menu prices then carry the luxury
    // factor but no group-specific ratio.
    std::vector<PriceRatio> ratios;
    if (const uint32_t p = GetCurrentPopularity(); p != 0) {
        const tvrtemplate::POPULAR* popular = tables->GetPopularById(p);
        if (!popular) return false;
        group = tables->GetCGROUPById(popular->cgroup_id);
        if (!group) return false;
        for (size_t i = 0; i < popular->price_regid.size(); ++i) {
            // A missing type reads as 0, which is none of the PriceType values, so
            // calculate_food_price never matches that entry and it adds nothing to a price.
            const uint32_t type = i < popular->price_regtype.size() ? popular->price_regtype[i] : 0u;
            const float value = i < popular->price_regvalue.size() ? popular->price_regvalue[i] : 0.0f;
            ratios.emplace_back(static_cast<PriceType>(type), popular->price_regid[i], value);
        }
    } else {
        group = tables->GetCGROUPById(default_customer_group());
        if (!group) return false;
    }

    float average = 0;
    std::map<uint32_t, std::shared_ptr<Customer>> customers;
    everytime_average_cost(*group, ratios, average, customers);
    if (average <= 0) return false;
    // A box already past its maximum is full: no wrapped difference.
    const int32_t gold = GetCurrentGold();
    // Negative gold counts as an empty box: with gold -50 and a maximum of 1000 the gap is 1000,
    // not 1050.
    const uint32_t max = GetMaxCoin();
    const uint32_t gap = gold < 0 ? max : (static_cast<uint32_t>(gold) >= max ? 0u : max - static_cast<uint32_t>(gold));
    // Only whole arrivals count. A gap of 1000 at an average of 300 gives 3 arrivals, and with a
    // refresh cycle of 60 and a popularity factor of 1.5 that is 270 seconds. A gap smaller than
    // one average gives 0 arrivals, so the method returns false.
    const int32_t arrivals = static_cast<int32_t>(static_cast<float>(gap) / average);
    seconds = static_cast<int32_t>(group->refresh_cycle * popularity_rate * static_cast<float>(arrivals));
    return seconds > 0;
}

void CafeMoneyPrediction::everytime_average_cost(const tvrtemplate::CGROUP& group, const std::vector<PriceRatio>& ratios,
                                                 float& average, std::map<uint32_t, std::shared_ptr<Customer>>& customers) {
    HOTFIX_STATIC_VOID(CafeMoneyPrediction, everytime_average_cost, 0, group, ratios, HOTFIX_OUT(average),
                       HOTFIX_OUT(customers));
    average = 0;
    std::map<uint32_t, uint32_t> prices;
    for (const auto& dish : GetMenuFoodDataList()) {
        if (!dish || !dish->GetTemplate()) continue;
        // Prices are worked out once per dish here and shared by all guests of the group; a food
        // id that appears twice on the menu keeps one entry.
        prices[dish->GetTemplate()->id] = calculate_food_price(*dish->GetTemplate(), dish->GetFoodType(), ratios);
    }
    float weights = 0;
    // The total includes the weights of customers whose guest row turns out to be missing, so
    // those lower the average instead of passing their share to the others. With weights 1 and 3
    // and averages 100 and 200 the result is 25 + 150 = 175.
    for (uint32_t w : group.customer_weight) weights += static_cast<float>(w);
    for (size_t i = 0; i < group.customer_id.size(); ++i) {
        auto customer = customer_average_cost(group.customer_id[i], prices);
        if (!customer) continue;
        // A customer id listed twice keeps one map entry, yet both of its weights still count
        // towards the average.
        customers[customer->customerId] = customer;
        const float weight = i < group.customer_weight.size() ? static_cast<float>(group.customer_weight[i]) : 0.0f;
        // No weights at all: the share is 0 rather than a division by zero.
        if (weights > 0) average += static_cast<float>(customer->average) * (weight / weights);
    }
}

std::shared_ptr<CafeMoneyPrediction::Customer> CafeMoneyPrediction::customer_average_cost(
    uint32_t customerId, const std::map<uint32_t, uint32_t>& prices) {
    HOTFIX_STATIC_FN(CafeMoneyPrediction, customer_average_cost, 0, customerId, prices);
    const tvrtemplate::GUEST* guest = TemplateManager::GetInstance()->GetGuestById(customerId);
    if (!guest) return nullptr;
    auto customer = std::make_shared<Customer>(customerId, guest);
    for (const auto& dish : GetMenuFoodDataList()) {
        if (!dish || !dish->GetTemplate()) continue;
        const int32_t t = static_cast<int32_t>(dish->GetFoodType());
        // The food type is used directly as an index into the guest's lists, so a type outside
        // order_prob means the guest does not order this dish.
        if (t < 0 || static_cast<size_t>(t) >= guest->order_prob.size()) continue;
        const float prob = guest->order_prob[static_cast<size_t>(t)];
        if (prob <= 0) continue;
        const uint32_t g = static_cast<size_t>(t) < guest->order_times.size() ? guest->order_times[static_cast<size_t>(t)] : 0u;
        const std::vector<uint32_t> tags = dish->GetFoodTag();
        const float d = PredictionBestPreference(tags, guest->prob_perf_id, guest->prob_perf);
        const uint32_t f = PredictionBestPreference(tags, guest->times_perf_id, guest->times_perf);
        // The best tag preference adds portions to the base count, while the one found above for
        // probability multiplies. Flooring keeps whole portions, and a dish that ends at 0 is left
        // out of foods.
        const float h = std::floor(static_cast<float>(g) + static_cast<float>(f));
        if (h <= 0) continue;
        const uint32_t foodId = dish->GetTemplate()->id;
        const auto price = prices.find(foodId);
        const uint32_t unit = price != prices.end() ? price->second : dish->GetFoodPrice();
        // A preference of 0 means no tag matched, so the base probability is kept; multiplying
        // would wipe the dish out.
        const float rate = std::fabs(d) < 1e-6f ? prob : prob * d;
        // The fraction is cut off per dish, not once at the end. Probability 0.5 with preference
        // 1.5 gives a rate of 0.75; 3 portions at a price of 100 then add 225.
        customer->average += static_cast<int32_t>(rate * h * static_cast<float>(unit));
        customer->foods.push_back(Food{dish->GetFGroupId(), h, rate, unit, dish->GetFoodAddCafeExp()});
    }
    return customer;
}

uint32_t CafeMoneyPrediction::calculate_food_price(const tvrtemplate::FOOD& food, CafeFoodType foodType,
                                                   const std::vector<PriceRatio>& ratios) {
    HOTFIX_STATIC_FN(CafeMoneyPrediction, calculate_food_price, 0, food, foodType, ratios);
    float sum = 0;
    // Matching ratios add up, so one dish can collect a ratio for its id, another for its type and
    // more for its tags.
    for (const PriceRatio& r : ratios) {
        bool match = false;
        if (r.type == PriceType::FoodId) match = r.param == food.id;
        else if (r.type == PriceType::FoodType) match = r.param == static_cast<uint32_t>(foodType);
        else if (r.type == PriceType::FoodTag)
            match = std::find(food.food_tag.begin(), food.food_tag.end(), r.param) != food.food_tag.end();
        if (match) sum += r.ratio;
    }
    // The ratios and the luxury factor are summed before the single multiplication, so they do not
    // compound. Price 100 with ratios of 0.25 and a luxury factor of 0.5 gives 100 * 1.75 = 175.
    return static_cast<uint32_t>(std::floor(static_cast<float>(food.price) * (sum + deluxe_rate + 1.0f)));
}

uint32_t CafeMoneyPrediction::default_customer_group() {
    HOTFIX_STATIC_FN(CafeMoneyPrediction, default_customer_group, 0);
    const int32_t level = PredictionCafe()->GetModuleComponent<CoffeeBuildModuleManage>()->GetCafeLevel();
    const tvrtemplate::CAFELV* row = TemplateManager::GetInstance()->GetCafeLvByLevel(static_cast<uint32_t>(level));
    // Without a row for the level the group id is 0, and the prediction gives up if no group has
    // that id.
    return row ? row->cgroup_id : 0u;
}

uint32_t CafeMoneyPrediction::GetCurrentPopularity() {
    HOTFIX_STATIC_FN(CafeMoneyPrediction, GetCurrentPopularity, 0);
    return PredictionCafe()->GetModuleComponent<CoffeeBuildModuleManage>()->GetShopAttrExp(CoffeeShopAttrType::Popularity);
}

std::vector<std::shared_ptr<CoffeeBuildFoodData>> CafeMoneyPrediction::GetMenuFoodDataList() {
    HOTFIX_STATIC_FN(CafeMoneyPrediction, GetMenuFoodDataList, 0);
    return PredictionCafe()->GetModuleComponent<CoffeeBuildModuleMenu>()->GetMenuFoodDataList();
}

uint32_t CafeMoneyPrediction::GetMaxCoin() {
    HOTFIX_STATIC_FN(CafeMoneyPrediction, GetMaxCoin, 0);
    return PredictionCafe()->GetModuleComponent<CoffeeBuildModuleManage>()->GetMaxCoin();
}

int32_t CafeMoneyPrediction::GetCurrentGold() {
    HOTFIX_STATIC_FN(CafeMoneyPrediction, GetCurrentGold, 0);
    return PredictionCafe()->GetModuleComponent<CoffeeBuildModuleBusiness>()->GetCurrentGold();
}

}  // namespace client
