#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/pipeline/GraphicsDevice.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace Engine {

class Texture;

/// Where a picture lies on the device: its coordinate uv is at `offset + uv * extent`.
struct TexturePlace {
    TextureId texture = NoTexture;
    Vec2 offset;
    Vec2 extent;

    /// Every texel of the picture has full alpha; never so for a target, whose pixels are drawn on the device.
    bool opaque = false;
};

/// What a texture store holds at one moment, for a report of memory.
struct TextureHoldings {
    /// Pictures and targets that it knows, whether or not they have a place now.
    int known = 0;

    /// Known pictures whose decoded pixels are in memory, and their bytes.
    int decoded = 0;
    int64_t decodedBytes = 0;

    /// Of those, the ones whose only places are reduced copies: their whole pixels serve to halve for another size.
    int drawnOnlyReduced = 0;
    int64_t drawnOnlyReducedBytes = 0;

    /// Reduced pixels that the store keeps of pictures drawn reduced, in place of their whole ones.
    int reducedCopies = 0;
    int64_t reducedCopyBytes = 0;

    /// Textures of their own on the device, targets among them, and their bytes; the atlas apart.
    int ownTextures = 0;
    int64_t ownTextureBytes = 0;
    Vec2i atlas{0, 0};

    /// One decoded picture, for telling which ones hold the memory.
    struct Picture {
        std::string name;
        Vec2i size;
        int64_t bytes = 0;
        /// Frames since the store last drew it.
        int framesSinceDrawn = 0;
        bool drawnOnlyReduced = false;
        bool inAtlas = false;
    };

    /// The decoded pictures, largest first; only when asked for.
    std::vector<Picture> pictures;
};

/// Keeps the device's copies of textures. Small pictures and letters share one atlas, which is what lets a whole screen
/// be one draw call. A picture that is drawn small gets a reduced copy, so no shader pays for mipmapping. The atlas is
/// made when the first picture needs it, small; it grows, twice as wide and then twice as high, up to its largest, when
/// the screens of the moment need more than it holds, and keeps what it holds where it lay, where the device can copy
/// it into the larger one, so that the pictures readied for a screen to come stay placed. A while after a scene has
/// gone, the pictures that no screen has drawn since give back their decoded pixels and their textures of their own;
/// those that come back are decoded again. A picture last drawn unseen, readied for a screen to come, is let go of only
/// at the next scene that goes, unless drawn meanwhile: the screen that readied it may have been left since, as a
/// loading screen is once its load is over. A picture drawn whole on a texture of its own gives back its decoded pixels
/// at once, as the device holds them. One drawn reduced and not whole in the atlas keeps the pixels of its largest
/// reduced size instead of its whole ones once its sizes have stayed a second: the atlas's next start and any smaller
/// size are made from those.
///
/// On a device that keeps its pixels to be read back, as a graphics library's does, no copy is held beside the
/// device's: a picture drawn whole gives back its decoded pixels at once, in the atlas too, and one drawn reduced its
/// whole and reduced pixels once its sizes have stayed a second. A smaller size is then halved from a larger one read
/// back, and a fresh atlas takes along, read back from the old, what the last frame drew; the other pictures of the
/// screens of the moment take back their largest size's pixels from the device, so that none is decoded again.
class TextureStore {
public:
    explicit TextureStore(GraphicsDevice& device);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    static constexpr int SmallestAtlasSide = 1024;
    static constexpr int LargestAtlasSide = 4096;

    /// Frees what belonged to destroyed textures, starts the atlas afresh, or larger, if it has run full, and lets go
    /// of what the screens that have gone left behind.
    void BeginFrame();

    /// In frames: how long after a scene has gone the pictures that were not drawn since are let go, so that a screen
    /// that follows has drawn what it shares with the one before.
    static constexpr int FramesToKeepAfterAScene = 10;

    /// In frames: how long a picture that is drawn reduced, and not whole in the atlas, keeps its whole decoded pixels
    /// after a size of it was last placed, for the sizes that a change of scale places one after another to be halved
    /// from without decoding it again. Pixels decoded again before it is next placed stay.
    static constexpr int FramesToKeepWholePixels = 30;

    /// Whether it lets go of its copies of what a device that keeps its pixels holds, as described above: so by
    /// default, as the store of a window, which draws every frame. One that draws now and then beside another store
    /// that draws every frame, as a program's pictures of the screen beside its measuring, keeps them for the other,
    /// which would otherwise decode them again.
    void SetLetsGoOfHeldPixels(bool letsGo) { _letsGo = letsGo; }

    /// 0 by 0 while there is no atlas.
    Vec2i AtlasSize() const { return _atlasSize; }

    /// With `listed`, each decoded picture too.
    TextureHoldings Holdings(bool listed = false) const;

    /// Uploads the texture if need be.
    TexturePlace Locate(const Texture& texture, float texelsPerPixel = 1);

    /// The same, but while a cover hides the screen, a picture that is still to be decoded goes to the decoding
    /// threads and has no place yet, to be left out of the frame (DecodeThreads::SetHides); unless it is drawn over
    /// that cover, and shows.
    std::optional<TexturePlace> LocateShown(const Texture& texture, float texelsPerPixel = 1, bool overCover = false);

