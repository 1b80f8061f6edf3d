#pragma once

#include "engine/assets/TextAsset.h"
#include "framework/bundles/AssetBundleList.h"
#include "support/ServerTest.h"

namespace Testing {

/// A server that publishes a small pack: the texts Story/One, Two and Three in the list "story", and the templates
/// Map/Ping and Map/Pong, which refer to each other, and Map/Book, which needs Story/One, in the list "map".
class BundleTest : public ServerTest {
protected:
    /// How a load ended: the text or the template's name, or else "Error: reason".
    using Outcome = Engine::Cell<std::string>;

    BundleTest();

    /// Changes a file under content/bundles; an empty text deletes it.
    void Change(const std::string& file, const std::string& text);
    void Publish();

    /// Replaces a text in one of the files that the server hands out.
    void Tamper(const std::string& file, std::string_view from, std::string_view to);
    std::filesystem::path Served(const std::string& file) const { return _folder.Path() / "packed/server" / file; }

    /// Restarts the game and logs on, with the server's memory of requests wiped.
    void StartAgain();

    /// The last component of each path that the content server was asked for.
    std::vector<std::string> Fetched() const;

    static KestroFW::AssetLoad LoadOf(const std::string& name, const Outcome& outcome);
    static Outcome BeginLoad(const std::string& name);
    std::string Await(const Outcome& outcome);
    std::string Load(const std::string& name) { return Await(BeginLoad(name)); }
};

} // namespace Testing
