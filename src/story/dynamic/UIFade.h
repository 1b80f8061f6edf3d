#pragma once

#include "Prelude.h"

namespace Engine {
class Image;
class Material;
} // namespace Engine

namespace Tamsel {

ENUM(IsCountUp, int32_t, None, isCountUp, isCountDown);

/// A full-screen cover that a material parameter fades: counting up lifts it, counting down lays it. The count
/// runs past both ends by the wait, so that a finished fade holds a moment before it says so.
class UIFade : public Component {
    DESCRIBED(UIFade, Component);

public:
    void Fade(bool fadeIn);
    bool IsFinishedIn() const { return _isFinishedIn; }
    bool IsFinishedOut() const { return _isFinishedOut; }
    float Time() const { return _time; }

private:
    static constexpr char TimeParameter[] = "_time";

    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void WriteTime() const;

    Ref<Image> _image;
    float _waitFade = 0.5f;
    std::shared_ptr<Material> _mat;
    Tamsel::IsCountUp _isCountUp = IsCountUp::None;
    float _time = 0;
    bool _isFinishedIn = false;
    bool _isFinishedOut = false;
};

} // namespace Tamsel
