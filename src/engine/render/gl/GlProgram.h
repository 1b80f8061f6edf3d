#pragma once

#include "engine/render/pipeline/GraphicsDevice.h"

namespace Engine {

/// The compiled shaders of one Program.
class GlProgram {
public:
    explicit GlProgram(Program program);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Makes it current, with the state's parameters.
    void Use(const DrawState& state) const;

private:
    uint32_t _id;
    int _parameters;
    int _region;
    int _secondRegion;
    int _colorMatrix;
};

} // namespace Engine
