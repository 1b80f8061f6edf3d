#pragma once

#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace Engine {

class Material;
class Texture;

/// Looks along its node's forward axis and draws the renderers of its layers, onto the screen or into a texture.
/// The z of a screen or viewport point is its distance in front of the camera.
class Camera : public Component {
    DESCRIBED(Camera, Component);

public:
    /// The first enabled camera whose node is tagged "MainCamera", or else the first that draws onto the screen.
    static Ref<Camera> Main();

    /// The enabled cameras, lowest depth first.
    static const std::vector<Ref<Camera>>& All();

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }

    /// Half the height of the view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearPlane() const { return _nearPlane; }
    float FarPlane() const { return _farPlane; }
    void SetPlanes(float nearPlane, float farPlane);

    /// Cameras of higher depth draw later.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    /// One bit for each of the Layers. Content lists their names; an empty list is all of them.
    uint32_t CullingMask() const;
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }

    /// What it clears to. With an alpha of 0 it draws over what earlier cameras left on the screen.
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// Null draws onto the screen. See Texture::CreateTarget.
    const std::shared_ptr<Texture>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<Texture> target) { _target = std::move(target); }

    /// The finished image is passed through this material; null leaves it as it is.
    const std::shared_ptr<Material>& PostEffect() const { return _postEffect; }
    void SetPostEffect(std::shared_ptr<Material> material) { _postEffect = std::move(material); }

    /// The size of the screen or of the target.
    Vec2 PixelSize() const;
    float Aspect() const;

    /// The width and height of what it sees at that distance.
    Vec2 ViewSizeAt(float distance) const;

    /// From the world to clip space.
    Mat4 ViewProjection() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const { return point / Vec3(PixelSize(), 1); }
    Vec3 ViewportToScreen(Vec3 point) const { return point * Vec3(PixelSize(), 1); }

    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 point) const;

    void WhenFieldsChanged() override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    bool _orthographic = true;
    float _orthographicSize = 6.67f;
    float _fieldOfView = 60;
    float _nearPlane = 0.3f;
    float _farPlane = 1000;
    float _depth = 0;
    std::vector<std::string> _layers;
    std::optional<uint32_t> _cullingMask;

    /// The mask that `_layers` name, worked out once: every renderer asks for it every frame.
    mutable std::optional<uint32_t> _layersMask;
    Color _background = Color::Clear;
    std::shared_ptr<Texture> _target;
    std::shared_ptr<Material> _postEffect;
};

} // namespace Engine
