/*
 * Builds one shader program per Program value and sets its uniforms for a batch. The fragment
 * shader is joined from a common start, which samples the picture and multiplies by the vertex
 * colour, and an ending from FragmentEnd that applies the effect to premultiplied colour. The
 * constructor looks up the uniform locations once, and Use fills them in before each draw. An
 * OpenGL context must be current throughout.
 */
#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = position;
    uv = cornerUv;
    color = cornerColor;
})";

// A software rasteriser runs both sides of every branch, so each program is its own few lines.
constexpr const char* FragmentStart = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform sampler2D pattern;
uniform vec4 parameters;
uniform vec4 region;
uniform vec4 secondRegion;
uniform mat3 colorMatrix;
in vec2 uv;
in vec4 color;
out vec4 result;
vec2 Place() { return (uv - region.xy) / region.zw; }
void main() {
    result = texture(picture, uv) * color;
)";

// Each ending closes the main() that FragmentStart opens, so the two compile only together.
const char* FragmentEnd(Program program) {
    switch (program) {
    case Program::Hsv:
        // In premultiplied colour no channel may exceed alpha, hence the upper bound.
        return "result.rgb = clamp(colorMatrix * result.rgb, 0.0, result.a); }";
    case Program::CutoutFade:
        // Fades out where the pattern is darkest first. At parameters.x 0 the factor is at least 1
        // for any level, so the picture is whole; at 1 it is (level - 1) / soft, at most 0, so it
        // is gone.
        return R"(
            const float soft = 0.08;
            float level = texture(pattern, secondRegion.xy + Place() * secondRegion.zw).r;
            result *= clamp((level + soft - parameters.x * (1.0 + soft)) / soft, 0.0, 1.0); })";
    case Program::SquareMask:
        // Cuts a rectangle out, with its centre in parameters.xy and half its extent in zw. With
        // centre 0.5 and half extent 0.2, a place at 0.6 on both axes gives -0.1 and vanishes; one
        // at 0.8 gives 0.1 and stays.
        return R"(
            vec2 beyond = abs(Place() - parameters.xy) - parameters.zw;
            result *= step(0.0, max(beyond.x, beyond.y)); })";
    case Program::Curtain:
        // The value along runs from 0 at place (0, 1) to 1 at (1, 0). At parameters.x 0 shut is 0
        // everywhere and at 1 it is 1 everywhere; a parameters.y of 1 reverses what is shown.
        return R"(
            const float soft = 0.35;
            float along = dot(Place(), vec2(0.75, -0.25)) + 0.25;
            float shut = clamp((parameters.x * (1.0 + soft) - along) / soft, 0.0, 1.0);
            result *= mix(shut, 1.0 - shut, parameters.y); })";
    case Program::AlphaRange:
        // Discards instead of fading, since a discarded fragment does not write the stencil
        // either; mask shapes depend on this.
        return "if (result.a < parameters.x || result.a > parameters.y + 0.001) discard; }";
    case Program::Textured:
        break;
    }
    return "}";
}

void Attach(GLuint program, GLenum stage, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // The program keeps an attached shader alive, so this only marks it to go with the program,
    // and it is done before the throw.
    glDeleteShader(shader);
    if (!compiled) {
        throw std::runtime_error(fmt::format("a shader does not compile: {}", complaint.data()));
    }
}

/// Turns the hue about the grey axis, mixes with the luma and scales. Being linear, it suits premultiplied colours.
glm::mat3 HsvMatrix(float hueDegrees, float saturation, float value) {
    // Saturation 1 leaves the pure hue turn; saturation 0 gives all three channels the same luma,
    // a grey.
    const glm::mat3 hue = glm::mat3_cast(glm::angleAxis(glm::radians(hueDegrees), glm::normalize(Vec3(1))));
    const glm::mat3 luma = glm::outerProduct(Vec3(1), Vec3(0.299f, 0.587f, 0.114f));
    return (hue * saturation + luma * (1 - saturation)) * value;
}

} // namespace

GlProgram::GlProgram(Program program) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, {VertexSource});
    Attach(_id, GL_FRAGMENT_SHADER, {FragmentStart, FragmentEnd(program)});
    glLinkProgram(_id);
    // Uniforms can be set only on the program in use. The pattern reads texture unit 1, where
    // DrawBatch binds the second texture, and the picture keeps the default, unit 0.
    glUseProgram(_id);
    glUniform1i(glGetUniformLocation(_id, "pattern"), 1);
    _parameters = glGetUniformLocation(_id, "parameters");
    _region = glGetUniformLocation(_id, "region");
    _secondRegion = glGetUniformLocation(_id, "secondRegion");
    _colorMatrix = glGetUniformLocation(_id, "colorMatrix");
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

void GlProgram::Use(const DrawState& state) const {
    glUseProgram(_id);
    // A uniform that the linked program does not use has location -1, which OpenGL ignores, so
    // these need no check per program.
    glUniform4fv(_parameters, 1, &state.parameters.x);
    glUniform4fv(_region, 1, &state.region.x);
    glUniform4fv(_secondRegion, 1, &state.secondRegion.x);
    if (state.program == Program::Hsv) {
        const glm::mat3 matrix = HsvMatrix(state.parameters.x, state.parameters.y, state.parameters.z);
        glUniformMatrix3fv(_colorMatrix, 1, GL_FALSE, &matrix[0].x);
    }
}

} // namespace Engine
