/*
 * Keeps the loaded scenes as holder nodes and moves components through queues: Enlist puts them in
 * _newlyEnabled, StartNewComponents passes them on to _stepped, and the frame passes run from
 * there. Destroy only adds to _doomed, and DestroyDoomed does the work later, so a hook can
 * destroy anything while a list is being walked. The lists hold Refs, which are tested before use
 * because their objects may have gone in the meantime.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/NodeCopier.h"
#include "engine/scene/ScenesGone.h"

#include <algorithm>

namespace Engine {
namespace {

World* current = nullptr;
PerRun<int> scenesGone;

} // namespace

int Scenes::GoneSoFar() {
    return *scenesGone;
}

void Scenes::LeftScreen() {
    ++*scenesGone;
}

void Destroy(const Ref<Node>& node) {
    if (node && node->IsInTemplate()) {
        Log::Error("{} is part of a template and cannot be destroyed", node->Path());
    } else if (node) {
        World::Current().Doom(node);
    }
}

void Destroy(const Ref<Component>& component) {
    if (component) {
        World::Current().Doom(component);
    }
}

World::World() : _survivors(Node::MakeHolder("(kept)", true)) {
    if (current) {
        // Throwing here leaves `current` pointing at the first World, since the destructor of an
        // object that was never completed does not run.
        throw std::logic_error("only one Runtime can exist at a time");
    }
    current = this;
}

World::~World() {
    current = nullptr;
}

World& World::Current() {
    if (!current) {
        throw std::logic_error("scenes need a Runtime");
    }
    return *current;
}

bool World::RequestLoad(const std::string& name, Scenes::LoadMode mode) {
    // The source is asked now and the request holds the template, so the load itself no longer
    // depends on the source.
    auto scene = _source ? _source(name) : nullptr;
    if (!scene) {
        Log::Warning("there is no scene named {}", name);
        return false;
    }
    _requests.push_back({name, mode, std::move(scene)});
    return true;
}

bool World::IsRequested(std::string_view name) const {
    return std::ranges::find(_requests, name, &Request::name) != _requests.end();
}

void World::LoadRequestedScenes() {
    // What a new scene's hooks request waits for the next frame; a request stays listed until its scene stands.
    for (size_t due = _requests.size(); due > 0; --due) {
        // Loads from a copy, because a hook that requests another scene appends to _requests and
        // may move its elements. With two requests due and a third added by the first scene's
        // hook, the count still ends after two and the third stays queued.
        Load(Request(_requests.front()));
        _requests.erase(_requests.begin());
    }
}

void World::Load(const Request& request) {
    if (request.mode == Scenes::LoadMode::Alone) {
        while (!_scenes.empty()) {
            DestroyNow(*_scenes.back());
        }
    }
    Node& holder = *_scenes.emplace_back(Node::MakeHolder(request.name, true));
    if (request.mode == Scenes::LoadMode::Alone) {
        // Set before the nodes are copied, so that parentless nodes made by their hooks join this
        // scene and not an older one.
        _activeScene = holder;
    }
    try {
        NodeCopier::Populate(*request.scene, holder);
    } catch (...) {
        // A failed load is logged and goes no further; the holder stays in _scenes and the
        // remaining requests still run.
        Log::CurrentException("loading the scene " + request.name);
    }
}

Node* World::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Node::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

Node& World::ActiveScene() {
    if (!_activeScene) {
        // Falls back to the oldest loaded scene, or to a new nameless one, so callers always get a
        // node.
        _activeScene = _scenes.empty() ? *_scenes.emplace_back(Node::MakeHolder("", true)) : *_scenes.front();
    }
    return *_activeScene;
}

std::vector<Ref<Node>> World::AllRoots() const {
    std::vector<Ref<Node>> roots;
    for (const auto& scene : _scenes) {
        std::ranges::move(scene->Children(), std::back_inserter(roots));
    }
    std::ranges::move(_survivors->Children(), std::back_inserter(roots));
    return roots;
}

void World::KeepAcrossLoads(Node& root) {
    root.MoveUnder(*_survivors, Keep::Local);
}

void World::Enlist(Component& component) {
    const bool needed = !component._isStarted || component._wantsFrames || component._wantsLateFrames;
    // _isListed is set only when the component is needed, and keeps it from being queued twice,
    // for example when it is disabled and enabled again within a frame.
    if (needed && !std::exchange(component._isListed, true)) {
        _newlyEnabled.emplace_back(component);
    }
}

void World::StartNewComponents() {
    // Goes by index because a start hook may enable more components; these are appended and
    // started in this same call.
    for (size_t index = 0; index < _newlyEnabled.size(); ++index) {
        Component* component = _newlyEnabled[index].Get();
        if (!component) {
            continue;
        }
        if (!component->_isLive) {
            // Disabled before its turn: clearing the flag lets Enlist queue it again later.
            component->_isListed = false;
            continue;
        }
        const int order = component->FrameOrder();
        // Inserting after equal orders keeps those in the order of enabling: a new 0 in {0, 0, 10}
        // goes third.
        _stepped.insert(std::ranges::upper_bound(_stepped, order, {}, &Listed::order), {component, order});
        if (!std::exchange(component->_isStarted, true)) {
            component->RunHook(&Component::WhenStarted, "WhenStarted");
        }
    }
    _newlyEnabled.clear();
}

void World::RunFrames() {
    // Hooks cannot disturb this loop, since Enlist and Doom add to other lists.
    for (const Listed& listed : _stepped) {
        if (Component* component = listed.component.Get(); component && component->_isLive && component->_wantsFrames) {
            component->RunHook(&Component::EachFrame, "EachFrame");
        }
    }
}

void World::RunLateFrames() {
    for (const Listed& listed : _stepped) {
        Component* component = listed.component.Get();
        if (component && component->_isLive && component->_wantsLateFrames) {
            component->RunHook(&Component::EachLateFrame, "EachLateFrame");
        }
    }
    DropIdleComponents();
}

void World::DropIdleComponents() {
    std::erase_if(_stepped, [](const Listed& listed) {
        Component* component = listed.component.Get();
        if (component) {
            // The flag must follow the removal, or a dropped component could never be enlisted
            // again. One that only needed its start hook leaves here.
            component->_isListed = component->_isLive && (component->_wantsFrames || component->_wantsLateFrames);
        }
        return !component || !component->_isListed;
    });
}

void World::Doom(Ref<Object> object) {
    _doomed.push_back(std::move(object));
}

void World::DestroyDoomed() {
    // Destroy hooks may doom more objects, which are handled in the same pass. An object doomed
    // twice, or gone with its parent, gives null the second time.
    for (size_t index = 0; index < _doomed.size(); ++index) {
        Object* object = _doomed[index].Get();
        if (auto* node = dynamic_cast<Node*>(object)) {
            DestroyNow(*node);
        } else if (object) {
            DestroyNow(static_cast<Component&>(*object));
        }
    }
    _doomed.clear();
}

// Works in full passes over the batch: all components are marked and their routines stopped before
// any hook runs, and all due hooks run before the first destroy hook.
void World::Retire(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        component->_isDestroyed = true;
        component->StopAllRoutines();
    }
    for (const Ref<Component>& component : components) {
        component->RunDueHooks();
    }
    for (const Ref<Component>& component : components) {
        component->RunDestroyHooks();
    }
}

void World::EndLives(Node& node) {
    node.EndLife();
    for (const auto& component : node._components) {
        component->EndLife();
    }
    for (const auto& child : node._children) {
        EndLives(*child);
    }
}

void World::DestroyNow(Node& node) {
    // Hooks may add components to the dying tree; those are retired in a further round.
    for (;;) {
        auto components = node.GetComponentsInChildren<Component>(Inactive::Include);
        std::erase_if(components, [](const Ref<Component>& component) { return component->_isDestroyed; });
        if (components.empty()) {
            break;
        }
        Retire(components);
    }
    EndLives(node);
    if (Node* parent = node._parent) {
        const std::unique_ptr<Node> detached = node.Detach();
        parent->Notify(NodeChange::Children);
    } else {
        const auto place = std::ranges::find(_scenes, &node, &std::unique_ptr<Node>::get);
        // Taken out of the list before it is freed, so that _scenes is already consistent when the
        // tree's destructors run. A node without a parent is taken to be a scene's holder.
        const std::unique_ptr<Node> detached = std::move(*place);
        _scenes.erase(place);
        ++*scenesGone;
    }
}

void World::DestroyNow(Component& component) {
    Retire({component});
    component.EndLife();
    auto& siblings = component.Owner()._components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> detached = std::move(*place);
    siblings.erase(place);
}

void World::RunQuitHooks() {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>(Inactive::Include)) {
        // Inactive components are included, but not those that were never created.
        if (component->_isCreated) {
            component->RunHook(&Component::WhenQuitting, "WhenQuitting");
        }
    }
}

void World::DestroyAll() {
    // The survivors go last, newest first: they are the managers that other objects' hooks still call.
    while (!_scenes.empty() || _survivors->ChildCount() > 0) {
        DestroyNow(_scenes.empty() ? *_survivors->_children.back() : *_scenes.back());
    }
    _requests.clear();
    _source = nullptr;
}

} // namespace Engine
