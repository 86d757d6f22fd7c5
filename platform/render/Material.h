#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/AssetStore.h"
#include "platform/Color.h"
#include "platform/render/Shader.h"

namespace ma {

// How a surface is drawn: a shader, a main colour and named number properties. Shared
// materials are data assets, shared by every renderer that uses them; a renderer's own copy
// (see Renderer::materials) is made with the copy constructor and belongs to that renderer.
class Material : public DataAsset {
public:
    Material() = default;
    // An independent copy with the same name, shader and properties.
    Material(const Material& source);
    Material& operator=(const Material&) = delete;

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    const Shader& shader() const { return shader_; }
    void SetShader(Shader shader) { shader_ = std::move(shader); }

    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    // 0 when not set.
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
    void SetInt(std::string_view name, int value) { ints_[std::string(name)] = value; }
    // 0 when not set.
    int GetInt(std::string_view name) const;
    bool HasInt(std::string_view name) const { return ints_.find(name) != ints_.end(); }

private:
    Color color_ = Color::white();
    Shader shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
};

}  // namespace ma
