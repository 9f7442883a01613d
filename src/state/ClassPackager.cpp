/*
 * Converts the fields of a record to text and back. A packed value is the Base64 of a type tag, a
 * slash and a payload, and ReadFieldText undoes these layers and parses the payload by its tag.
 * MakeNatureType names the tag of a field kind, and the ValueText overloads write the payload.
 * Lists are written by ToString and split by SplitListText, so these two must agree on the
 * quoting. Reading tells a malformed value, which gives nullopt, from a well-formed one that does
 * not suit the field, which gives an empty FieldValue.
 */
#include "state/ClassPackager.h"

#include <limits>

#include "core/Base64.h"
#include "core/NumberText.h"
#include "engine/JsonGuard.h"
#include "engine/JsonGuardError.h"
#include "engine/Utf8.h"

namespace fry {
namespace {

constexpr NumberText::FloatSyntax kNumberSyntax{.thousands = NumberText::Thousands::None,
                                                .allowSymbols = true};
// A value of a packed record: a number, a text or a list of them; a whole record at most.
constexpr JsonGuard::Limits kValueLimits{"a value of a packed record", std::size_t{256} << 10, 4096};

// Splits the payload and runs `parse` on each element; one bad element fails the whole list, so a
// caller does not get a shortened one. "[]" has no quoted text and gives an empty list, not a
// failure. The element type is taken from the optional that `parse` returns.
template <class Parse>
auto ParseList(std::string_view payload, Parse parse)
    -> std::optional<std::vector<typename decltype(parse(std::string_view{}))::value_type>> {
    using E = typename decltype(parse(std::string_view{}))::value_type;
    const auto texts = ClassPackager::SplitListText(payload);
    if (!texts) {
        return std::nullopt;
    }
    std::vector<E> out;
    out.reserve(texts->size());
    for (const auto& text : *texts) {
        auto v = parse(text);
        if (!v) {
            return std::nullopt;
        }
        out.push_back(std::move(*v));
    }
    return out;
}

std::optional<std::int64_t> ParseSigned(std::string_view t, std::int64_t lo, std::int64_t hi) {
    return NumberText::ParseInteger(t, lo, hi);
}

// The limits of the target type go into the parse, so the cast cannot cut anything off: "40000" is
// refused as a 16-bit signed number, whose largest is 32767. Unsigned types have their own branch
// because the top half of the 64-bit unsigned range does not fit in the signed parser's bounds.
template <class I>
std::optional<I> ParseIntegral(std::string_view t) {
    if constexpr (std::is_signed_v<I>) {
        const auto v = ParseSigned(t, std::numeric_limits<I>::min(), std::numeric_limits<I>::max());
        return v ? std::optional<I>(static_cast<I>(*v)) : std::nullopt;
    } else {
        const auto v = NumberText::ParseUnsigned(t, std::numeric_limits<I>::max());
        return v ? std::optional<I>(static_cast<I>(*v)) : std::nullopt;
    }
}

std::optional<nlohmann::json> ParseJson(std::string_view text) {
    try {
        return JsonGuard::Parse(text, kValueLimits);
    } catch (const JsonGuardError&) {
        return std::nullopt;
    }
}

// A JSON element of a list: Base64, then every backslash deleted and one quote dropped at
// each end, as the list writer's escaping left it.
std::optional<nlohmann::json> ParseJsonElement(std::string_view text) {
    const auto decoded = ClassPackager::DecodeBase64(text);
    if (!decoded) {
        return std::nullopt;
    }
    std::string cleaned;
    // The backslashes go first, so the quotes at the ends are bare when they are tested:
    // "{\"a\":1}" with its outer quotes becomes {"a":1}.
    for (char c : *decoded) {
        if (c != '\\') {
            cleaned.push_back(c);
        }
    }
    std::string_view view(cleaned);
    if (!view.empty() && view.front() == '"') {
        view.remove_prefix(1);
    }
    // Tested for emptiness again, because a text of one lone quote is used up by the step above.
    if (!view.empty() && view.back() == '"') {
        view.remove_suffix(1);
    }
    return ParseJson(view);
}

// Sorts a parse into three results: nullopt when the text is malformed, an empty FieldValue when
// it is sound but its tag does not suit the field's kind, and otherwise the value. The parse is
// tested first, so a malformed payload fails even where its value would not be used.
template <class T>
std::optional<ClassPackager::FieldValue> Keep(const std::optional<T>& parsed, bool fits) {
    if (!parsed) {
        return std::nullopt;
    }
    if (!fits) {
        return ClassPackager::FieldValue{};
    }
    return ClassPackager::FieldValue{*parsed};
}

// A parse that only validates: the tag fits none of the record's kinds.
template <class T>
std::optional<ClassPackager::FieldValue> Check(const std::optional<T>& parsed) {
    return parsed ? std::optional<ClassPackager::FieldValue>(ClassPackager::FieldValue{}) : std::nullopt;
}

}  // namespace

// Each tag must be one that ReadFieldText keeps for the same kind. With any other known tag the
// value would still parse, but it would be dropped and the field left at its default.
std::string ClassPackager::MakeNatureType(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int32:
            return "int";
        case FieldKind::Int16:
            return "short";
        case FieldKind::Double:
            return "double";
        case FieldKind::Bool:
        case FieldKind::PlainBool:
            return "bool";
        case FieldKind::String:
            return "string";
        case FieldKind::DoubleArray:
            return "double[]";
        case FieldKind::Int32Array:
            return "int[]";
        case FieldKind::Float:
            // Single precision has no tag of its own.
            return "string";
    }
    return "string";
}

