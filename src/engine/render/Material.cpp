/*
 * Stores a material's shader name and its named floats, colours and textures, and answers for
 * names that were never set. The shader is looked up by name when first needed and then
 * remembered, and floats without a value of their own fall back to what that shader declares.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

DESCRIBE(Material) {
    type.Field("shader", &Self::_shaderName);
    type.Field("floats", &Self::_floats);
    type.Field("colors", &Self::_colors);
    type.Field("textures", &Self::_textures).optional = true;
}

std::shared_ptr<Material> Material::Create(std::string shaderName) {
    auto material = std::make_shared<Material>();
    material->_shaderName = std::move(shaderName);
    // Looks the shader up now, so that an unknown name is logged at creation and not at the first
    // use.
    material->GetShader();
    return material;
}

const Shader& Material::GetShader() const {
    if (!_shader) {
        _shader = Shader::Find(_shaderName);
    }
    if (!_shader) {
        Log::Error("There is no shader \"{}\"", _shaderName);
        // Remembering the default means that a wrong name is logged once for each material, not at
        // every call.
        _shader = &Shader::Default();
    }
    return *_shader;
}

float Material::GetFloat(std::string_view name) const {
    if (const auto found = _floats.find(name); found != _floats.end()) {
        return found->second;
    }
    // Without a value of its own the material asks the shader, which may trigger the first lookup.
    // A name that the shader does not list either gives 0.
    const auto& parameters = GetShader().parameters;
    const auto parameter = std::ranges::find(parameters, name, &Shader::Parameter::name);
    return parameter == parameters.end() ? 0 : parameter->fallback;
}

void Material::SetFloat(std::string_view name, float value) {
    _floats[std::string(name)] = value;
}

Color Material::GetColor(std::string_view name) const {
    const auto found = _colors.find(name);
    return found == _colors.end() ? Color::White : found->second;
}

void Material::SetColor(std::string_view name, Color value) {
    _colors[std::string(name)] = value;
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    // A null texture is stored like any other, and GetTexture then answers as if the name had
    // never been set.
    _textures[std::string(name)] = std::move(texture);
}

} // namespace Engine
