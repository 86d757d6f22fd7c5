#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Object.h"

namespace ma {

// Base of the game's data assets: shared tuning data and channels that outlive scenes.
class DataAsset : public Object {
public:
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

// Owns every data asset; lives as long as the engine, across scene loads.
class AssetStore {
public:
    template <class T, class... Args>
    T& Create(std::string name, Args&&... args) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *asset;
        result.SetName(std::move(name));
        assets_.push_back(std::move(asset));
        return result;
    }

    // The first asset of type T with this name, or nullptr.
    template <class T>
    T* Find(std::string_view name) const {
        for (const auto& a : assets_) {
            if (a->name() != name) continue;
            if (auto* t = dynamic_cast<T*>(a.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> result;
        for (const auto& a : assets_) {
            if (auto* t = dynamic_cast<T*>(a.get())) result.push_back(t);
        }
        return result;
    }
    std::size_t size() const { return assets_.size(); }

    // Takes over every asset of `other`, in its order; pointers and handles to them stay valid.
    void Adopt(AssetStore&& other) {
        for (auto& asset : other.assets_) assets_.push_back(std::move(asset));
        other.assets_.clear();
    }

private:
    std::vector<std::unique_ptr<DataAsset>> assets_;
};

}  // namespace ma
