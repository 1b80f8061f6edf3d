#pragma once

#include "engine/reflect/Enum.h"

#include <array>
#include <string_view>

namespace Engine {

/// What a material's "_StencilOp" does to the stencil value under each pixel that it draws.
ENUM(StencilOp, int32_t, Keep, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert, IncrementWrap,
     DecrementWrap);

/// The ways in which a graphics device can colour a pixel.
enum class Program : uint8_t { Textured, Hsv, CutoutFade, SquareMask, Curtain, AlphaRange };

/// One of the engine's shaders:
///
///     "Default"            texture times colour
///     "Additive"           the same, added to what lies below
///     "UI/DefaultHSV"      _HueShift (degrees), _Sat and _Val (factors)
///     "UI/CutoutFade"      shows where the red of _Texture2 lies above _Blend: all at 0, nothing at 1
///     "UI/SquareMask"      leaves a hole at _PosX, _PosY of half size _SizeX, _SizeY, in texture coordinates
///     "UI/Curtain"         sweeps shut as _time goes from 0 to 1
///     "UI/CurtainLift"     the same curtain, lifting as _time goes from 0 to 1
///     "UI/WriteStencil"    draws where alpha is within _MinAlpha and _MaxAlpha, and applies _StencilOp with _Stencil
///     "UI/DefaultStencil"  draws where the stencil value is _Stencil (0 to 15)
struct Shader {
    enum class Mode : uint8_t { Normal, Additive, WritesStencil, ReadsStencil };

    struct Parameter {
        std::string_view name;
        float fallback = 0;
    };

    static const Shader& Default();

    /// Null for an unknown name.
    static const Shader* Find(std::string_view name);

    std::string_view name;
    Program program = Program::Textured;
    Mode mode = Mode::Normal;

    /// In the order in which the program takes them.
    std::array<Parameter, 4> parameters{};
};

} // namespace Engine