// Writes ["a","b"], with each element in Base64 if isEncode is set. Quotes inside an element are
// not escaped and SplitListText ends an element at the next quote, so a text that may hold one has
// to be encoded; numbers can go in as they are.
std::string ClassPackager::ToString(const std::optional<std::vector<std::string>>& data, bool isEncode) {
    // A list that is absent and one that is empty are written alike, so the difference is not kept
    // in the text.
    if (!data || data->empty()) {
        return "[]";
    }
    std::string out = "[\"";
    for (std::size_t i = 0; i < data->size(); ++i) {
        if (i > 0) {
            out += "\",\"";
        }
        out += isEncode ? EncodeBase64((*data)[i]) : (*data)[i];
    }
    out += "\"]";
    return out;
}

std::string ClassPackager::EncodeBase64(std::string_view originStr) {
    return Base64::Encode(originStr);
}

std::optional<std::string> ClassPackager::DecodeBase64(std::string_view originStr) {
    const auto bytes = Base64::Decode(originStr);
    if (!bytes) {
        return std::nullopt;
    }
    // Only bad Base64 makes the function fail. Bytes that are not strict UTF-8 are decoded by the
    // other decoder and encoded again, so that the result is UTF-8 text.
    if (Utf8::DecodeStrict(*bytes)) {
        return bytes;
    }
    return Utf8::Encode(Utf8::Decode(*bytes));
}

// Collects what stands between pairs of quotes and ignores brackets, commas and anything else
// outside them. In ["1","25"] the quotes at 1 and 3 give "1" and those at 5 and 8 give "25"; no
// quote follows, so the list is complete. An opening quote without a partner gives nullopt.
std::optional<std::vector<std::string>> ClassPackager::SplitListText(std::string_view strippedData) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = strippedData.find('"', pos);
        if (open == std::string_view::npos) {
            return out;
        }
        const std::size_t close = strippedData.find('"', open + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        out.emplace_back(strippedData.substr(open + 1, close - open - 1));
        pos = close + 1;
    }
}

// Sound JSON that is not an object, such as a list or a number, is refused like text that does not
// parse.
std::optional<nlohmann::json> ClassPackager::ReadObject(std::string_view jsonString) {
    auto json = ParseJson(jsonString);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    return json;
}

