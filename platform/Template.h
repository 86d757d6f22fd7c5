#pragma once

#include <functional>
#include <string>

namespace ma {

class SceneObject;

// A recipe that builds an object tree: instantiating makes a root object with the template's
// name and hands it to the recipe, which adds components, children and settings.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace ma
