#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/FieldKind.h"
#include "state/Obscured.h"
#include "state/ObscuredArray.h"
#include "state/RecordField.h"

namespace fry {

// Turns a record into one text and back, for the cloud copy. The text is a compact JSON
// object with one member per field (in declared order); each member's value is the Base64
// of "tag/value", where the tag names the field's kind ("int", "double", "bool", "short",
// "string", "double[]", "int[]"...) and the value is its invariant text. Arrays are lists
// of quoted element texts: ["0","3"]. Single-precision fields are written with the tag
// "string" and their number text, and read back as numbers.
//
// Unpacking is all or nothing: a malformed text gives nullopt and no partial record.
class ClassPackager {
  public:
    template <class T>
    static std::string ClassToStringOrNull(const T& targetData) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& field : T::Fields()) {
            object[std::string(field.name)] = GetValueFromField(targetData, &field);
        }
        return object.dump();
    }

    // The member value of one field; empty when no field is given.
    template <class T>
    static std::string GetValueFromField(const T& targetData, const RecordField<T>* info) {
        if (info == nullptr) {
            return {};
        }
        const std::string tag = MakeNatureType(info->kind());
        return EncodeBase64(tag + "/" + info->Visit(targetData, [](const auto& v) { return ValueText(v); }));
    }

    static std::string MakeNatureType(FieldKind kind);
    // The list text of element texts: "[]" for none (or an absent list), otherwise
    // ["a","b"]; isEncode Base64-encodes each element first.
    static std::string ToString(const std::optional<std::vector<std::string>>& data, bool isEncode);

    // UTF-8 text <-> Base64. Decoding fails on text that is not Base64; bytes that are not
    // UTF-8 come back with U+FFFD in their place.
    static std::string EncodeBase64(std::string_view originStr);
    static std::optional<std::string> DecodeBase64(std::string_view originStr);

    template <class T>
    static std::optional<T> GetClassFromStringOrNull(std::string_view jsonString) {
        const auto object = ReadObject(jsonString);
        if (!object) {
            return std::nullopt;
        }
        T record;
        for (const auto& field : T::Fields()) {
            const auto it = object->find(std::string(field.name));
            if (it == object->end()) {
                continue;
            }
            if (!it->is_string()) {
                return std::nullopt;
            }
            const auto value = ReadFieldText(it->template get_ref<const std::string&>(), field.kind());
            if (!value) {
                return std::nullopt;
            }
            field.Visit(record, [&](auto& target) { Assign(*value, target); });
        }
        return record;
    }

    // The element texts of a list text: each run between a pair of double quotes.
    // nullopt when an opening quote has no closing one.
    static std::optional<std::vector<std::string>> SplitListText(std::string_view strippedData);

    // What a field text read into: nothing (a tag the reader does not know, or one that
    // does not fit the field's kind; the field keeps its default) or the value.
    using FieldValue = std::variant<std::monostate, std::int32_t, std::int16_t, double, float, bool,
                                    std::string, std::vector<double>, std::vector<std::int32_t>>;
    // Reads one member value (Base64 of tag/payload) for a field of `kind`. nullopt when
    // the text is malformed, whatever the field.
    static std::optional<FieldValue> ReadFieldText(std::string_view memberValue, FieldKind kind);

  private:
    // The parsed packed text, when it is a JSON object.
    static std::optional<nlohmann::json> ReadObject(std::string_view jsonString);

    static std::string ValueText(const Obscured<std::int32_t>& v);
    static std::string ValueText(const Obscured<std::int16_t>& v);
    static std::string ValueText(const Obscured<double>& v);
    static std::string ValueText(const Obscured<float>& v);
    static std::string ValueText(const Obscured<bool>& v);
    static std::string ValueText(bool v);
    static std::string ValueText(const Obscured<std::string>& v);
    static std::string ValueText(const ObscuredArray<double>& v);
    static std::string ValueText(const ObscuredArray<std::int32_t>& v);

    template <class Target>
    static void Assign(const FieldValue& value, Target& target) {
        if constexpr (requires { target.ValuesOrNull(); }) {
            using E = typename decltype(target.Values())::value_type;
            if (const auto* v = std::get_if<std::vector<E>>(&value)) {
                target = std::remove_cvref_t<Target>(*v);
            }
        } else if constexpr (requires { target.Get(); }) {
            using V = decltype(target.Get());
            if (const auto* v = std::get_if<V>(&value)) {
                target = *v;
            }
        } else {
            if (const auto* v = std::get_if<bool>(&value)) {
                target = *v;
            }
        }
    }
};

}  // namespace fry
