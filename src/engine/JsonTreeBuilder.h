#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace fry {

// Builds a JSON value from the library's reading events (its SAX interface), counting the
// values and the nesting as they come, so a text beyond its limits stops at the first value
// too many. The library's own builder looks every member of an ordered object up along the
// members before it (a wide object costs the square of its width); here a wide object keeps
// an index of its members' names, so reading takes time in proportion to the text. A name
// given twice keeps its first place and its last value, as with the library's own reader.
template <class Json>
class JsonTreeBuilder {
  public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    JsonTreeBuilder(std::size_t maxValues, int maxDepth) : maxValues_(maxValues), maxDepth_(maxDepth) {}

    bool null() { return Place(nullptr) != nullptr; }
    bool boolean(bool value) { return Place(value) != nullptr; }
    bool number_integer(number_integer_t value) { return Place(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) { return Place(value) != nullptr; }
    // (The reader itself refuses a number beyond a double's range, 1e999.)
    bool number_float(number_float_t value, const string_t& /*text*/) { return Place(value) != nullptr; }
    bool string(string_t& value) { return Place(std::move(value)) != nullptr; }
    bool binary(binary_t& /*value*/) { return Fail("binary values are not JSON text"); }
    bool start_object(std::size_t /*elements*/) { return Open(Json::object()); }
    bool key(string_t& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t /*elements*/) { return Open(Json::array()); }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        // "[json.exception.parse_error.101] parse error at line 1, column 4: ..." without its tag.
        const std::string what = error.what();
        const std::size_t tagEnd = what.find("] ");
        return Fail("not valid JSON: " + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2)));
    }

    Json& result() { return root_; }
    // Why the reading stopped (empty when it did not stop early).
    const std::string& error() const { return error_; }
    // Set when the stop was the nesting's depth, or the count of values.
    bool tooDeep() const { return tooDeep_; }
    bool tooMany() const { return tooMany_; }

  private:
    // An object or array being filled. A wide ordered object indexes its members' names.
    struct OpenValue {
        Json* value = nullptr;
        std::unique_ptr<std::unordered_map<std::string, std::size_t>> names;
    };
    // Below this width a walk along the members is quicker than an index.
    static constexpr std::size_t kIndexFrom = 16;

    bool Fail(std::string reason) {
        if (error_.empty()) {
            error_ = std::move(reason);
        }
        return false;
    }

    bool Open(Json&& empty) {
        Json* placed = Place(std::move(empty));
        if (placed == nullptr) {
            return false;
        }
        if (open_.size() >= static_cast<std::size_t>(maxDepth_)) {
            tooDeep_ = true;
            return Fail("too deep");
        }
        open_.push_back(OpenValue{placed, nullptr});
        return true;
    }

    template <class V>
    Json* Place(V&& value) {
        if (++values_ > maxValues_) {
            tooMany_ = true;
            Fail("too many values");
            return nullptr;
        }
        if (open_.empty()) {
            root_ = Json(std::forward<V>(value));
            return &root_;
        }
        OpenValue& top = open_.back();
        if (top.value->is_array()) {
            auto& array = top.value->template get_ref<typename Json::array_t&>();
            array.emplace_back(std::forward<V>(value));
            return &array.back();
        }
        Json& member = Member(top);
        member = Json(std::forward<V>(value));
        return &member;
    }

    Json& Member(OpenValue& top) {
        auto& object = top.value->template get_ref<typename Json::object_t&>();
        if constexpr (requires { typename Json::object_t::Container; }) {
            // An ordered object is a vector of members: append, and find a repeated name
            // by walking a narrow object or through the index of a wide one.
            typename Json::object_t::Container& members = object;
            if (!top.names) {
                for (auto& m : members) {
                    if (m.first == key_) {
                        return m.second;
                    }
                }
                if (members.size() + 1 >= kIndexFrom) {
                    top.names = std::make_unique<std::unordered_map<std::string, std::size_t>>();
                    for (std::size_t i = 0; i < members.size(); ++i) {
                        top.names->emplace(members[i].first, i);
                    }
                    top.names->emplace(key_, members.size());
                }
            } else {
                const auto [it, added] = top.names->try_emplace(key_, members.size());
                if (!added) {
                    return members[it->second].second;
                }
            }
            members.emplace_back(std::move(key_), nullptr);
            return members.back().second;
        } else {
            return object[std::move(key_)];
        }
    }

    std::size_t maxValues_;
    int maxDepth_;
    std::size_t values_ = 0;
    Json root_;
    std::vector<OpenValue> open_;
    string_t key_;
    std::string error_;
    bool tooDeep_ = false;
    bool tooMany_ = false;
};

}  // namespace fry
