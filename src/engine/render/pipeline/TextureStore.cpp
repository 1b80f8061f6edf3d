#include "engine/render/pipeline/TextureStore.h"

#include "engine/render/DecodeThreads.h"
#include "engine/render/Readying.h"
#include "engine/render/Texture.h"
#include "engine/scene/ScenesGone.h"

#include <cmath>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {
namespace {

constexpr int LongestSideInAtlas = 640;

/// In frames. A screen that really needs more than the atlas holds must not refill it every frame.
constexpr int ShortestAtlasLife = 60;

/// Bilinear filtering misses no texel up to this.
constexpr float MostTexelsPerPixel = 2.05f;

/// Whether every pixel has full alpha, so that a picture hides whatever it is drawn over; an empty one has none.
bool IsOpaque(const Bitmap& pixels) {
    // Without an early way out, so that the loop runs on whole vectors.
    uint8_t alphas = UINT8_MAX;
    for (const Pixel& pixel : pixels.Pixels()) {
        alphas &= pixel.a;
    }
    return !pixels.IsEmpty() && alphas == UINT8_MAX;
}

} // namespace

TextureStore::TextureStore(GraphicsDevice& device) : _device(device) {}

TextureStore::~TextureStore() {
    for (Entry& entry : _entries) {
        Release(entry);
    }
    if (_atlas != NoTexture) {
        _device.DestroyTexture(_atlas);
    }
}

void TextureStore::BeginFrame() {
    ++_frame;
    _halves = {};
    _extruded = {};
    LetGoOfWhatScenesLeft();
    // An atlas that has been filled by pictures drawn over many frames holds many that are drawn no more: it is started
    // afresh at its size, with what is drawn from then on. One that ran full soon after its start holds too little for
    // the screens of the moment, and is made larger at once, since what did not fit went to textures of its own, a draw
    // call each; at its largest it too waits its while, so that a screen that needs more than it holds does not refill
    // it for every frame.
    const bool isYoung = ++_atlasAge <= ShortestAtlasLife;
    const bool grows = _atlasIsFull && isYoung && _atlasSize != Vec2i(LargestAtlasSide);
    const bool restart = grows || (_atlasIsFull && !isYoung);
    // Wider first, then higher.
    const Vec2i nextSize = !grows                         ? _atlasSize
                           : _atlasSize.x == _atlasSize.y ? Vec2i(_atlasSize.x * 2, _atlasSize.y)
                                                          : Vec2i(_atlasSize.x, _atlasSize.y * 2);
    // An atlas that grows keeps what it holds where it lies, copied on the device into the larger one, so that the
    // pictures readied for the screens to come keep their places beside those of the screen that ran it full.
    const TextureId grown = grows ? _device.CopyIntoLarger(_atlas, _atlasSize, nextSize) : NoTexture;
    std::vector<Carried> carried =
        restart ? ReadBackForFreshAtlas(nextSize, grown != NoTexture) : std::vector<Carried>();
    const Vec2 shrink = grown != NoTexture ? Vec2(_atlasSize) / Vec2(nextSize) : Vec2(1);
    for (size_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& entry = _entries[slot];
        const auto* texture = static_cast<const Texture*>(entry.texture.Target());
        if (entry.texture.HasEnded()) {
            _slots.erase(entry.texture.Identity());
            Release(entry);
            entry = {};
            _freeSlots.push_back(slot);
            continue;
        }
        if (grown != NoTexture && texture && !texture->IsTarget()) {
            // What lies in the atlas stays where it is, in the larger one; what went alone while it was full comes
            // into it.
            Vec2i size = entry.size;
            for (TexturePlace& place : entry.levels) {
                if (place.texture == _atlas) {
                    place = {grown, place.offset * shrink, place.extent * shrink, place.opaque};
                } else if (place.texture != NoTexture && FitsAtlas(size, *texture)) {
                    _device.DestroyTexture(place.texture);
                    place = {};
                }
                size = (size + 1) / 2;
            }
        } else if (restart && texture && !texture->IsTarget()) {
            // The picture loses its places but stays known, with the frame it was last drawn in, so that its decoded
            // pixels are still given back once the screens that drew it have gone.
            ReleaseForFreshAtlas(entry, *texture);
        } else if (texture && entry.reducedLevel > 0 && _frame - entry.placed == FramesToKeepWholePixels) {
            // Once its sizes have settled, whichever of its whole and reduced pixels the atlas does not need goes;
            // what is decoded again before its next size is placed, as a screen readies its pictures, is kept. A
            // device that keeps its pixels holds both: any smaller size, and the atlas's next start, read them back.
            const bool keeps = ReadsBack();
            if (keeps || entry.levels[0].texture == _atlas) {
                entry.reduced.reset();
                entry.reducedLevel = 0;
            }
            if (keeps || entry.levels[0].texture != _atlas) {
                texture->GiveBackPixels();
            }
        }
    }
    if (grown != NoTexture) {
        GrowAtlas(grown, nextSize);
    } else if (restart) {
        ResetAtlas(nextSize);
    }
    if (restart) {
        for (const Carried& picture : carried) {
            Entry& entry = _entries[picture.slot];
            const std::optional<TexturePlace> place = PlaceInAtlas(picture.pixels, false);
            if (place && entry.levels[picture.level].texture == NoTexture) {
                entry.levels[picture.level] = *place;
                entry.levels[picture.level].opaque = entry.opaque[picture.level].value_or(false);
            }
        }
    }
}

