/*
 * Draws or measures a picture with librsvg and cairo. Both functions hand their own copy of the
 * picture to Load, which sets the attributes that the drawing relies on, writes the picture as XML
 * and has librsvg parse it. A failure in librsvg ends in Refuse, at the place of the picture.
 */
#include "pack/art/SvgRaster.h"

#include <librsvg/rsvg.h>

namespace Pack {
namespace {

using Document = std::unique_ptr<RsvgHandle, void (*)(void*)>;

// cairo hands over the PNG in pieces, which are appended in the order they come.
cairo_status_t AppendBytes(void* png, const unsigned char* bytes, unsigned length) {
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

// Takes ownership of the error, which may be null.
[[noreturn]] void Refuse(const SvgElement& picture, GError* error) {
    const std::unique_ptr<GError, void (*)(GError*)> reason(error, &g_error_free);
    picture.Refuse(fmt::format("the picture cannot be drawn: {}", reason ? reason->message : "no reason given"));
}

Document Load(SvgElement& picture, Engine::Vec2i pixels) {
    // libxml2 does not list xmlns among the attributes, so a parsed picture comes without it, and
    // librsvg needs it to know the elements as SVG.
    picture.Set("xmlns", "http://www.w3.org/2000/svg");
    picture.Set("width", std::to_string(pixels.x));
    picture.Set("height", std::to_string(pixels.y));
    // Stretches the viewBox over all the pixels even when their proportions differ.
    picture.Set("preserveAspectRatio", "none");
    if (picture.Get("font-family").empty()) {
        picture.Set("font-family", "'M PLUS 2'");
    }
    const std::string xml = picture.ToXml();
    GError* error = nullptr;
    Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error),
                      &g_object_unref);
    if (!document) {
        Refuse(picture, error);
    }
    return document;
}

} // namespace

std::string RasteriseSvg(SvgElement picture, Engine::Vec2i pixels) {
    const Document document = Load(picture, pixels);
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y), &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> canvas(cairo_create(surface.get()), &cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    if (GError* error = nullptr; !rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) {
        Refuse(picture, error);
    }

    std::string png;
    cairo_surface_write_to_png_stream(surface.get(), &AppendBytes, &png);
    return png;
}

Engine::Rect MeasureSvg(SvgElement picture) {
    constexpr int Reach = 4096;
    // A view of 8192 units over 8192 pixels makes one unit one pixel, with the origin at 4096. A
    // shape that starts at x = 10 is measured at 4106, and taking off Reach gives 10 again.
    picture.Set("viewBox", fmt::format("{0} {0} {1} {1}", -Reach, 2 * Reach));
    const Document document = Load(picture, Engine::Vec2i(2 * Reach));
    const RsvgRectangle viewport{0, 0, 2 * Reach, 2 * Reach};
    RsvgRectangle ink{};
    if (GError* error = nullptr;
        !rsvg_handle_get_geometry_for_layer(document.get(), nullptr, &viewport, &ink, nullptr, &error)) {
        Refuse(picture, error);
    }
    const Engine::Vec4 box(ink.x - Reach, ink.y - Reach, ink.width, ink.height);
    return {box.x, box.y, box.z, box.w};
}

} // namespace Pack