std::optional<ClassPackager::FieldValue> ClassPackager::ReadFieldText(std::string_view memberValue,
                                                                      FieldKind kind) {
    const auto text = DecodeBase64(memberValue);
    if (!text) {
        return std::nullopt;
    }
    // The first slash ends the tag and later ones belong to the payload: "string/a/b" is the text
    // "a/b". This also leaves Base64 payloads whole, as a slash is one of that alphabet's
    // characters.
    const std::size_t slash = text->find('/');
    if (slash == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view tag = std::string_view(*text).substr(0, slash);
    const std::string_view payload = std::string_view(*text).substr(slash + 1);

    if (tag == "string") {
        // The tag alone cannot tell a text from a single-precision number, so the field's kind
        // decides. A Float field whose text is not a number fails here, while for other kinds any
        // text parses.
        if (kind == FieldKind::Float) {
            // Single-precision fields are written as the text of their number.
            return Keep(NumberText::ParseFloat(payload, kNumberSyntax), true);
        }
        return Keep(std::optional<std::string>(std::string(payload)), kind == FieldKind::String);
    }
    if (tag == "int") {
        return Keep(ParseIntegral<std::int32_t>(payload), kind == FieldKind::Int32);
    }
    if (tag == "short") {
        return Keep(ParseIntegral<std::int16_t>(payload), kind == FieldKind::Int16);
    }
    if (tag == "uint") {
        // No field kind is stored under this tag, so the number is checked for form and range and
        // then dropped: a bad one still fails the field and a good one leaves its default.
        return Check(ParseIntegral<std::uint32_t>(payload));
    }
    if (tag == "long") {
        return Check(ParseIntegral<std::int64_t>(payload));
    }
    if (tag == "ulong") {
        return Check(ParseIntegral<std::uint64_t>(payload));
    }
    if (tag == "ushort") {
        return Check(ParseIntegral<std::uint16_t>(payload));
    }
    if (tag == "bool") {
        return Keep(NumberText::ParseBool(payload), kind == FieldKind::Bool || kind == FieldKind::PlainBool);
    }
    if (tag == "double") {
        return Keep(NumberText::ParseDouble(payload, kNumberSyntax), kind == FieldKind::Double);
    }
    if (tag == "JSONObject") {
        // The object has a Base64 layer of its own inside the outer one; a failure in either that
        // layer or the JSON gives nullopt.
        const auto decoded = DecodeBase64(payload);
        return Check(decoded ? ParseJson(*decoded) : std::nullopt);
    }
    if (tag == "int[]" || tag == "List<int>") {
        // Both tags have the same payload and get the same check, but only "int[]" can fill a
        // field.
        return Keep(ParseList(payload, ParseIntegral<std::int32_t>),
                    tag == "int[]" && kind == FieldKind::Int32Array);
    }
    if (tag == "double[]") {
        return Keep(
            ParseList(payload, [](std::string_view t) { return NumberText::ParseDouble(t, kNumberSyntax); }),
            kind == FieldKind::DoubleArray);
    }
    if (tag == "bool[]") {
        return Check(ParseList(payload, NumberText::ParseBool));
    }
    if (tag == "ulong[]" || tag == "List<ulong>") {
        return Check(ParseList(payload, ParseIntegral<std::uint64_t>));
    }
    if (tag == "string[]" || tag == "List<string>") {
        return Check(SplitListText(payload));
    }
    if (tag == "JSONObject[]" || tag == "List<JSONObject>") {
        return Check(ParseList(payload, ParseJsonElement));
    }
    // A tag the reader does not know: the field keeps its default.
    return FieldValue{};
}

std::string ClassPackager::ValueText(const Obscured<std::int32_t>& v) {
    return std::to_string(v.Get());
}
std::string ClassPackager::ValueText(const Obscured<std::int16_t>& v) {
    return std::to_string(v.Get());
}
std::string ClassPackager::ValueText(const Obscured<double>& v) {
    return NumberText::FormatGeneral(v.Get(), 15);
}
// Seven digits suit single precision: 0.1f widened to a double is about 0.100000001, and seven
// digits write it as 0.1. Since the tag for this kind is "string", ReadFieldText parses the text
// back as a float.
std::string ClassPackager::ValueText(const Obscured<float>& v) {
    return NumberText::FormatGeneral(v.Get(), 7);
}
std::string ClassPackager::ValueText(const Obscured<bool>& v) {
    return v.Get() ? "True" : "False";
}
// Gives the same words as the Obscured overload, because Bool and PlainBool share one tag and are
// read alike.
std::string ClassPackager::ValueText(bool v) {
    return v ? "True" : "False";
}
std::string ClassPackager::ValueText(const Obscured<std::string>& v) {
    return v.Get();
}

// An array that is not present is written as "[]", which reads back as an empty list. Elements get
// the same 15 digits as a single double and stay unencoded, because ReadFieldText parses them
// straight from between the quotes.
std::string ClassPackager::ValueText(const ObscuredArray<double>& v) {
    if (!v.present()) {
        return ToString(std::nullopt, false);
    }
    std::vector<std::string> texts;
    for (const auto& item : v) {
        texts.push_back(NumberText::FormatGeneral(item.Get(), 15));
    }
    return ToString(texts, false);
}

std::string ClassPackager::ValueText(const ObscuredArray<std::int32_t>& v) {
    if (!v.present()) {
        return ToString(std::nullopt, false);
    }
    std::vector<std::string> texts;
    for (const auto& item : v) {
        texts.push_back(std::to_string(item.Get()));
    }
    return ToString(texts, false);
}

}  // namespace fry
