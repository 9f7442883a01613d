#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/NumberText.h"
#include "state/Obscured.h"
#include "state/ObscuredArray.h"
#include "state/RecordField.h"
#include "state/RecordJsonError.h"

namespace fry {

// The JSON form of a record (R has a static Fields()): one object, one member per field,
// named as the field, in declared order. The text is pure ASCII (other characters as \u
// escapes) so that it survives every ASCII step of the save; an absent array is written as
// null. A figure that is not finite has no JSON form: writing it is refused, so the save
// before it stays. Reading takes a whole record or none: a member of the wrong type or out
// of its field's range, and a member this game does not know (a record of a newer version
// of the game), make the object unreadable, so that the file is kept as it is rather than
// loaded with defaults and saved back without what it held. An absent member keeps its
// default: a record of an older game lacks the fields added since.
template <class R>
class RecordJson {
  public:
    using Json = nlohmann::ordered_json;

    // Throws RecordJsonError naming the fields whose figures are not finite.
    static Json ToJson(const R& record) {
        Json object = Json::object();
        std::vector<std::string> notFinite;
        for (const auto& field : R::Fields()) {
            field.Visit(record, [&](const auto& value) {
                if (Finite(value)) {
                    object[std::string(field.name)] = Write(value);
                } else {
                    notFinite.push_back(Quoted(field.name));
                }
            });
        }
        if (!notFinite.empty()) {
            throw RecordJsonError("the record is not written: " + Listed(notFinite) +
                                  (notFinite.size() == 1 ? " holds" : " hold") +
                                  " a figure that is not finite");
        }
        return object;
    }

    static std::string ToText(const R& record) { return Dump(ToJson(record)); }

    // Each field's name and its value's JSON text, in declared order; a figure that is not
    // finite, which has no JSON form, has the text "not finite".
    static std::vector<std::pair<std::string_view, std::string>> MemberTexts(const R& record) {
        std::vector<std::pair<std::string_view, std::string>> members;
        for (const auto& field : R::Fields()) {
            field.Visit(record, [&](const auto& value) {
                members.emplace_back(field.name,
                                     Finite(value) ? Dump(Write(value)) : std::string("not finite"));
            });
        }
        return members;
    }

    static std::string Dump(const Json& json) {
        // Invalid UTF-8 in a text becomes U+FFFD rather than failing the save.
        return json.dump(-1, ' ', true, Json::error_handler_t::replace);
    }

    // The record in a JSON object; throws RecordJsonError saying which members are not
    // this game's (first) or not of their field's kind.
    static R FromJson(const Json& object) {
        if (!object.is_object()) {
            throw RecordJsonError(std::string("the record is not a JSON object (it is ") +
                                  object.type_name() + ")");
        }
        std::vector<std::string> unknown;
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (const auto& field : R::Fields()) {
                known = known || field.name == key;
            }
            if (!known) {
                unknown.push_back(Quoted(key));
            }
        }
        std::vector<std::string> wrong;
        R record;
        for (const auto& field : R::Fields()) {
            const auto it = object.find(std::string(field.name));
            if (it == object.end()) {
                continue;
            }
            field.Visit(record, [&](auto& target) {
                if (!Read(*it, target)) {
                    wrong.push_back(Quoted(field.name) + " holds " + Shown(*it) + ", not " +
                                    Expected(target));
                }
            });
        }
        std::string why;
        if (!unknown.empty()) {
            why = "it comes from a newer version of the game: " + Listed(unknown) +
                  (unknown.size() == 1 ? " is not a field" : " are not fields") + " of this game's record";
        }
        for (const auto& w : wrong) {
            why += (why.empty() ? "the member " : "; the member ") + w;
        }
        if (!why.empty()) {
            throw RecordJsonError(why, !unknown.empty());
        }
        return record;
    }

  private:
    static std::string Quoted(std::string_view name) { return Dump(Json(std::string(name))); }
    // The first names, then how many more.
    static std::string Listed(const std::vector<std::string>& names) {
        constexpr std::size_t kShown = 3;
        std::string text;
        for (std::size_t i = 0; i < names.size() && i < kShown; ++i) {
            text += (i == 0 ? "" : ", ") + names[i];
        }
        if (names.size() > kShown) {
            text += " and " + std::to_string(names.size() - kShown) + " more";
        }
        return text;
    }
    // A value as a message shows it: short ones as they are, others by their kind.
    static std::string Shown(const Json& value) {
        constexpr std::size_t kLongest = 40;
        const std::string text = Dump(value);
        return text.size() <= kLongest ? text : std::string("a long ") + value.type_name();
    }
    template <class T>
    static std::string Kind() {
        if constexpr (std::is_same_v<T, bool>) {
            return "true or false";
        } else if constexpr (std::is_integral_v<T>) {
            return "a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                   std::to_string(std::numeric_limits<T>::max());
        } else if constexpr (std::is_same_v<T, float>) {
            return "a number within a float's range";
        } else {
            return "a number";
        }
    }
    template <class T>
    static std::string Expected(const Obscured<T>& /*field*/) {
        if constexpr (std::is_same_v<T, std::string>) {
            return "a text";
        } else {
            return Kind<T>();
        }
    }
    template <class T>
    static std::string Expected(const ObscuredArray<T>& /*field*/) {
        return "a list of numbers (" + Kind<T>() + " each) or null";
    }
    static std::string Expected(bool /*field*/) { return Kind<bool>(); }

    template <class T>
    static bool Finite(const Obscured<T>& value) {
        if constexpr (std::is_floating_point_v<T>) {
            return std::isfinite(value.Get());
        } else {
            return true;
        }
    }
    template <class T>
    static bool Finite(const ObscuredArray<T>& value) {
        if constexpr (std::is_floating_point_v<T>) {
            for (const auto& item : value) {
                if (!std::isfinite(item.Get())) {
                    return false;
                }
            }
        }
        return true;
    }
    static bool Finite(bool /*value*/) { return true; }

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
    // file shows 0.1 rather than 0.10000000149011612. (A value that is not finite has been
    // refused before.)
    static Json FloatJson(float value) {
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
            // (The JSON reader refuses a number beyond a double's range.)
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
