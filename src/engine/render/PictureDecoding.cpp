#include "engine/render/PictureDecoding.h"

#include "engine/reflect/Describe.h"
#include "engine/routine/Wait.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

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

} // namespace

std::vector<std::shared_ptr<const Texture>> PackedPicturesOf(const Object& root) {
    PictureFinder finder;
    finder.Enter(root, false);
    return std::move(finder.found);
}

Routine DecodePictures(std::vector<std::shared_ptr<const Texture>> pictures, int64_t pixelsPerFrame) {
    int64_t decodedThisFrame = 0;
    for (const std::shared_ptr<const Texture>& picture : pictures) {
        if (!picture->IsPacked()) {
            continue;
        }
        const int64_t pixels = int64_t{picture->Size().x} * picture->Size().y;
        if (decodedThisFrame > 0 && decodedThisFrame + pixels > pixelsPerFrame) {
            co_await NextFrame();
            decodedThisFrame = 0;
        }
        static_cast<void>(picture->Pixels());
        decodedThisFrame += pixels;
    }
}

} // namespace Engine
