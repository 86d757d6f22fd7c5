#pragma once

#include <functional>
#include <map>
#include <string>

namespace ma {

class Scene;

// Scene builders by build index: the menu at 0, the locations after it.
class SceneRegistry {
public:
    struct Entry {
        std::string name;
        std::function<void(Scene&)> build;
    };

    void Register(int buildIndex, std::string name, std::function<void(Scene&)> build) {
        entries_[buildIndex] = {std::move(name), std::move(build)};
    }
    const Entry* Find(int buildIndex) const {
        const auto it = entries_.find(buildIndex);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const std::map<int, Entry>& entries() const { return entries_; }

private:
    std::map<int, Entry> entries_;
};

}  // namespace ma
