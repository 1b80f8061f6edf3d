#include "engine/render/pipeline/Compositor.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Readying.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

constexpr Rect WholeClipSpace{-1, -1, 2, 2};
constexpr size_t MostCaptureTextures = 4;
constexpr int64_t PixelsPlacedAFrame = 1 << 20;

/// Screen pixels to clip space, at any z.
Mat4 OverlayProjection() {
    Mat4 projection = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
    projection[2].z = 0;
    return projection;
}

} // namespace

DrawStats Compositor::Draw(const PixelRect& viewport) {
    _textures.BeginFrame();
    // What the game holds decoded until it shows it goes to the device a share a frame, unseen, where it keeps pixels.
    for (const std::shared_ptr<const Texture>& picture : Readying::TakePicturesToPlace(PixelsPlacedAFrame)) {
        _textures.PlaceReadied(*picture);
    }
    // The pictures that this frame draws for the first time go to the decoding threads all at once, and the frame is
    // drawn again as they come in: a screen that first shows many pictures decodes them side by side rather than one
    // after another on the game's thread, and shows each in the same frame as before.
    _textures.BeginGathering();
    if (Readying::Any()) {
        // What the game readies is drawn first with the rest, and that picture is thrown away: only its pictures'
        // places and its letters stay.
        Readying::SetDrawingUnseen(true);
        DrawPasses(viewport);
        Readying::SetDrawingUnseen(false);
        Readying::Drawn();
    }
    DrawPasses(viewport);
    if (_textures.EndGathering()) {
        DrawPasses(viewport);
    }

    const Frame& frame = _batcher.GetFrame();
    _device.Draw(frame);
    size_t indices = 0;
    for (const Batch& batch : frame.batches) {
        indices += batch.indexCount;
    }
    return {static_cast<int>(frame.batches.size()), static_cast<int>(indices / 3)};
}

void Compositor::DrawPasses(const PixelRect& viewport) {
    _batcher.BeginFrame();
    for (const bool intoTexture : {true, false}) {
        for (const Ref<Camera>& camera : Camera::All()) {
            if ((camera->Target() != nullptr) == intoTexture) {
                DrawCamera(*camera, viewport);
            }
        }
    }
    _batcher.BeginPass({.viewport = viewport}, OverlayProjection());
    DrawRenderers(nullptr);
    _batcher.EndFrame();
}

void Compositor::DrawCamera(const Camera& camera, const PixelRect& viewport) {
    Pass pass{.viewport = viewport};
    if (const auto& target = camera.Target()) {
        if (!target->IsTarget()) {
            Log::Error("The camera {} cannot draw into the picture {}", camera.Owner().Path(), target->AssetName());
            return;
        }
        pass = {_textures.Locate(*target).texture, {{0, 0}, target->Size()}};
    }
    if (camera.Target() || camera.Background().a > 0) {
        pass.clear = camera.Background();
    }
    _batcher.BeginPass(pass, camera.ViewProjection());
    DrawRenderers(&camera);
    if (camera.PostEffect()) {
        DrawPostEffect(*camera.PostEffect(), pass);
    }
}

void Compositor::DrawRenderers(const Camera* camera) {
    Renderer::CollectInDrawOrder(camera, _renderers);
    DrawList list(_batcher);
    for (Renderer* renderer : _renderers) {
        _batcher.BeginRenderer(renderer->Owner().WorldMatrix(), renderer->GetMaterial().get(), renderer->Tint());
        try {
            renderer->Draw(list);
        } catch (...) {
            Log::CurrentException("drawing " + renderer->Owner().Path());
        }
    }
}

void Compositor::DrawPostEffect(const Material& material, Pass pass) {
    const Texture& image = CaptureTexture(pass.viewport.size);
    pass.capture = _textures.Locate(image).texture;
    pass.clear = pass.target == NoTexture ? Color::Black : Color::Clear;
    _batcher.BeginPass(pass, Mat4(1));
    _batcher.BeginRenderer(Mat4(1), &material, Color::White);
    DrawList(_batcher).AddQuad(&image, WholeClipSpace, Sprite::WholeTexture, Color::White);
}

const Texture& Compositor::CaptureTexture(Vec2i size) {
    size = glm::clamp(size, 1, Bitmap::LongestSide);
    const auto found = std::ranges::find(_captures, size, &Texture::Size);
    if (found != _captures.end()) {
        return **found;
    }
    if (_captures.size() == MostCaptureTextures) {
        _captures.erase(_captures.begin());
    }
    return *_captures.emplace_back(Texture::CreateTarget(size));
}

} // namespace Engine