std::vector<TextureStore::Carried> TextureStore::ReadBackForFreshAtlas(Vec2i size, bool grows) {
    // Of the pictures of the screens of the moment whose pixels have gone back, what the last frame drew goes into the
    // fresh atlas as the device holds it, as much as the atlas can hold. The others take back the pixels of their
    // largest size, as on a device that keeps none, to be placed again where they are drawn next and then given back.
    // An atlas that grows keeps what it holds, and takes along only the sizes that went alone while it was full, in
    // the room that it gains. Room for every size at once: growing would copy the pixels read so far.
    std::vector<Carried> carried;
    carried.reserve(_entries.size() * LevelCount);
    int64_t room = int64_t{size.x} * size.y - (grows ? int64_t{_atlasSize.x} * _atlasSize.y : 0);
    for (size_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& entry = _entries[slot];
        const auto* texture = static_cast<const Texture*>(entry.texture.Target());
        if (!texture || entry.texture.HasEnded() || texture->IsTarget() || texture->_version != 0 ||
            (entry.drawn < _sceneWent && !entry.readied) || texture->IsDecoded() || texture->_decoding) {
            continue;
        }
        const bool drawnLastFrame = _frame - entry.drawn <= 1;
        for (int level = 0; level < LevelCount; ++level) {
            const Vec2i levelSize = LevelSize(entry, level);
            if (entry.levels[level].texture == NoTexture || IsMadeFromReduced(entry, level) ||
                std::max(levelSize.x, levelSize.y) > LongestSideInAtlas ||
                (grows && entry.levels[level].texture == _atlas)) {
                continue;
            }
            std::optional<Bitmap> pixels = ReadBack(entry, level);
            if (!pixels) {
                break;
            }
            const int64_t area = int64_t{levelSize.x + 2} * (levelSize.y + 2);
            if (drawnLastFrame && area <= room) {
                room -= area;
                carried.push_back({slot, level, std::move(*pixels)});
                continue;
            }
            // The smaller sizes are halved from this one.
            if (level == 0) {
                texture->_pixels = std::move(*pixels);
            } else {
                entry.reduced = std::make_unique<Bitmap>(std::move(*pixels));
                entry.reducedLevel = level;
            }
            break;
        }
    }
    return carried;
}

Vec2i TextureStore::LevelSize(const Entry& entry, int level) {
    Vec2i size = entry.size;
    for (int step = 0; step < level; ++step) {
        size = (size + 1) / 2;
    }
    return size;
}

std::optional<Bitmap> TextureStore::ReadBack(const Entry& entry, int level) {
    if (!ReadsBack()) {
        return std::nullopt;
    }
    const TexturePlace& place = entry.levels[level];
    const Vec2i size = LevelSize(entry, level);
    // A texture of its own holds the size alone; in the atlas it lies within its extruded edge.
    const Vec2i origin =
        place.texture != _atlas
            ? Vec2i(0, 0)
            : Vec2i(static_cast<int>(std::lround(place.offset.x * static_cast<float>(_atlasSize.x))),
                    static_cast<int>(std::lround(place.offset.y * static_cast<float>(_atlasSize.y))) - size.y);
    return _device.ReadTexture(place.texture, {origin, size});
}

