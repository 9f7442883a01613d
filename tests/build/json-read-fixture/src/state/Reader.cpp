// A file that reads JSON past the guard, for the check that must find it (tests/CMakeLists.txt).
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

Json Read(const char* text) {
    return Json::parse(text);
}
