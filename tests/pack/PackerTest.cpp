/*
 * Writes small content folders into a temporary place, packs them and checks what comes out:
 * assets that the engine can load, bundles and lists for the server, refusals, and how little is
 * redone after a change. PackerTest holds the folder and the helpers: Write puts a source in
 * place, Pack reports on one run, and PackAndMount also restarts the engine on the new output, so
 * it has to come before a test loads anything. Two extra steps, for .testrows and .testfault, add
 * the table rows and the failures that some tests need.
 */
#include "pack/Packer.h"

#include "engine/assets/Archive.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "pack/core/Extensions.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PackedSign final : public Component {
    DESCRIBED(PackedSign, Component);

public:
    std::string Label;
    int Size = 0;
    std::shared_ptr<const TextAsset> Text;
    Ref<PackedSign> Next;
};

/// Made by code wherever it is needed.
class PackedStamp final : public Component {
    DESCRIBED(PackedStamp, Component);
};

class PackedSettings final : public Asset {
    DESCRIBED(PackedSettings, Asset);

public:
    int Power = 0;
    int Hero = 0;
    Ref<PackedSign> Sign;
};

DESCRIBE(PackedSign) {
    FIELDS(Label, Size);
    OPTIONAL_FIELDS(Text, Next);
}

DESCRIBE(PackedStamp) {
    type.AddedByCode();
}

DESCRIBE(PackedSettings) {
    FIELDS(Power, Hero);
    OPTIONAL_FIELDS(Sign);
    // A Hero that is given must be a row of the Heroes table: with row 7 declared, 7 packs and 8
    // is refused. Settings that leave Hero out pack without any such table.
    type["Hero"].namesRowOf = "Heroes";
}

// Runs once for all files of its extension together, hence the loop over the job's sources. Each
// file declares one row in the table of its own name: Heroes.testrows with the text 7 makes row 7
// of Heroes.
const Pack::Step rows({.extension = ".testrows", .takesAllAtOnce = true, .run = [](Pack::Job& job) {
                           for (const Pack::SourceFile* source : job.Sources()) {
                               job.DeclareRow(source->Name(), job.ReadFile(source->file));
                           }
                       }});

/// Fails as its file says: with an error that names no reason, or with one that is not a standard exception.
const Pack::Step faults({.extension = ".testfault", .run = [](Pack::Job& job) {
                             if (job.Bytes() == "silent") {
                                 throw std::runtime_error("");
                             }
                             // An int is no std::exception, so a handler for that type alone would
                             // let it pass.
                             throw 7;
                         }});

class PackerTest : public Testing::EngineTest {
protected:
    void Write(const std::string& file, const std::string& text) const {
        Platform::Files::Write(Content() / file, text);
    }
    std::filesystem::path Content() const { return _folder.Path() / "content"; }
    std::filesystem::path Output() const { return _folder.Path() / "output"; }
    Pack::PackReport Pack() const { return Pack::PackContent(Content(), Output()); }
    std::string Served(const std::string& file) const {
        return Platform::Files::Read(Output() / "server" / file).value();
    }
    AssetBundle Bundle(const std::string& name) const {
        return AssetBundle(Archive::FromBytes(Served("bundles/" + name)));
    }

    /// Gives how many files had to be redone.
    int PackAndMount() {
        const Pack::PackReport report = Pack();
        EXPECT_THAT(report.refusals, IsEmpty());
        // The engine starts afresh before the new output is mounted, so that what a test loads
        // next comes out of this pack and not out of an earlier one.
        Restart();
        Resources::Mount(Output());
        return report.redoneCount;
    }

private:
    Platform::TemporaryFolder _folder;
};

TEST_F(PackerTest, TemplatesNestTakeParametersAndAreOverriddenAtAnyDepth) {
    // The underscore keeps the template from being shipped: Ui/Door can use it as Ui/Sign, yet
    // loading Ui/Sign finds nothing.
    Write("templates/Ui/_Sign.yaml", R"(
Sign:
  params: {label: none, big: 1}
  children: {Face: {PackedSign: {Label: "<$(label)>", Size: $big}}, Pole: {}})");
    Write("templates/Ui/Door.yaml", "Door: {children: {Top: {use: Ui/Sign, label: in, big: 2}, Knob: {}}}");
    Write("scenes/Town/Street.yaml", R"(
Gate:
  use: Ui/Door
  children:
    Top: {label: out}
    Top/Face: {PackedSign: {Next: Ui/Post}}
    Top/Pole: {remove: true}
    Mat: {before: Top})");
    Write("templates/Ui/Post.yaml", "Post: {PackedSign: {Next: Ui/Post, Text: Rules}}");
    Write("texts/Rules.yaml", "{a: [1, '2', x, true, ~]}");
    PackAndMount();

    ASSERT_TRUE(Scenes::Load("Street", Scenes::LoadMode::Alone));
    Step();
    const auto sign = Scenes::FindComponent<PackedSign>();
    // The label passes through two levels: Door sets in, the scene's Gate sets out over it, and
    // the last one fills the text. The size stays at Door's 2, which the scene leaves alone.
    EXPECT_EQ(sign->Label, "<out>");
    EXPECT_EQ(sign->Size, 2);
    EXPECT_FALSE(Scenes::Find("Pole"));
    EXPECT_EQ(Scenes::Find("Gate/Mat")->SiblingIndex(), 0);
    EXPECT_EQ(sign->Next, Resources::Load<PackedSign>("Ui/Post"));
    EXPECT_EQ(sign->Next->Text->Text(), R"({"a":[1,"2","x",true,null]})");
    EXPECT_FALSE(Resources::Load<Node>("Ui/Sign"));
    EXPECT_FALSE(Resources::Load<TextAsset>("Ui/Post"));
    EXPECT_FALSE(Resources::FindFile("../resources/index"));
}

