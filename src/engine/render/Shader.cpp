/*
 * Holds a constant table of shaders and finds them by exact name. What it hands out points into
 * that table, so it stays valid and is not to be freed.
 */
#include "engine/render/Shader.h"

#include <algorithm>

namespace Engine {
namespace {

using enum Shader::Mode;

// "Default" must stay first, since Default() takes entry 0. Parameters left out have an empty name
// and fall back to 0.
constexpr Shader Shaders[] = {
    {"Default"},
    {"Additive", Program::Textured, Additive},
    {"UI/DefaultHSV", Program::Hsv, Normal, {{{"_HueShift"}, {"_Sat", 1}, {"_Val", 1}}}},
    {"UI/CutoutFade", Program::CutoutFade, Normal, {{{"_Blend"}}}},
    {"UI/SquareMask", Program::SquareMask, Normal, {{{"_PosX"}, {"_PosY"}, {"_SizeX"}, {"_SizeY"}}}},
    {"UI/Curtain", Program::Curtain, Normal, {{{"_time"}}}},
    {"UI/CurtainLift", Program::Curtain, Normal, {{{"_time"}, {"_lift", 1}}}},
    {"UI/WriteStencil", Program::AlphaRange, WritesStencil, {{{"_MinAlpha"}, {"_MaxAlpha", 1}}}},
    {"UI/DefaultStencil", Program::Textured, ReadsStencil},
};

} // namespace

const Shader& Shader::Default() {
    return Shaders[0];
}

const Shader* Shader::Find(std::string_view name) {
    const auto found = std::ranges::find(Shaders, name, &Shader::name);
    return found == std::end(Shaders) ? nullptr : found;
}

} // namespace Engine