int TextureStore::LargerSizePlaced(const Entry& entry, int level) const {
    if (!ReadsBack()) {
        return -1;
    }
    for (int larger = level - 1; larger >= 0; --larger) {
        if (entry.levels[larger].texture != NoTexture) {
            return larger;
        }
    }
    return -1;
}

void TextureStore::LetGoOfWhatScenesLeft() {
    if (const int gone = Scenes::GoneSoFar(); gone != _scenesGone) {
        // Another scene that goes puts it off: what the screen before it drew may be drawn again meanwhile.
        _scenesGone = gone;
        _sceneWent = _frame;
        _letGoAt = _frame + FramesToKeepAfterAScene;
    }
    if (_letGoAt != _frame) {
        return;
    }
    _letGoAt.reset();
    bool gaveBack = false;
    for (Entry& entry : _entries) {
        const auto* texture = static_cast<const Texture*>(entry.texture.Target());
        if (!texture || entry.drawn >= _sceneWent || texture->IsTarget() || texture->_version != 0) {
            continue;
        }
        if (std::exchange(entry.readied, false)) {
            // Readied for a screen still to come: it counts as drawn by the screens of the moment until the next scene
            // goes, so that an atlas started afresh meanwhile takes it along too.
            entry.drawn = _sceneWent;
            continue;
        }
        // A place in the atlas is kept, since it costs nothing until the atlas is started afresh; a texture of its
        // own is freed. The pixels are decoded again only if the picture is drawn where it has no place yet.
        for (TexturePlace& place : entry.levels) {
            if (place.texture != NoTexture && place.texture != _atlas) {
                _device.DestroyTexture(place.texture);
                place = {};
            }
        }
        gaveBack = texture->GiveBackPixels() || entry.reducedLevel > 0 || gaveBack;
        entry.reduced.reset();
        entry.reducedLevel = 0;
    }
#if defined(__GLIBC__)
    // The allocator keeps what is freed in the middle of its heap, large pictures included, until it is asked.
    if (gaveBack) {
        malloc_trim(0);
    }
#endif
}

TextureHoldings TextureStore::Holdings(bool listed) const {
    constexpr int64_t BytesPerTexel = sizeof(Pixel);
    TextureHoldings holdings{.atlas = _atlasSize};
    for (const Entry& entry : _entries) {
        const auto* texture = static_cast<const Texture*>(entry.texture.Target());
        if (!texture) {
            continue;
        }
        ++holdings.known;
        if (entry.reducedLevel > 0) {
            ++holdings.reducedCopies;
            holdings.reducedCopyBytes += int64_t{entry.reduced->Size().x} * entry.reduced->Size().y * BytesPerTexel;
        }
        Vec2i size = entry.size;
        for (const TexturePlace& place : entry.levels) {
            if (place.texture != NoTexture && place.texture != _atlas) {
                ++holdings.ownTextures;
                holdings.ownTextureBytes += int64_t{size.x} * size.y * BytesPerTexel;
            }
            size = (size + 1) / 2;
        }
        if (!texture->IsTarget() && !texture->HoldsOnlyItsFile() && !texture->Pixels().IsEmpty()) {
            const int64_t bytes = int64_t{texture->Size().x} * texture->Size().y * BytesPerTexel;
            ++holdings.decoded;
            holdings.decodedBytes += bytes;
            const bool onlyReduced = IsDrawnOnlyReduced(entry);
            if (onlyReduced) {
                ++holdings.drawnOnlyReduced;
                holdings.drawnOnlyReducedBytes += bytes;
            }
            if (listed) {
                const bool inAtlas = std::ranges::any_of(
                    entry.levels, [this](const TexturePlace& place) { return place.texture == _atlas; });
                holdings.pictures.push_back(
                    {texture->AssetName(), texture->Size(), bytes, _frame - entry.drawn, onlyReduced, inAtlas});
            }
        }
    }
    std::ranges::sort(holdings.pictures, std::greater{}, &TextureHoldings::Picture::bytes);
    return holdings;
}

TexturePlace TextureStore::Locate(const Texture& texture, float texelsPerPixel) {
    return *LocateAt(texture, texelsPerPixel, false);
}

std::optional<TexturePlace> TextureStore::LocateShown(const Texture& texture, float texelsPerPixel, bool overCover) {
    const bool hidden = DecodeThreads::IsScreenHidden() && !overCover;
    std::optional<TexturePlace> place = LocateAt(texture, texelsPerPixel, hidden || _gathers);
    _leftOutWhileShown = _leftOutWhileShown || (!place && !hidden);
    return place;
}

