/*
 * Turns a movie draft from a YAML document into a Matroska file: cairo draws a board of hexagons,
 * a score is synthesised and fitted to the length, and `WriteMovie` encodes both. `PackMovie`
 * checks the draft before the painter and the sound rely on it, and hands the painter over as a
 * callback that draws one frame by its number. The painter has a single surface, so each picture
 * lasts until the next is drawn.
 */
#include "engine/audio/SampleStream.h"
#include "engine/reflect/Describe.h"
#include "pack/core/Extensions.h"
#include "pack/movie/MovieWriter.h"
#include "pack/sound/CueDraft.h"
#include "pack/sound/ExternalFiles.h"
#include "pack/sound/NoteList.h"

#include <cairo.h>

namespace Pack {
namespace {

using namespace Engine;

/// Raise it when the drawing, the synthesiser or the encoding changes.
constexpr int MovieVersion = 3;
constexpr int FramesPerSecond = 30;
constexpr Vec2i Size(448, 800);
constexpr int Sides = 6;

/// A movie as content writes it: a board of panels that blooms from its centre, ripples, and goes dark again.
struct MovieDraft {
    float seconds = 5;
    Color sky;
    Color glow;

    /// The centre panel's, and then ring by ring.
    std::vector<Color> colors;
    CueDraft sound;
    RECORD(MovieDraft, seconds, sky, glow, colors, sound);
};

/// Paints the frames of one movie.
class BloomPainter {
public:
    explicit BloomPainter(const MovieDraft& draft) : _draft(draft) {}

    // The picture depends on `time` alone: the matrix starts afresh, and the sky covers all of the
    // frame before. The pointer leads into the surface itself.
    const uint8_t* Paint(float time) {
        cairo_identity_matrix(Pen());
        cairo_translate(Pen(), Size.x / 2.0, Size.y / 2.0);
        PaintSky();
        // Eases from 1.5 to 1 over the whole movie, with 1.25 at half time. The turn below goes
        // from -0.5 radians to 0, so the board ends upright.
        const float zoom = Math::Lerp(1.5f, 1, glm::smoothstep(0.0f, _draft.seconds, time));
        cairo_scale(Pen(), PanelRadius * zoom, PanelRadius * zoom);
        cairo_rotate(Pen(), (time / _draft.seconds - 1) * TurnRadians);
        // These are 17 by 17 cells, of which `PaintPanel` skips the corners beyond ring 8, leaving
        // a hexagonal board of 217 panels.
        for (int column = -Rings; column <= Rings; ++column) {
            for (int row = -Rings; row <= Rings; ++row) {
                PaintPanel(column, row, time);
            }
        }
        // The nearer end of the movie decides: a quarter of a second from either end the light is
        // 0.5, and from half a second on it is full.
        const float light = glm::smoothstep(0.0f, FadeSeconds, std::min(time, _draft.seconds - time));
        Use(Color::Black.WithAlpha(1 - light));
        cairo_paint(Pen());
        // Cairo may still hold back drawing, so the surface must be flushed before its memory is
        // read directly.
        cairo_surface_flush(_surface.get());
        return cairo_image_surface_get_data(_surface.get());
    }

private:
    static constexpr int Rings = 8;
    static constexpr float PanelRadius = 40;
    static constexpr float TurnRadians = 0.5f;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float RingSeconds = 0.3f;

    cairo_t* Pen() const { return _pen.get(); }
    void Use(Color color) const { cairo_set_source_rgba(Pen(), color.r, color.g, color.b, color.a); }

    // Must run after the origin has moved to the centre but before the scaling, since the radius
    // is in pixels. Beyond it, in the corners, the gradient goes on with its last colour, the
    // sky's.
    void PaintSky() const {
        cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 0, 0, 0, Size.y / 2.0);
        cairo_pattern_add_color_stop_rgb(light, 0, _draft.glow.r, _draft.glow.g, _draft.glow.b);
        cairo_pattern_add_color_stop_rgb(light, 1, _draft.sky.r, _draft.sky.g, _draft.sky.b);
        cairo_set_source(Pen(), light);
        cairo_paint(Pen());
        cairo_pattern_destroy(light);
    }