TEST_F(PackerTest, RedoesOnlyWhatAChangeReaches) {
    Write("settings/_Base.yaml", "{type: PackedSettings, Power: 1}");
    Write("settings/Skills/All.yaml", "{use: Base, each: {Weak: , Strong: {Power: 9}}}");
    Write("texts/Note.txt", "note");
    Write("dev/texts/Secret.txt", "secret");
    // Counted are All.yaml, Note.txt and Secret.txt. The underscored _Base.yaml makes nothing of
    // its own, which is why a change to it counts 1 below, for All.yaml.
    EXPECT_EQ(PackAndMount(), 3);
    EXPECT_EQ(PackAndMount(), 0);
    // What lies under dev is packed, but an ordinary load does not find it.
    EXPECT_FALSE(Resources::Load<TextAsset>("Secret"));

    Write("settings/_Base.yaml", "{type: PackedSettings, Power: 22}");
    std::filesystem::remove(Content() / "texts/Note.txt");
    EXPECT_EQ(PackAndMount(), 1);
    EXPECT_EQ(Resources::Load<PackedSettings>("Skills/Weak")->Power, 22);
    EXPECT_EQ(Resources::Load<PackedSettings>("Skills/Strong")->Power, 9);
    EXPECT_FALSE(std::filesystem::exists(Output() / "shipped/resources/Note.pack"));
    // A component that no content names is listed, unless code adds it itself.
    const std::vector<std::string> unused = Pack().unusedComponents;
    EXPECT_THAT(unused, testing::Contains(HasSubstr("PackedSign")));
    EXPECT_THAT(unused, testing::Not(testing::Contains(HasSubstr("PackedStamp"))));
}

TEST_F(PackerTest, TwoPacksAtOnceDoTheWorkOnce) {
    Write("texts/Note.txt", "note");
    std::atomic<int> redone = 0;
    {
        // The jthread joins as the inner block closes, so both counts are in before the check.
        // Either run may do the work, and the other has to find it done: 1 + 0 or 0 + 1.
        const std::jthread other([&] { redone += Pack().redoneCount; });
        redone += Pack().redoneCount;
    }
    EXPECT_EQ(redone, 1);
}

TEST_F(PackerTest, RefusesWhatNoOtherFileProvides) {
    Write("tables/Heroes.testrows", "7");
    Write("bundles/texts/Far.txt", "far");
    Write("templates/Plain.yaml", "Plain: {}");
    // Each case adds one file to the three above, and ElementsAre admits exactly one refusal for
    // it. Plain serves as a template of the wrong type, as one without a PackedSign and as a name
    // already taken, while Far is a download that a shipped template may not use.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"templates/A.yaml", "A:\n  PackedSign: {Text: Gone}", "templates/A.yaml:2: unknown asset"},
        {"templates/A.yaml", "A: {PackedSign: {Text: Plain}}", "there is no Engine::TextAsset 'Plain'"},
        {"templates/A.yaml", "A: {PackedSign: {Next: Gone}}", "the reference 'Gone' leads nowhere"},
        {"templates/A.yaml", "A: {PackedSign: {Next: Plain}}", "has no PackedSign"},
        {"templates/A.yaml", "A: {PackedSign: {Text: Far}}", "which is not shipped"},
        {"templates/A.yaml", "A: {use: A}", "uses itself"},
        {"templates/A.yaml", "A: {children: {B: A}}", "does a template contain itself"},
        {"settings/A.yaml", "type: PackedSettings\nHero: 8", "settings/A.yaml:2: Heroes has no row 8"},
        {"dev/templates/Plain.yaml", "Plain: {}", "is also made by"},
        {"templates/A.xyz", "", "no step packs"},
    };
    for (const auto& [file, text, reason] : cases) {
        Write(file, text);
        EXPECT_THAT(Pack().refusals, ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(Pack().refusals, ElementsAre(HasSubstr(reason))) << "a refusal must not be forgotten";
        std::filesystem::remove(Content() / file);
    }
    Write("settings/A.yaml", "{type: PackedSettings, Hero: 7}");
    PackAndMount();
}