void TextureStore::BeginGathering() {
    _gathers = true;
    _leftOutWhileShown = false;
}

bool TextureStore::EndGathering() {
    _gathers = false;
    return std::exchange(_leftOutWhileShown, false);
}

std::optional<TexturePlace> TextureStore::LocateAt(const Texture& texture, float texelsPerPixel, bool mayDefer) {
    Entry& entry = EntryOf(texture);
    entry.drawn = _frame;
    entry.readied = Readying::IsDrawingUnseen();
    if (entry.version != texture._version) {
        Refresh(entry, texture);
    }
    int level = 0;
    const bool isFixed = texture._version == 0 && !texture._isTarget;
    for (; isFixed && texelsPerPixel > MostTexelsPerPixel && level < LevelCount - 1; texelsPerPixel /= 2) {
        ++level;
    }
    TexturePlace& place = entry.levels[level];
    if (place.texture == NoTexture) {
        if (mayDefer && !texture.IsTarget() && !texture.IsDecoded() && !IsMadeFromReduced(entry, level) &&
            LargerSizePlaced(entry, level) < 0) {
            texture.DecodeInBackground();
            return std::nullopt;
        }
        place = Place(entry, texture, level);
        entry.placed = _frame;
        // A picture too large for the atlas, drawn whole on a texture of its own, lives on the device from now on; its
        // decoded pixels would only hold the same a second time, and it keeps its file to decode them again should it
        // need another size. One that went alone because the atlas ran full keeps them for the fresh atlas, which
        // places it again in the next frame.
        if (isFixed && level == 0 && place.texture != _atlas &&
            std::max(entry.size.x, entry.size.y) > LongestSideInAtlas) {
            texture.GiveBackPixels();
        }
    }
    // A device that keeps its pixels holds the whole picture, whether in the atlas or alone: the smaller sizes and the
    // atlas's next start read it back, so the decoded pixels go, also when a screen that readies them decoded them
    // again.
    if (isFixed && level == 0 && ReadsBack()) {
        texture.GiveBackPixels();
    }
    return place;
}

bool TextureStore::PlaceReadied(const Texture& texture) {
    if (!ReadsBack() || _atlas == NoTexture || texture.IsTarget() || !texture.IsDecoded() ||
        !FitsAtlas(texture.Size(), texture)) {
        return false;
    }
    const Entry& entry = EntryOf(texture);
    if (entry.levels[0].texture == NoTexture) {
        const Vec2i size = texture.Size() + 2;
        const double share = static_cast<double>(size.x) * size.y / (static_cast<double>(_atlasSize.x) * _atlasSize.y);
        const std::vector<Skyline> skyline = _skyline;
        const bool fits = AtlasShareUsed() + share <= 0.5 && Allocate(size).has_value();
        _skyline = skyline;
        if (!fits) {
            return false;
        }
    } else if (entry.levels[0].texture != _atlas) {
        return false;
    }
    const bool unseen = Readying::IsDrawingUnseen();
    Readying::SetDrawingUnseen(true);
    static_cast<void>(LocateAt(texture, 1, false));
    Readying::SetDrawingUnseen(unseen);
    return true;
}

bool TextureStore::IsDrawnOnlyReduced(const Entry& entry) {
    return entry.levels[0].texture == NoTexture &&
           std::ranges::any_of(entry.levels, [](const TexturePlace& place) { return place.texture != NoTexture; });
}

