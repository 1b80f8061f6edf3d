#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/Object.h"

#include <map>

namespace Engine {

class Texture;
struct Shader;

/// A shader, chosen by name, and its parameters. Shader.h lists them. Materials of equal values batch together.
/// Every shader is tinted by the colour "_Color", and takes "_MainTex" for geometry that has no texture of its own.
class Material : public Asset {
    DESCRIBED(Material, Asset);

public:
    /// An unknown name is logged and draws like "Default".
    static std::shared_ptr<Material> Create(std::string shaderName);

    const std::string& ShaderName() const { return _shaderName; }
    const Shader& GetShader() const;

    /// The shader's default until it is set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// White until it is set.
    Color GetColor(std::string_view name = "_Color") const;
    void SetColor(std::string_view name, Color value);

    std::shared_ptr<const Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<const Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

private:
    template <class Value> using Parameters = std::map<std::string, Value, std::less<>>;

    std::string _shaderName = "Default";
    mutable const Shader* _shader = nullptr;
    Parameters<float> _floats;
    Parameters<Color> _colors;
    Parameters<std::shared_ptr<const Texture>> _textures;
};

} // namespace Engine
