#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/NumberText.h"
#include "state/Obscured.h"
#include "state/ObscuredArray.h"
#include "state/RecordField.h"

namespace fry {

// The JSON form of a record (R has a static Fields()): one object, one member per field,
// named as the field, in declared order. The text is pure ASCII (other characters as \u
// escapes) so that it survives every ASCII step of the save. Reading is forgiving per
// member: a member of the wrong type leaves its field at the default, unknown members are
// ignored, and an absent array is written as null.
template <class R>
class RecordJson {
  public:
    using Json = nlohmann::ordered_json;

    static Json ToJson(const R& record) {
        Json object = Json::object();
        for (const auto& field : R::Fields()) {
            field.Visit(record, [&](const auto& value) { object[std::string(field.name)] = Write(value); });
        }
        return object;
    }

    static std::string ToText(const R& record) { return Dump(ToJson(record)); }

    static std::string Dump(const Json& json) {
        // Invalid UTF-8 in a text becomes U+FFFD rather than failing the save.
        return json.dump(-1, ' ', true, Json::error_handler_t::replace);
    }

    // `notes`, when given, collects a line for each member that was ignored or fell back.
    static R FromJson(const Json& object, std::vector<std::string>* notes = nullptr) {
        R record;
        if (!object.is_object()) {
            return record;
        }
        for (const auto& field : R::Fields()) {
            const auto it = object.find(std::string(field.name));
            if (it == object.end()) {
                continue;
            }
            const bool ok = field.Visit(record, [&](auto& target) { return Read(*it, target); });
            if (!ok && notes != nullptr) {
                notes->push_back("member \"" + std::string(field.name) +
                                 "\" has a value of the wrong type (" + std::string(it->type_name()) +
                                 "); the default is used");
            }
        }
        if (notes != nullptr) {
            for (const auto& [key, value] : object.items()) {
                bool known = false;
                for (const auto& field : R::Fields()) {
                    known = known || field.name == key;
                }
                if (!known) {
                    notes->push_back("member \"" + key + "\" is not a field of the record; ignored");
                }
            }
        }
        return record;
    }

  private:
    static Json Write(const Obscured<float>& value) { return FloatJson(value.Get()); }
    static Json Write(const Obscured<std::string>& value) { return value.Get(); }
    static Json Write(bool value) { return value; }
    template <class T>
    static Json Write(const Obscured<T>& value) {
        return value.Get();
    }
    template <class T>
    static Json Write(const ObscuredArray<T>& value) {
        if (!value.present()) {
            return nullptr;
        }
        Json array = Json::array();
        for (const auto& item : value) {
            if constexpr (std::is_same_v<T, float>) {
                array.push_back(FloatJson(item.Get()));
            } else {
                array.push_back(item.Get());
            }
        }
        return array;
    }

    // The shortest decimal that reads back as the same single-precision value, so the
    // file shows 0.1 rather than 0.10000000149011612.
    static Json FloatJson(float value) {
        if (!std::isfinite(value)) {
            return nullptr;
        }
        const std::string text = NumberText::Shortest(value);
        double shortest = 0.0;
        if (NumberText::FromChars(text.data(), text.data() + text.size(), shortest).ec == std::errc() &&
            static_cast<float>(shortest) == value) {
            return shortest;
        }
        return static_cast<double>(value);
    }

    template <class T>
    static std::optional<T> Number(const Json& j) {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean()) {
                return j.get<bool>();
            }
            return std::nullopt;
        } else if constexpr (std::is_integral_v<T>) {
            if (j.is_number_unsigned()) {
                const auto v = j.get<std::uint64_t>();
                if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                    return static_cast<T>(v);
                }
            } else if (j.is_number_integer()) {
                const auto v = j.get<std::int64_t>();
                if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) {
                    return static_cast<T>(v);
                }
            } else if (j.is_number_float()) {
                // A whole number written with a fraction (5.0) is still that number.
                const double v = j.get<double>();
                if (std::isfinite(v) && v == std::trunc(v) &&
                    v >= static_cast<double>(std::numeric_limits<T>::min()) &&
                    v <= static_cast<double>(std::numeric_limits<T>::max())) {
                    return static_cast<T>(v);
                }
            }
            return std::nullopt;
        } else if constexpr (std::is_same_v<T, float>) {
            if (j.is_number()) {
                const double v = j.get<double>();
                if (std::isfinite(v) &&
                    std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())) {
                    return static_cast<float>(v);
                }
            }
            return std::nullopt;
        } else {
            if (j.is_number()) {
                return j.get<double>();
            }
            return std::nullopt;
        }
    }

    static bool Read(const Json& j, Obscured<std::string>& target) {
        if (!j.is_string()) {
            return false;
        }
        target = j.get<std::string>();
        return true;
    }
    static bool Read(const Json& j, bool& target) {
        if (!j.is_boolean()) {
            return false;
        }
        target = j.get<bool>();
        return true;
    }
    template <class T>
    static bool Read(const Json& j, Obscured<T>& target) {
        const auto v = Number<T>(j);
        if (!v) {
            return false;
        }
        target = *v;
        return true;
    }
    template <class T>
    static bool Read(const Json& j, ObscuredArray<T>& target) {
        if (j.is_null()) {
            target = ObscuredArray<T>::Absent();
            return true;
        }
        if (!j.is_array()) {
            return false;
        }
        std::vector<T> values;
        values.reserve(j.size());
        for (const auto& element : j) {
            const auto v = Number<T>(element);
            if (!v) {
                return false;
            }
            values.push_back(*v);
        }
        target = ObscuredArray<T>(values);
        return true;
    }
};

}  // namespace fry