    /// Places a decoded picture whole in the atlas as one readied for a screen to come (Readying::Place), so that the
    /// device holds it and its decoded pixels go back; true if it is so held. Only on a device that keeps its pixels
    /// to be read back, whose smaller sizes are then halved from what it holds, and only where the picture fits in the
    /// atlas as it stands and leaves at least half of it free for the screens: it never grows the atlas. A picture
    /// still packed, too large for the atlas or already placed elsewhere is left as it is.
    bool PlaceReadied(const Texture& texture);

    /// While gathering, LocateShown hands every picture that is still to be decoded to the decoding threads and gives
    /// it no place, even where the screen shows; EndGathering says whether any was so left out of a screen that shows,
    /// for the frame to be drawn again once they are in. Many pictures that a frame draws for the first time are so
    /// decoded side by side, and each still comes in that frame.
    void BeginGathering();
    bool EndGathering();

private:
    static constexpr int LevelCount = 5;

    struct Entry {
        Life texture;
        uint32_t version = 0;
        Vec2i size;
        bool repeats = false;
        std::array<TexturePlace, LevelCount> levels;
        /// Whether each size is opaque, once it has been placed: kept when the atlas starts afresh, so that placing
        /// the picture again does not read all its pixels again.
        std::array<std::optional<bool>, LevelCount> opaque;

        /// The store's frame in which it was last drawn, and in which a size of it was last placed.
        int drawn = 0;
        int placed = 0;
        /// Whether it was last drawn unseen, readied for what the game will show soon.
        bool readied = false;

        /// Its largest reduced size placed, made from its whole pixels, and which that is; level 0 for none. Any size
        /// from that one down is halved from these rather than from the whole picture. Held apart, so that the entries
        /// move rather than copy as their list grows.
        std::unique_ptr<Bitmap> reduced;
        int reducedLevel = 0;
    };

    /// A stretch of the atlas's columns, from `left` and `width` wide, that is filled from the top down to `bottom`.
    /// Together they run from side to side, left to right.
    struct Skyline {
        int left;
        int width;
        int bottom;
    };

    std::optional<TexturePlace> LocateAt(const Texture& texture, float texelsPerPixel, bool mayDefer);
    Entry& EntryOf(const Texture& texture);

    /// Whether it has reduced copies and no whole one: its decoded pixels serve only to halve for another size.
    static bool IsDrawnOnlyReduced(const Entry& entry);
    void Refresh(Entry& entry, const Texture& texture);
    void Release(Entry& entry);
    void ReleaseForFreshAtlas(Entry& entry, const Texture& texture);
    /// Whether a size of the picture goes into the atlas.
    static bool FitsAtlas(Vec2i size, const Texture& texture);
    /// Whether a size is made from the reduced pixels kept rather than the whole picture.
    static bool IsMadeFromReduced(const Entry& entry, int level);
    TexturePlace Place(Entry& entry, const Texture& texture, int level);
    TexturePlace PlaceAlone(const Bitmap& pixels, bool repeats);
    /// Where it does not fit, on a texture of its own `orAlone`, the atlas then full; otherwise nowhere.
    std::optional<TexturePlace> PlaceInAtlas(const Bitmap& pixels, bool orAlone);

    /// A size of a picture that the device holds, read back from it before the atlas starts afresh, to be placed in
    /// the fresh one.
    struct Carried {
        size_t slot;
        int level;
        Bitmap pixels;
    };
    /// Of those that went alone while it was full only, for an atlas that `grows` and keeps what it holds.
    std::vector<Carried> ReadBackForFreshAtlas(Vec2i size, bool grows);
    static Vec2i LevelSize(const Entry& entry, int level);
    /// A placed size's pixels as the device holds them; nothing where it keeps none or the store does not read back.
    std::optional<Bitmap> ReadBack(const Entry& entry, int level);
    /// Whether it reads back from the device rather than keeping copies.
    bool ReadsBack() const { return _letsGo && _device.KeepsPixels(); }
    /// The smallest size larger than `level` that has a place on a device that keeps its pixels, or -1.
    int LargerSizePlaced(const Entry& entry, int level) const;
    std::optional<Vec2i> Allocate(Vec2i size);
    /// The share of the atlas's area at or above its skyline.
    double AtlasShareUsed() const;
    void ResetAtlas(Vec2i size);
    /// Takes the larger copy of the atlas, which holds what it held where it lay.
    void GrowAtlas(TextureId grown, Vec2i size);
    void LetGoOfWhatScenesLeft();

    GraphicsDevice& _device;
    std::vector<Entry> _entries;
    std::vector<size_t> _freeSlots;
    /// Each entry's slot by its texture's life. A texture keeps the slot of the store that drew it last; where two
    /// stores draw the same pictures, as a screenshot's beside a window's, each still finds its own entry, with its
    /// places and its pictures' opacity, rather than starting another and decoding the picture again.
    std::unordered_map<const void*, size_t> _slots;
    TextureId _atlas = NoTexture;
    Vec2i _atlasSize{0, 0};
    std::vector<Skyline> _skyline;
    bool _atlasIsFull = false;
    int _atlasAge = 0;

    /// What a frame's pictures are halved and extruded into on their way to the device, used again by each, since the
    /// start of an atlas places every picture of the screen again in one frame. Given back as the next frame begins.
    std::array<Bitmap, 2> _halves;
    Bitmap _extruded;

    int _frame = 0;
    bool _letsGo = true;
    int _scenesGone = 0;
    bool _gathers = false;
    bool _leftOutWhileShown = false;

    /// When the last scene went, and when what it left is let go; no frame when nothing is to be.
    int _sceneWent = 0;
    std::optional<int> _letGoAt;
};

} // namespace Engine
