#include "pack/art/SvgRaster.h"

#include <librsvg/rsvg.h>

namespace Pack {
namespace {

cairo_status_t AppendBytes(void* png, const unsigned char* bytes, unsigned length) {
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string RasteriseSvg(SvgElement picture, Engine::Vec2i pixels) {
    picture.Set("xmlns", "http://www.w3.org/2000/svg");
    picture.Set("width", std::to_string(pixels.x));
    picture.Set("height", std::to_string(pixels.y));
    picture.Set("preserveAspectRatio", "none");
    if (picture.Get("font-family").empty()) {
        picture.Set("font-family", "'M PLUS 2'");
    }
    const std::string xml = picture.ToXml();

    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y), &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> canvas(cairo_create(surface.get()), &cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error), &g_object_unref);
    if (!document || !rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) {
        const std::unique_ptr<GError, void (*)(GError*)> reason(error, &g_error_free);
        picture.Refuse(fmt::format("the picture cannot be drawn: {}", reason ? reason->message : "no reason given"));
    }

    std::string png;
    cairo_surface_write_to_png_stream(surface.get(), &AppendBytes, &png);
    return png;
}

} // namespace Pack
