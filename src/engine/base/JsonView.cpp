/*
 * Reads one JSON value through a pointer, testing its kind before converting, so that a mismatch
 * gives a default value. The exception is operator[], which leaves both kind and range to the
 * caller. A view owns nothing: the document must outlive it and the views taken from it.
 */
#include "engine/base/JsonView.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

bool JsonView::isNull() const { return mValue->is_null(); }
bool JsonView::isBool() const { return mValue->is_boolean(); }
bool JsonView::isNumber() const { return mValue->is_number(); }
bool JsonView::isInteger() const {
    if (mValue->is_number_integer()) return true;
    if (!mValue->is_number_float()) return false;
    double d = mValue->get<double>();
    // 3.0 equals its floor and 3.5 does not; infinity would equal its own, hence the finite test.
    return std::isfinite(d) && d == std::floor(d);
}
bool JsonView::isString() const { return mValue->is_string(); }
bool JsonView::isArray() const { return mValue->is_array(); }
bool JsonView::isObject() const { return mValue->is_object(); }

bool JsonView::asBool() const { return mValue->is_boolean() && mValue->get<bool>(); }

double JsonView::asDouble() const { return mValue->is_number() ? mValue->get<double>() : 0.0; }

int64_t JsonView::asInt() const {
    // Unsigned comes first because the library's integer test accepts unsigned values too, and
    // those above the signed maximum would wrap.
    if (mValue->is_number_unsigned()) {
        uint64_t u = mValue->get<uint64_t>();
        return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? 0 : static_cast<int64_t>(u);
    }
    if (mValue->is_number_integer()) return mValue->get<int64_t>();
    if (mValue->is_number_float()) {
        double d = mValue->get<double>();
        // Converting a double outside the target's range is undefined, so the bounds sit just
        // inside the limit of about 9.22e18. Within them, 2.9 gives 2 and -2.9 gives -2.
        if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return 0;
        return static_cast<int64_t>(d);
    }
    return 0;
}

uint64_t JsonView::asUInt() const {
    if (mValue->is_number_unsigned()) return mValue->get<uint64_t>();
    if (mValue->is_number_integer()) {
        int64_t i = mValue->get<int64_t>();
        return i < 0 ? 0 : static_cast<uint64_t>(i);
    }
    if (mValue->is_number_float()) {
        double d = mValue->get<double>();
        // 1.8e19 lies just under 2^64, about 1.845e19.
        if (!std::isfinite(d) || d < 0 || d >= 1.8e19) return 0;
        return static_cast<uint64_t>(d);
    }
    return 0;
}

std::string JsonView::asString() const { return mValue->is_string() ? mValue->get<std::string>() : std::string(); }

// The library counts a lone number or string as size 1; here it is 0.
size_t JsonView::size() const { return mValue->is_array() || mValue->is_object() ? mValue->size() : 0; }

JsonView JsonView::operator[](size_t index) const { return JsonView((*mValue)[index]); }

std::optional<JsonView> JsonView::find(std::string_view key) const {
    if (!mValue->is_object()) return std::nullopt;
    auto it = mValue->find(std::string(key));
    if (it == mValue->end()) return std::nullopt;
    return JsonView(*it);
}

std::vector<std::string> JsonView::keys() const {
    std::vector<std::string> out;
    if (!mValue->is_object()) return out;
    for (auto it = mValue->begin(); it != mValue->end(); ++it) out.push_back(it.key());
    return out;
}

std::string JsonView::dump() const { return mValue->dump(); }

}  // namespace engine