TEST_F(PackerTest, AStepThatFailsWithoutAReasonIsRefusedByName) {
    for (const char* fault : {"silent", "foreign"}) {
        Write("texts/Broken.testfault", fault);
        EXPECT_THAT(Pack().refusals, ElementsAre(AllOf(HasSubstr("texts/Broken.testfault: "), HasSubstr("failed"))))
            << fault;
    }
}

TEST_F(PackerTest, BundlesUseEachOtherAndShippedAssets) {
    Write("texts/Near.txt", "near");
    Write("bundles/texts/Story/Far.txt", "far");
    Write("bundles/templates/Map/Sign.yaml", "Sign: {PackedSign: {Text: Story/Far}, PackedSign#2: {Text: Near}}");
    Write("bundles/settings/Map/Info.yaml", "{type: PackedSettings, Sign: Map/Sign}");
    PackAndMount();
    // Info lists Far although it uses it only through Sign, so dependencies are followed through
    // to the end. Near is shipped and is therefore missing from the list.
    EXPECT_THAT(Served("lists/map.json"), HasSubstr(R"("bundleName":"Info","assetNames":["Assets/AssetBundles/Map/)"
                                                    R"(Info.asset"],"dependsBundleNames":["Sign","Far"])"));

    AssetBundle far = Bundle("Far"), sign = Bundle("Sign"), info = Bundle("Info");
    auto request = info.LoadAssetAsync("Assets/AssetBundles/Map/Info.asset", PackedSettings::StaticType());
    ASSERT_TRUE(request->isDone);
    const Ref<PackedSign> loaded = AssetAs<PackedSettings>(request->asset)->Sign;
    EXPECT_EQ(loaded->Text->Text(), "far");
    EXPECT_EQ(loaded->Owner().GetComponents<PackedSign>().at(1)->Text, Resources::Load<TextAsset>("Near"));

    // An asset outlives its own bundle for as long as something loaded refers to it: the sign
    // stays here and goes when Info's settings go.
    sign.Unload();
    EXPECT_TRUE(loaded) << "the settings still refer to it";
    info.Unload();
    request = info.LoadAssetAsync("Assets/AssetBundles/Map/Info.asset", PackedSettings::StaticType());
    EXPECT_TRUE(request->isDone && !request->asset);
    EXPECT_FALSE(loaded);

    const std::string manifest = Served("manifest.json"), map = Served("lists/map.json");
    Write("bundles/texts/Story/Far.txt", "further");
    PackAndMount();
    // The manifest changes with a bundle's content, while Map's list stays as it was, since the
    // names and dependencies in it are the same.
    EXPECT_NE(Served("manifest.json"), manifest);
    EXPECT_EQ(Served("lists/map.json"), map);
}

TEST_F(PackerTest, AMirrorShipsDownloadsAgainWithWhatTheyUse) {
    Write("texts/Near.txt", "near");
    Write("bundles/texts/Story/Far.txt", "far");
    Write("bundles/texts/Story/Other.txt", "other");
    Write("bundles/templates/Map/Sign.yaml", "Sign: {PackedSign: {Text: Story/Far}, PackedSign#2: {Text: Near}}");
    // Ships Map/Sign once more as Intro/Map/Sign. What it uses comes along under the same prefix,
    // here Story/Far. Near is shipped already and is used where it is, and Other is not used by
    // the sign and stays behind.
    Write("_mirrors.yaml", "{Intro: [Map/Sign], Extra: [Near]}");
    PackAndMount();

    const Ref<PackedSign> copy = Resources::Load<PackedSign>("Intro/Map/Sign");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Text, Resources::Load<TextAsset>("Intro/Story/Far")) << "the copy uses the copy of what it uses";
    EXPECT_EQ(copy->Text->Text(), "far");
    EXPECT_EQ(copy->Owner().GetComponents<PackedSign>().at(1)->Text, Resources::Load<TextAsset>("Near"));
    EXPECT_EQ(Resources::Load<TextAsset>("Extra/Near")->Text(), "near") << "a shipped asset may be named too";
    EXPECT_FALSE(Resources::Load<TextAsset>("Intro/Near"));
    EXPECT_FALSE(Resources::Load<TextAsset>("Intro/Story/Other"));
    EXPECT_FALSE(Resources::Load<TextAsset>("Story/Far")) << "the download itself stays a download";
    EXPECT_EQ(Bundle("Far").LoadAsset<TextAsset>("Assets/AssetBundles/Story/Far.bytes")->Text(), "far");

    EXPECT_EQ(PackAndMount(), 0);
    Write("bundles/texts/Story/Far.txt", "further");
    EXPECT_EQ(PackAndMount(), 2) << "the download and its copy";
    EXPECT_EQ(Resources::Load<TextAsset>("Intro/Story/Far")->Text(), "further");

    Write("_mirrors.yaml", "Intro: [Map/Gone]");
    EXPECT_THAT(Pack().refusals, ElementsAre(HasSubstr("_mirrors.yaml:1: no asset is named 'Map/Gone'")));
}

