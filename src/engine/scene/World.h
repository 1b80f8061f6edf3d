#pragma once

#include "engine/scene/Scenes.h"

namespace Engine {

/// The loaded scenes, and the lists by which their components are started, stepped and destroyed. It belongs to the
/// Runtime; everyone else goes through Scenes, Node and Component.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Throws when no Runtime exists.
    static World& Current();

    void SetSceneSource(Scenes::Source source) { _source = std::move(source); }
    bool RequestLoad(const std::string& name, Scenes::LoadMode mode);
    bool Knows(const std::string& name) const { return _source && _source(name); }
    bool IsRequested(std::string_view name) const;
    void LoadRequestedScenes();

    /// Scenes are known by the node that holds their roots.
    Node* FindScene(std::string_view name) const;
    Node& ActiveScene();
    std::vector<Ref<Node>> AllRoots() const;
    void KeepAcrossLoads(Node& root);

    void Enlist(Component& component);
    void StartNewComponents();
    void RunFrames();
    void RunLateFrames();

    void Doom(Ref<Object> object);
    void DestroyDoomed();

    void RunQuitHooks();
    void DestroyAll();

private:
    struct Request {
        std::string name;
        Scenes::LoadMode mode;
        std::shared_ptr<const Template> scene;
    };

    struct Listed {
        Ref<Component> component;
        int order;
    };

    static void Retire(const std::vector<Ref<Component>>& components);
    static void EndLives(Node& node);

    void Load(const Request& request);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void DropIdleComponents();

    Scenes::Source _source;
    std::vector<Request> _requests;
    std::vector<std::unique_ptr<Node>> _scenes;
    std::unique_ptr<Node> _survivors;
    Ref<Node> _activeScene;
    std::vector<Ref<Component>> _newlyEnabled;
    std::vector<Listed> _stepped;
    std::vector<Ref<Object>> _doomed;
};

} // namespace Engine