TextureStore::Entry& TextureStore::EntryOf(const Texture& texture) {
    size_t& slot = texture._storeSlot;
    if (slot < _entries.size() && _entries[slot].texture.Target() == &texture) {
        return _entries[slot];
    }
    const Life life = texture.GetLife();
    if (const auto known = _slots.find(life.Identity()); known != _slots.end()) {
        slot = known->second;
        return _entries[slot];
    }
    if (_freeSlots.empty()) {
        slot = _entries.size();
        _entries.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    _slots[life.Identity()] = slot;
    return _entries[slot] = {life, texture._version, texture.Size(), texture.Repeats()};
}

bool TextureStore::FitsAtlas(Vec2i size, const Texture& texture) {
    return std::max(size.x, size.y) <= LongestSideInAtlas && texture._version == 0;
}

bool TextureStore::IsMadeFromReduced(const Entry& entry, int level) {
    return entry.reducedLevel > 0 && level >= entry.reducedLevel;
}

void TextureStore::Refresh(Entry& entry, const Texture& texture) {
    const TexturePlace& whole = entry.levels[0];
    const bool hasOwnCopy = whole.texture != NoTexture && whole.texture != _atlas && whole.extent.y < 0;
    if (hasOwnCopy && entry.size == texture.Size() && entry.repeats == texture.Repeats()) {
        _device.Upload(whole.texture, {}, texture.Pixels());
        entry.levels[0].opaque = IsOpaque(texture.Pixels());
    } else {
        Release(entry);
    }
    entry.opaque = {};
    entry.opaque[0] = hasOwnCopy ? std::optional(entry.levels[0].opaque) : std::nullopt;
    entry.reduced.reset();
    entry.reducedLevel = 0;
    entry.version = texture._version;
    entry.size = texture.Size();
    entry.repeats = texture.Repeats();
}

void TextureStore::ReleaseForFreshAtlas(Entry& entry, const Texture& texture) {
    // A size too large for the atlas that the screen drew in the last frame keeps its texture of its own: it would only
    // be made again at once, from pixels decoded again, as it gave them back to the device. Those that went alone while
    // the atlas was full go, to come into the fresh one.
    const bool drawnLastFrame = _frame - entry.drawn <= 1;
    Vec2i size = entry.size;
    for (TexturePlace& place : entry.levels) {
        const bool fitsAtlas = FitsAtlas(size, texture);
        if (place.texture != NoTexture && place.texture != _atlas && (fitsAtlas || !drawnLastFrame)) {
            _device.DestroyTexture(place.texture);
        }
        if (place.texture == _atlas || fitsAtlas || !drawnLastFrame) {
            place = {};
        }
        size = (size + 1) / 2;
    }
}

void TextureStore::Release(Entry& entry) {
    for (const TexturePlace& place : std::exchange(entry.levels, {})) {
        if (place.texture != NoTexture && place.texture != _atlas) {
            _device.DestroyTexture(place.texture);
        }
    }
}

TexturePlace TextureStore::Place(Entry& entry, const Texture& texture, int level) {
    if (texture.IsTarget()) {
        return {_device.CreateTarget(texture.Size()), {0, 0}, {1, 1}};
    }
    static const Bitmap Blank({1, 1});
    const bool fromReduced = IsMadeFromReduced(entry, level);
    // Whose pixels went back is halved from a larger size that the device holds, rather than decoded again.
    const int larger = fromReduced || texture.IsDecoded() ? -1 : LargerSizePlaced(entry, level);
    const std::optional<Bitmap> readBack = larger >= 0 ? ReadBack(entry, larger) : std::nullopt;
    const bool isBlank = !fromReduced && !readBack && texture.Pixels().IsEmpty();
    const Bitmap* pixels = fromReduced ? entry.reduced.get()
                           : readBack  ? &*readBack
                           : isBlank   ? &Blank
                                       : &texture.Pixels();
    for (int step = fromReduced ? entry.reducedLevel : readBack ? larger : 0; step < level; ++step) {
        Bitmap& half = _halves[step % 2];
        pixels->HalveInto(half);
        pixels = &half;
    }
    // The largest reduced size of a fixed picture is kept, so that its whole pixels may go while it is drawn.
    if (level > 0 && !fromReduced && !isBlank && texture._version == 0) {
        entry.reduced = std::make_unique<Bitmap>(*pixels);
        entry.reducedLevel = level;
    }
    std::optional<bool>& opaque = entry.opaque[level];
    const bool isSmall = std::max(pixels->Size().x, pixels->Size().y) <= LongestSideInAtlas;
    TexturePlace place =
        isSmall && texture._version == 0 ? *PlaceInAtlas(*pixels, true) : PlaceAlone(*pixels, texture.Repeats());
    if (!opaque) {
        opaque = IsOpaque(*pixels);
    }
    place.opaque = *opaque;
    return place;
}

TexturePlace TextureStore::PlaceAlone(const Bitmap& pixels, bool repeats) {
    const TextureId texture = _device.CreateTexture(pixels.Size(), repeats);
    _device.Upload(texture, {}, pixels);
    return {texture, {0, 1}, {1, -1}};
}

void TextureStore::GrowAtlas(TextureId grown, Vec2i size) {
    _device.DestroyTexture(_atlas);
    // Wider, the columns beyond the old edge are empty from the top; higher, every column has room below it.
    if (size.x > _atlasSize.x) {
        _skyline.push_back({_atlasSize.x, size.x - _atlasSize.x, 0});
        if (_skyline.size() > 1 && _skyline[_skyline.size() - 2].bottom == 0) {
            _skyline[_skyline.size() - 2].width += _skyline.back().width;
            _skyline.pop_back();
        }
    }
    _atlas = grown;
    _atlasSize = size;
    _atlasIsFull = false;
    _atlasAge = 0;
}

void TextureStore::ResetAtlas(Vec2i size) {
    if (size != _atlasSize) {
        if (_atlas != NoTexture) {
            _device.DestroyTexture(_atlas);
        }
        _atlas = _device.CreateTexture(size, false);
        _atlasSize = size;
    }
    _skyline = {{0, size.x, 0}};
    _atlasIsFull = false;
    _atlasAge = 0;
}

std::optional<TexturePlace> TextureStore::PlaceInAtlas(const Bitmap& pixels, bool orAlone) {
    if (_atlas == NoTexture) {
        ResetAtlas(Vec2i(SmallestAtlasSide));
    }
    const std::optional<Vec2i> corner = Allocate(pixels.Size() + 2);
    if (!corner) {
        if (!orAlone) {
            return std::nullopt;
        }
        _atlasIsFull = true;
        return PlaceAlone(pixels, false);
    }
    pixels.ExtrudeInto(_extruded);
    _device.Upload(_atlas, *corner, _extruded);
    const Vec2 size = pixels.Size();
    const Vec2 lowerLeft = Vec2(*corner + 1) + Vec2(0, size.y);
    const Vec2 atlas = _atlasSize;
    return TexturePlace{_atlas, lowerLeft / atlas, Vec2(size.x, -size.y) / atlas};
}

double TextureStore::AtlasShareUsed() const {
    double used = 0;
    for (const Skyline& stretch : _skyline) {
        used += static_cast<double>(stretch.width) * stretch.bottom;
    }
    return _atlasSize.x > 0 ? used / (static_cast<double>(_atlasSize.x) * _atlasSize.y) : 0;
}

std::optional<Vec2i> TextureStore::Allocate(Vec2i size) {
    // Each picture goes where its top would be highest, and leftmost of those: the pictures settle upwards like a
    // skyline turned over, and the gaps that a row of shelves leaves beside tall pictures are filled.
    std::optional<Vec2i> best;
    size_t bestFirst = 0;
    size_t bestEnd = 0;
    for (size_t first = 0; first < _skyline.size(); ++first) {
        const int left = _skyline[first].left;
        if (left + size.x > _atlasSize.x) {
            break;
        }
        int top = 0;
        size_t end = first;
        for (; end < _skyline.size() && _skyline[end].left < left + size.x; ++end) {
            top = std::max(top, _skyline[end].bottom);
        }
        if (top + size.y <= _atlasSize.y && (!best || top < best->y)) {
            best = Vec2i(left, top);
            bestFirst = first;
            bestEnd = end;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    // The stretches beneath the picture give way to it; the last of them may go on beyond its right edge.
    const Skyline& last = _skyline[bestEnd - 1];
    const int right = best->x + size.x;
    const int lastRight = last.left + last.width;
    const Skyline placed{best->x, size.x, best->y + size.y};
    const std::optional<Skyline> rest =
        lastRight > right ? std::optional<Skyline>({right, lastRight - right, last.bottom}) : std::nullopt;
    _skyline.erase(_skyline.begin() + static_cast<ptrdiff_t>(bestFirst),
                   _skyline.begin() + static_cast<ptrdiff_t>(bestEnd));
    auto at = _skyline.insert(_skyline.begin() + static_cast<ptrdiff_t>(bestFirst), placed);
    if (rest) {
        _skyline.insert(at + 1, *rest);
    }
    // Neighbours at one height become one stretch.
    for (size_t index = 1; index < _skyline.size();) {
        if (_skyline[index - 1].bottom == _skyline[index].bottom) {
            _skyline[index - 1].width += _skyline[index].width;
            _skyline.erase(_skyline.begin() + static_cast<ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
    return best;
}

} // namespace Engine