    void PaintPanel(int column, int row, float time) const {
        // Counts the steps from the centre on a hexagonal grid: column 2, row -1 lies in ring 2,
        // and so does column 1, row 1.
        const int ring = std::max({std::abs(column), std::abs(row), std::abs(column + row)});
        // The centre appears after 0.3 seconds and ring 8 after 2.7, so a shorter movie never
        // shows the outermost panels.
        const float age = time - RingSeconds * static_cast<float>(ring + 1);
        if (ring > Rings || age <= 0) {
            return;
        }
        // In units of the panel radius. Neighbours lie √3 apart, as for column 1, row 0 at (1.5,
        // 0.87), so hexagons of radius 1 would just touch.
        const Vec2 centre(1.5f * static_cast<float>(column),
                          std::sqrt(3.0f) * (static_cast<float>(row) + static_cast<float>(column) / 2));
        // Grows from 0, overshoots and settles at 1: about 0.29 seconds after the panel appears it
        // is near 1.14.
        const float spring = 1 - std::exp(-7 * age) * std::cos(11 * age);
        const float ripple = std::pow(0.5f + 0.5f * std::sin(4 * time - 0.6f * glm::length(centre)), 4.0f);
        const float radius = spring * (0.86f + 0.07f * ripple);
        // From 1 at the centre down to 1/9 in ring 8, which blends the outer panels into the sky.
        const float presence = 1 - static_cast<float>(ring) / (Rings + 1);
        // The colours start over when the rings outnumber them: of three, ring 4 takes the second.
        // The list must not be empty, which `PackMovie` sees to.
        const Color color = Math::Lerp(_draft.sky, _draft.colors[ring % _draft.colors.size()], presence);
        FillHexagon(centre, radius, Math::Lerp(color, _draft.sky, 0.35f));
        FillHexagon(centre - Vec2(0, 0.06f * radius), 0.88f * radius, Math::Lerp(color, Color::White, 0.3f * ripple));
        FillHexagon(centre - Vec2(0, 0.06f * radius), 0.42f * radius,
                    Color::White.WithAlpha(presence * (0.25f + 0.6f * ripple)));
    }

    void FillHexagon(Vec2 centre, float radius, Color color) const {
        for (int corner = 0; corner < Sides; ++corner) {
            const float angle = 2 * Math::Pi * static_cast<float>(corner) / Sides;
            cairo_line_to(Pen(), centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
        }
        // Filling also clears the path, so the next hexagon's first `cairo_line_to` starts a new
        // one instead of joining on to this.
        Use(color);
        cairo_fill(Pen());
    }

    const MovieDraft& _draft;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface{
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, Size.x, Size.y), &cairo_surface_destroy};
    // Has to be declared after the surface that it is created from, since members are initialised
    // in that order.
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _pen{cairo_create(_surface.get()), &cairo_destroy};
};

Wave SoundOf(const MovieDraft& draft, const Doc& place) {
    try {
        Wave wave = Synthesise(draft.sound.ToScore());
        // Cuts the sound or pads it with zeros to the length of the pictures. The product is cut
        // to a whole number before it is multiplied by the channels, so no channel gets a sample
        // more than another.
        wave.samples.resize(static_cast<size_t>(draft.seconds * SampleRate) * wave.channels);
        return wave;
    } catch (const NotationError& error) {
        place.Refuse("{}", error.what());
    }
}

void PackMovie(Job& job) {
    Doc file = job.Document();
    // Taken out first, as it is no field of the draft that is read next.
    const Doc deliver = file.Take("deliver");
    const auto draft = job.Read<MovieDraft>(file);
    // From one second on, the two fades of half a second do not overlap.
    if (draft.colors.empty() || draft.seconds < 1) {
        file.Refuse("a movie needs colors, and lasts a second at least");
    }
    BloomPainter painter(draft);
    // Five seconds make 150 frames, the last of them at 4.97 seconds. The callback refers to the
    // local painter, so the footage must not outlive this call.
    const Footage footage{Size, Math::RoundToInt(draft.seconds * FramesPerSecond), FramesPerSecond,
                          [&](int frame) { return painter.Paint(static_cast<float>(frame) / FramesPerSecond); }};
    EmitExternalFile(job, deliver, "Movies", job.Source().Name() + ".mkv",
                     WriteMovie(footage, SoundOf(draft, file["sound"])));
}

const Step step({.kind = "movies", .extension = ".yaml", .version = MovieVersion, .run = &PackMovie});

} // namespace

} // namespace Pack
