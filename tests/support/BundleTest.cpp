/*
 * Packs a little content in a folder of its own, serves it and lets tests load from it. The
 * constructor writes the source files and publishes them; a test may then Change and Publish
 * again, or Tamper with the packed result. A load runs from BeginLoad through LoadOf to Orvane,
 * whose callbacks write one string into the Outcome that Await is watching.
 */
#include "support/BundleTest.h"

#include "engine/format/Strings.h"
#include "engine/reflect/Describe.h"
#include "framework/Orvane.h"
#include "pack/Packer.h"
#include "platform/files/Files.h"

namespace Testing {
namespace {

using namespace KestroFW;

class BundledLink final : public Component {
    DESCRIBED(BundledLink, Component);

public:
    Ref<Node> Other;
    std::shared_ptr<TextAsset> Text;
};

// Both fields are optional because each template sets just one: Ping and Pong set Other, Book sets
// Text.
DESCRIBE(BundledLink) {
    OPTIONAL_FIELDS(Other, Text);
}

} // namespace

BundleTest::BundleTest() {
    Change("texts/Story/One.txt", "one");
    Change("texts/Story/Two.txt", "two");
    Change("texts/Story/Three.txt", "three");
    Change("templates/Map/All.yaml", "{Ping: {BundledLink: {Other: Map/Pong}}, Pong: {BundledLink: {Other: Map/Ping}},"
                                     " Book: {BundledLink: {Text: Story/One}}}");
    Publish();
}

void BundleTest::Change(const std::string& file, const std::string& text) {
    const std::filesystem::path path = _folder.Path() / "content/bundles" / file;
    if (text.empty()) {
        std::filesystem::remove(path);
    } else {
        Platform::Files::Write(path, text);
    }
}

void BundleTest::Publish() {
    // A refusal leaves only this method, as ASSERT returns from the function it stands in: nothing
    // new is served, and the caller carries on.
    ASSERT_THAT(Pack::PackContent(_folder.Path() / "content", _folder.Path() / "packed").refusals, testing::IsEmpty());
    _server.Publish(_folder.Path() / "packed");
    _server.ForgetRequests();
}

void BundleTest::Tamper(const std::string& file, std::string_view from, std::string_view to) {
    Platform::Files::Write(Served(file), Strings::Replace(Platform::Files::Read(Served(file)).value(), from, to));
}

void BundleTest::StartAgain() {
    Restart();
    // Wiped before the logon, so Fetched includes what logging on asks for.
    _server.ForgetRequests();
    LogOn();
}

std::vector<std::string> BundleTest::Fetched() const {
    std::vector<std::string> names;
    for (const std::string& path : RequestedPaths("assetbundles")) {
        names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
}

AssetLoad BundleTest::LoadOf(const std::string& name, const Outcome& outcome) {
    const auto end = [outcome](std::string text) {
        // Success and failure both end here, so a second callback finds the cell filled and fails
        // the test.
        EXPECT_EQ(*outcome, "") << "a load ended twice";
        outcome.Set(std::move(text));
    };
    const LoadFailed failed = [end](auto&, AssetBundleLoadError error, const std::string& reason, OrvaneStatus) {
        end(EnumToString(error) + ": " + reason);
    };
    const std::string fullName = "Assets/AssetBundles/" + name;
    if (name.ends_with(".prefab")) {
        return AssetLoad::Of<Node>(fullName, [end](auto&, Ref<Node> root) { end(root->Name()); }, failed);
    }
    return AssetLoad::Of<TextAsset>(fullName, [end](auto&, auto text) { end(text->Text()); }, failed);
}

BundleTest::Outcome BundleTest::BeginLoad(const std::string& name) {
    const Outcome outcome;
    Orvane::AssetBundle_LoadAsset_v2(LoadOf(name, outcome));
    return outcome;
}

std::string BundleTest::Await(const Outcome& outcome) {
    // Empty means unfinished, so a text asset without any text would look like a load that never
    // ends, and StepUntil would throw.
    StepUntil([&] { return !outcome->empty(); });
    return *outcome;
}

} // namespace Testing
