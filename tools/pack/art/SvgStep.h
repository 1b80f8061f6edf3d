#pragma once

#include "pack/art/SvgElement.h"

namespace Pack {

class Job;

/// Makes the Sprite and the Texture of `path` from a plain <svg>.
void EmitPicture(Job& job, const std::string& path, SvgElement picture);

} // namespace Pack