TEST_F(PackerTest, AMirrorsCopyNeverTakesThePathOfAnAssetThatIsMade) {
    // The copy would be shipped, and a shipped asset is found before a download of the same path.
    Write("bundles/texts/Story/Far.txt", "far");
    Write("bundles/templates/Map/Sign.yaml", "Sign: {PackedSign: {Text: Story/Far}}");
    Write("bundles/texts/Intro/Story/Far.txt", "the download's own");
    Write("_mirrors.yaml", "Intro: [Map/Sign]");
    EXPECT_THAT(Pack().refusals,
                ElementsAre(HasSubstr("the copy of 'Story/Far' would stand in for 'Intro/Story/Far' of "
                                      "bundles/texts/Intro/Story/Far.txt")));

    std::filesystem::remove(Content() / "bundles/texts/Intro/Story/Far.txt");
    // Here the path is taken by an asset of another type, a text where the copy is a template, and
    // that too is refused.
    Write("texts/Intro/Map/Sign.txt", "a shipped text of that path");
    EXPECT_THAT(Pack().refusals, testing::Contains(HasSubstr("would stand in for 'Intro/Map/Sign'")));
}

TEST_F(PackerTest, AGuidesTargetMustBeANodeOfSomeScreenOrTemplate) {
    Write("scenes/Town/Street.yaml", "Gate: {children: {Mat: {}, Board: {}}}");
    Write("templates/Ui/Post.yaml", "Post: {children: {Sign: {}}}");
    // Writes over the same file each time, so a run sees one guide only, the one with the path in
    // question.
    const auto guide = [this](const std::string& path) {
        Write("bundles/settings/Tutorial/Guide/TutorialGuide001.yaml",
              "{type: TutorialGuideScript, Datas: [{Type: Tap, ButtonInfo: {Path: " + path + "}}]}");
        return Pack().refusals;
    };
    // A path may be whole, Gate/Mat, or begin further down, Mat. A part ending in (Clone) stands
    // for a template's instance: what follows it is sought in the template Post, and what comes
    // before it in the scene.
    for (const std::string path : {"Gate/Mat", "Mat", "Post(Clone)/Sign", "Gate/Board/Post(Clone)/Sign"}) {
        EXPECT_THAT(guide(path), IsEmpty()) << path;
    }
    EXPECT_THAT(guide("Gate/Nowhere"), ElementsAre(HasSubstr("'Gate/Nowhere' leads to no node")));
    EXPECT_THAT(guide("Nowhere/Post(Clone)/Sign"), ElementsAre(HasSubstr("leads to no node")));
    EXPECT_THAT(guide("Gate/Mat/Post(Clone)/Nowhere"), ElementsAre(HasSubstr("leads to no node")));
}

TEST_F(PackerTest, DamagedBundlesAreNeverTrusted) {
    Write("bundles/templates/Sign.yaml", "Sign: {PackedSign: {Label: abc, Next: .}, children: {A: {}}}");
    PackAndMount();
    const std::string bytes = Served("bundles/Sign");
    EXPECT_TRUE(Archive::Open(Output() / "server/bundles/Sign", Archive::Crc(bytes)));
    EXPECT_FALSE(Archive::Open(Output() / "server/bundles/Sign", Archive::Crc(bytes) + 1));
    // The well-known check value of CRC-32, which ties Crc to that very variant.
    EXPECT_EQ(Archive::Crc("123456789"), 0xCBF43926);

    // The opened archive is a temporary that ends with this statement, so the bytes are copied
    // into a string of their own.
    const std::string nodes(Archive::FromBytes(bytes)->Entries().at(0).bytes);
    // Cuts the data at every length short of the full nodes, from empty up. The archive must come
    // back as nothing, and the reader must throw PackedDataError, not run past the end or give
    // half a template.
    for (size_t length = 0; length < nodes.size(); ++length) {
        EXPECT_FALSE(Archive::FromBytes(bytes.substr(0, length)));
        Template damaged;
        EXPECT_THROW(ContentReader(std::string_view(nodes).substr(0, length)).ReadNodes(damaged), PackedDataError);
    }
}

} // namespace
