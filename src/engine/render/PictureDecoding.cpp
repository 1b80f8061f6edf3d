#include "engine/render/PictureDecoding.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DecodeThreads.h"
#include "engine/routine/Wait.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <set>
#include <unordered_set>

namespace Engine {
namespace {

class PictureFinder {
public:
    void Enter(const Object& object, bool referred) {
        if (!_seen.insert(&object).second) {
            return;
        }
        if (const auto* texture = dynamic_cast<const Texture*>(&object)) {
            if (const std::shared_ptr<const Asset> held = texture->weak_from_this().lock();
                held && texture->IsPacked()) {
                found.push_back(std::static_pointer_cast<const Texture>(held));
            }
        } else if (const auto* node = dynamic_cast<const Node*>(&object)) {
            if (!referred || node->IsInTemplate()) {
                EnterNode(*node);
            }
        } else if (const auto* component = dynamic_cast<const Component*>(&object); component && referred) {
            // A template's component stands for its node, whose pictures come with it.
            _seen.erase(&object);
            Enter(component->Owner(), true);
        } else {
            Walk(object.GetTypeInfo(), object.FieldBase());
        }
    }

    std::vector<std::shared_ptr<const Texture>> found;

private:
    void EnterNode(const Node& node) {
        for (const std::unique_ptr<Component>& component : node.OwnedComponents()) {
            if (_seen.insert(component.get()).second) {
                Walk(component->GetTypeInfo(), component->FieldBase());
            }
        }
        for (const std::unique_ptr<Node>& child : node.OwnedChildren()) {
            Enter(*child, false);
        }
    }

    void Walk(const TypeInfo& type, const void* value) {
        if (type.trivial) {
            return;
        }
        switch (type.kind) {
        case TypeKind::Optional:
        case TypeKind::List:
            for (size_t index = 0, count = type.count(value); index < count; ++index) {
                Walk(type.element(), type.at(value, index));
            }
            return;
        case TypeKind::Map:
            type.forEach(value, [&](const void*, const void* entry) { Walk(type.element(), entry); });
            return;
        case TypeKind::Record:
            for (const FieldInfo& field : type.fields) {
                Walk(field.type(), field.In(value));
            }
            return;
        case TypeKind::Reference:
        case TypeKind::Shared:
            if (const Object* target = type.getObject(value)) {
                Enter(*target, true);
            }
            return;
        default:
            return;
        }
    }

    std::unordered_set<const Object*> _seen;
};

/// The decoding routines under way, by the order of their start: each ends only once those before it have, so that
/// callers are answered in the order in which they asked, however the threads get through their pictures.
struct Line {
    uint64_t next = 0;
    std::set<uint64_t> running;
};

PerRun<std::shared_ptr<Line>> lines;

/// Whether nothing draws the frames, and the pictures taken in meanwhile without being decoded.
struct Undrawn {
    bool undrawn = false;
    std::vector<std::weak_ptr<const Texture>> left;
};

PerRun<Undrawn> undrawn;

/// A routine's place in the line, which it leaves when it ends or is stopped.
class PlaceInLine {
public:
    PlaceInLine() : _line(*lines ? *lines : (*lines = std::make_shared<Line>())), _number(_line->next++) {
        _line->running.insert(_number);
    }
    ~PlaceInLine() { _line->running.erase(_number); }
    PlaceInLine(const PlaceInLine&) = delete;
    PlaceInLine& operator=(const PlaceInLine&) = delete;

    bool IsFirst() const { return *_line->running.begin() == _number; }

private:
    // Shared, since a routine may be freed after the run's state.
    std::shared_ptr<Line> _line;
    uint64_t _number;
};

} // namespace

std::vector<std::shared_ptr<const Texture>> PackedPicturesOf(const Object& root) {
    PictureFinder finder;
    finder.Enter(root, false);
    return std::move(finder.found);
}

Routine DecodePictures(std::vector<std::shared_ptr<const Texture>> pictures, int64_t pixelsPerFrame) {
    const PlaceInLine place;
    // All go to the threads at once, so that they work ahead of the frames that take what they made.
    for (const std::shared_ptr<const Texture>& picture : pictures) {
        if (AreFramesDrawn()) {
            picture->DecodeInBackground();
        }
    }
    // While a cover hides the screen, a frame shows nothing that a longer frame would stutter, and takes more.
    constexpr int64_t HiddenShares = 4;
    int64_t takenThisFrame = 0;
    for (size_t next = 0; next < pictures.size();) {
        const std::shared_ptr<const Texture>& picture = pictures[next];
        if (!picture->IsPacked()) {
            ++next;
            continue;
        }
        // In a window a frame takes only what the threads have finished, and in the order given; elsewhere it waits
        // for its share, so that the pictures come in the same frames in every run.
        const bool decodes = AreFramesDrawn();
        const bool isRealTime = decodes && DecodeThreads::IsRealTime();
        const int64_t pixels = int64_t{picture->Size().x} * picture->Size().y;
        const int64_t share = DecodeThreads::IsScreenHidden() ? pixelsPerFrame * HiddenShares : pixelsPerFrame;
        if ((takenThisFrame > 0 && takenThisFrame + pixels > share) || (isRealTime && !picture->IsDecoded())) {
            co_await NextFrame();
            takenThisFrame = 0;
            continue;
        }
        if (decodes) {
            static_cast<void>(picture->Pixels());
        } else {
            picture->TakeInUndecoded();
            std::vector<std::weak_ptr<const Texture>>& left = undrawn->left;
            if (left.size() == left.capacity()) {
                std::erase_if(left, [](const std::weak_ptr<const Texture>& weak) { return weak.expired(); });
            }
            left.push_back(picture);
        }
        takenThisFrame += pixels;
        ++next;
    }
    co_await Until([&place] { return place.IsFirst(); });
}

void SetFramesDrawn(bool drawn) {
    Undrawn& state = *undrawn;
    state.undrawn = !drawn;
    if (!drawn) {
        return;
    }
    std::vector<std::shared_ptr<const Texture>> left;
    for (const std::weak_ptr<const Texture>& weak : std::exchange(state.left, {})) {
        // Those whose pixels came and went since are packed again, as they would be had they been decoded.
        if (std::shared_ptr<const Texture> picture = weak.lock(); picture && !picture->IsPacked()) {
            picture->DecodeInBackground();
            left.push_back(std::move(picture));
        }
    }
    for (const std::shared_ptr<const Texture>& picture : left) {
        static_cast<void>(picture->Pixels());
    }
}

bool AreFramesDrawn() {
    return !undrawn->undrawn;
}

} // namespace Engine
