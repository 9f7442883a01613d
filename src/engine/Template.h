#pragma once

#include <functional>
#include <string>

namespace fry {

class GameObject;
class Runtime;

// A template (prefab): a named builder that makes a fresh object tree. The builder
// creates its root at the top level; Runtime::Instantiate names the copy "Name(Clone)"
// and runs the lifecycle of the whole tree once it is complete.
struct Template {
    std::string name;
    std::function<GameObject*(Runtime&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace fry
