#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "state/MainSave.h"

namespace fry::testing {

// The state tests' data folder: $FRYSHOP_TEST_DATA, else data/ beside this file.
inline std::string StateTestData() {
    if (const char* env = std::getenv("FRYSHOP_TEST_DATA"); env != nullptr && *env != '\0') {
        return env;
    }
    return (std::filesystem::path(__FILE__).parent_path() / "data").string();
}

// A record with a value other than the default in every field, made by walking the field
// table, so that a round trip that forgets a field fails.
inline MainSave FullRecord() {
    MainSave r;
    int n = 1;
    for (const auto& field : MainSave::Fields()) {
        ++n;
        field.Visit(r, [&](auto& v) {
            using V = std::remove_cvref_t<decltype(v)>;
            if constexpr (std::is_same_v<V, Obscured<std::string>>) {
                v = "가게/" + std::to_string(n) + " \"치킨\" \\ é";
            } else if constexpr (std::is_same_v<V, Obscured<double>>) {
                v = 1000.0 * n + 0.25;
            } else if constexpr (std::is_same_v<V, Obscured<float>>) {
                v = 0.5f + static_cast<float>(n) / 8.0f;
            } else if constexpr (std::is_same_v<V, Obscured<bool>> || std::is_same_v<V, bool>) {
                v = true;
            } else if constexpr (std::is_same_v<V, Obscured<std::int16_t>>) {
                v = static_cast<std::int16_t>(-n);
            } else if constexpr (std::is_same_v<V, Obscured<std::int32_t>>) {
                v = 100 * n + 7;
            } else if constexpr (std::is_same_v<V, ObscuredArray<double>>) {
                std::vector<double> values(50);
                for (std::size_t i = 0; i < values.size(); ++i) {
                    values[i] = static_cast<double>(i) * 1.5;
                }
                values[3] = 1e22;
                values[4] = 123456.789;
                v = ObscuredArray<double>(values);
            } else {
                v = ObscuredArray<std::int32_t>{0, 3, -7, 2147483647};
            }
        });
    }
    return r;
}

}  // namespace fry::testing
