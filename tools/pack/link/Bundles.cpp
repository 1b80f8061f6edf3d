/*
 * Turns asset groups into what a client downloads: an archive for each group, JSON lists of those
 * archives and one manifest of the lists. Names are settled for all groups first, because a
 * bundle's entry also names the bundles it needs. Versions are then built from the bottom up:
 * archive hashes go into a list, the list's version into the manifest, so a changed archive shows
 * at each level above it.
 */
#include "pack/link/Bundles.h"

#include "engine/assets/AssetBundle.h"

#include <nlohmann/json.hpp>

namespace Pack {
namespace {

using Json = nlohmann::ordered_json;
using BundleNames = std::map<std::string, std::string>;

/// The list of the assets that lie in no folder. It is always there, since a client needs at least one.
constexpr const char* MainList = "main";
constexpr const char* ListFolder = "assetbundles";
constexpr const char* Target = "Android";
constexpr size_t VersionLength = 12;

// The JSON type keeps insertion order, so reordering fields or entries changes the version as much
// as new content does.
std::string VersionOf(const Json& contents) {
    return HashOf(contents.dump()).substr(0, VersionLength);
}

std::string StemOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string ListOf(const std::string& path) {
    // "Items/Gem/Gem1002" belongs to the list "items", and "Gem1002", without a folder, to "main".
    std::string identity = path.find('/') == path.npos ? MainList : path.substr(0, path.find('/'));
    // Taking the letter as unsigned matters: std::tolower is undefined for the negative values a
    // plain char can have.
    std::ranges::transform(identity, identity.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return identity;
}

/// The game unloads a bundle by its asset's file name. Where several share one, none may have it.
BundleNames NameBundles(const AssetGroups& groups) {
    // Namesakes must be fully counted before the first name is given. With "A/Gem" and "B/Gem"
    // both get "Gem." and twelve digits of their path's hash, so neither name depends on the
    // order.
    std::map<std::string, int> namesakes;
    for (const auto& [path, group] : groups) {
        ++namesakes[StemOf(path)];
    }
    BundleNames names;
    for (const auto& [path, group] : groups) {
        const std::string stem = StemOf(path);
        names[path] = namesakes[stem] == 1 ? stem : stem + "." + HashOf(path).substr(0, VersionLength);
    }
    return names;
}

/// At every depth, because a client does not look at the dependencies of a bundle that it holds already.
void CollectNeeds(const AssetGroups& groups, const std::string& path, std::set<std::string>& needs) {
    for (const std::string& needed : groups.at(path).needs) {
        // Going on only from newly inserted names ends the recursion when bundles need each other
        // in a circle. A needed path must have a group, or `at` throws.
        if (needs.insert(needed).second) {
            CollectNeeds(groups, needed, needs);
        }
    }
}

Json WriteBundle(const AssetGroups& groups, const BundleNames& names, const std::string& path, Output& output) {
    const AssetGroup& group = groups.at(path);
    std::set<std::string> assetNames;
    for (const EmittedAsset* asset : group.assets) {
        assetNames.insert(fmt::format("{}{}{}", Engine::AssetBundle::NamePrefix, asset->path, asset->extension));
    }
    std::set<std::string> needs;
    CollectNeeds(groups, path, needs);
    // A circle leads back to the bundle itself, which must not be listed as its own dependency.
    needs.erase(path);
    Json dependencies = Json::array();
    for (const std::string& needed : needs) {
        dependencies.push_back(names.at(needed));
    }
    // The archive is written first because the entry below quotes its checksum, hash and size.
    const WrittenFile& file = output.WriteArchive("server/bundles/" + names.at(path), group.assets);
    return {{"bundleName", names.at(path)},
            {"assetNames", assetNames},
            {"dependsBundleNames", dependencies},
            {"crc", file.crc},
            {"hash", file.signature},
            {"size", file.size}};
}

} // namespace

void WriteBundles(const AssetGroups& groups, Output& output) {
    const BundleNames names = NameBundles(groups);
    std::map<std::string, Json> lists = {{MainList, Json::array()}};
    for (const auto& [path, group] : groups) {
        lists[ListOf(path)].push_back(WriteBundle(groups, names, path, output));
    }
    Json infos = Json::array();
    for (auto& [identity, bundles] : lists) {
        // Worked out before `bundles` is moved into the list.
        const std::string version = VersionOf(bundles);
        const Json list = {
            {"identity", identity}, {"target", Target}, {"version", version}, {"assetBundles", std::move(bundles)}};
        output.Write("server/lists/" + identity + ".json", list.dump());
        infos.push_back({{"listIdentity", identity}, {"listDownloadUrl", ListFolder}, {"listVersion", version}});
    }
    // The times are fixed at zero, so unchanged content gives the same manifest byte for byte.
    const Json manifest = {
        {"resourceVersion", VersionOf(infos)}, {"resourceInfos", infos}, {"createdAt", 0}, {"publishedAt", 0}};
    output.Write("server/manifest.json", manifest.dump());
}

} // namespace Pack
