#pragma once

#include "Prelude.h"

#include <vector>

namespace Engine {
class Camera;
} // namespace Engine

namespace Tamsel::Battle::Presentation {

/// Gives its cameras a field of view that follows the screen's shape between two reference shapes, then leaves its
/// node. The two criteria must have different aspects.
class FitAspectCamera final : public Component {
    DESCRIBED(FitAspectCamera, Component);

public:
    /// A reference screen shape and the vertical field of view it is given.
    struct Criterion {
        Vec2 _aspect{16, 9};
        int32_t _view = 60;

        float AsspectRatio() const { return _aspect.x / _aspect.y; }

        RECORD(Criterion, _aspect, _view);
    };

    /// The fitted field of view for a screen of that width over height; never below the minimum criterion's.
    static float CalcFieldOfView(const Criterion& mini, const Criterion& max, float screenAspect);
    float CalcFieldOfView() const;
    void Apply();

protected:
    void WhenCreated() override;

private:
    std::vector<Ref<Camera>> _cameras;
    Criterion _mini;
    Criterion _max;
};

/// Places its node between two positions by how wide a camera's view is, so scenery stays framed on any screen.
class RepositionCameraView final : public Component {
    DESCRIBED(RepositionCameraView, Component);

public:
    /// A field of view in degrees and the local position that goes with it.
    struct Position {
        float view = 0;
        Vec3 pos{0};

        RECORD(Position, view, pos);
    };

    /// The share of the way from the minimum to the maximum position for that field of view. Past the maximum it folds
    /// back (1.25 gives 0.75, 2 gives 1); below the minimum it is used as it is.
    static float Share(const Position& min, const Position& max, float fieldOfView);
    void ReUpdate(const Ref<Camera>& camera);

private:
    Position _min;
    Position _max;
};

} // namespace Tamsel::Battle::Presentation
