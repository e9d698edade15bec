/*
 * Builds the bundles that BundlePlan lays out and writes them, with the manifest, catalog, keys,
 * settings, language tables and loose files, to the application and server folders. The members
 * load the description, plan and draft manifest during construction; Run then fills in the
 * manifest and catalog as it writes. Ship writes to the application's assets and notes the name,
 * Serve writes to the server's folder, and both go through Publish, which leaves unchanged files
 * alone.
 */
#include "tools/pack/Packer.h"

#include "content/package/format/BuildinCatalog.h"
#include "content/package/format/ManifestCodec.h"
#include "content/package/format/PackageFiles.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Gzip.h"
#include "engine/crypto/Scramble.h"
#include "engine/reflect/Json.h"
#include "engine/zip/ZipArchive.h"
#include "tools/pack/Blame.h"
#include "tools/pack/BuildKeys.h"
#include "tools/pack/BundlePlan.h"
#include "tools/pack/ContentFiles.h"

namespace vandrel::pack {
namespace {

class Packer {
public:
    explicit Packer(const PackOptions& options) : options(options) {}

    void Run()
    {
        // Must come first: the manifest needs the hashes and sizes of the finished bundles, and
        // the version may be derived from that manifest. The later steps need the version in file
        // names and contents.
        WriteBundles();
        NameThePackage();
        WriteManifestAndCatalog();
        WriteResources();
        WriteConfig();
        WriteLanguageTables();
        CopyLooseFiles();
        // Last, so that no client hears of a version whose files are not all there.
        WriteVersionFiles();
        // Needs the complete list of shipped names, so it has to follow the last call of Ship. Run
        // earlier, it would remove bundles that are still wanted.
        RemoveStaleBundles();
        options.report(fmt::format("Packed {} {}: {} assets in {} bundles, {} of them built in", manifest.PackageName,
                                   manifest.PackageVersion, manifest.AssetList.size(), manifest.BundleList.size(),
                                   catalog.Files.size()));
    }

private:
    std::string BuildBundle(const std::string& name, const BundlePlan::Bundle& planned) const
    {
        std::map<std::string, std::string> entries;
        for (const auto& [entry, file] : planned.entries)
            entries[entry] = Blame(file, [&] { return ReadContent(file); });
        // With its name inside, no bundle has the hash of another.
        std::string bytes = Blame(name, [&] { return ZipArchive::Build(entries, name); });
        // Scrambling comes before the caller takes hash and size, so the manifest describes the
        // bytes as they are delivered, not the plain archive.
        if (planned.delivery.encrypted)
            Scramble(bytes, keys.BundleKey());
        return bytes;
    }

    void WriteBundles()
    {
        int count = 0;
        // Taken by reference, since the hash and size are written back into the manifest itself.
        for (PackageBundle& bundle : manifest.BundleList) {
            // The manifest was drafted from this same plan, so each of its bundle names is
            // expected there; at() throws for one that is not.
            const BundlePlan::Bundle& planned = plan.Bundles().at(bundle.BundleName);
            const std::string bytes = BuildBundle(bundle.BundleName, planned);
            bundle.FileHash = Md5Hex(bytes);
            bundle.FileSize = std::ssize(bytes);

            // The server has built-in bundles too: an older application does not ship them.
            const BuildinCatalog::File file{bundle.FileHash, bundle.BundleName};
            Serve(file.FileName(), bytes);
            if (planned.delivery.builtIn) {
                Ship(file.FileName(), bytes);
                // The catalog lists just the bundles that ship with the application, which is also
                // where the final report gets its built-in count.
                catalog.Files.push_back(file);
            }
            options.report(fmt::format("[{}/{}] {} ({} bytes)", ++count, manifest.BundleList.size(), bundle.BundleName,
                                       bytes.size()));
        }
    }

    void NameThePackage()
    {
        // Set before the hash is taken, so pipeline, package name and note count towards the
        // content number: a new note alone gives a new number. The version is set only afterwards,
        // as it may contain that number.
        manifest.BuildPipeline = "vandrel-pack";
        manifest.PackageName = catalog.PackageName = description.package;
        manifest.PackageNote = description.note;

        // Seven hexadecimal digits always fit a version code.
        const std::string contentNumber =
            std::to_string(std::stoi(Md5Hex(ManifestCodec::Write(manifest)).substr(0, 7), nullptr, 16));
        // "1.2.{content}" with the digits 00000ff becomes "1.2.255"; a version without the mark
        // stays as written. The largest number, from fffffff, is 268435455 and fits the int that
        // stoi returns. A version in the options wins over the description's.
        const std::string version =
            ReplaceAll(options.version.empty() ? description.version : options.version, "{content}", contentNumber);
        // The version becomes part of the manifest's file name and is the whole text of the
        // version files, so it must suit both.
        if (!IsPlainFileName(version) || Trim(version) != version)
            throw Error("{}: \"{}\" cannot be a package version", descriptionFile.string(), version);
        manifest.PackageVersion = catalog.PackageVersion = version;
    }

    void WriteManifestAndCatalog()
    {
        const std::string name =
            ManifestFileName(description.manifestPrefix, description.package, manifest.PackageVersion);
        const std::string bytes = ManifestCodec::WriteBundle(manifest);
        // Has to look before Serve replaces the old file. This only warns, and the new manifest is
        // written all the same.
        if (IsFile(served / name) && ReadFile(served / name) != bytes)
            options.report(fmt::format(
                "Warning: version {} was packed before with other content; clients that have seen it keep the old one",
                manifest.PackageVersion));
        Serve(name, bytes);
        Ship(name, bytes);
        Ship(BuildinCatalog::kFileName, catalog.WriteBundle());
    }

    void WriteResources() const
    {
        for (const auto& [name, bytes] : keys.Resources(description, manifest.PackageVersion))
            Publish(resources / name, bytes);

        const fs::path packageSettings = resources / "CaskelSettings.json";
        // Without a prefix, settings left by an earlier run would still name the old one. Removing
        // a file that does not exist is no error.
        if (description.manifestPrefix.empty())
            fs::remove(packageSettings);
        else
            Publish(packageSettings, ToJsonText(std::map<std::string, std::string>{
                                         {"PackageManifestPrefix", description.manifestPrefix}}));
    }

    void WriteConfig()
    {
        // The file is optional; without it this step writes nothing.
        if (const fs::path file = options.content / "config.json"; IsFile(file))
            Ship("config/config.json",
                 Blame(file, [&] { return keys.EncryptConfig(ReadFile(file), description.encryptConfig); }));
    }

    void WriteLanguageTables() const
    {
        for (const std::string& name : FilesBelow(options.content / "Language")) {
            const fs::path file = options.content / "Language" / name;
            // Reading the table into a map and writing it out again rejects anything but texts by
            // name, and makes the bytes independent of the source's spacing and member order.
            const auto table =
                Blame(file, [&] { return FromJsonText<std::map<std::string, std::string>>(ReadFile(file)); });
            const std::string bytes = Gzip(ToJsonText(table));
            // "en/menu.json" goes to "Language/en/menu.bytes", under the same path in the
            // resources and on the server.
            const fs::path output = fs::path("Language") / fs::path(name).replace_extension(".bytes");
            Publish(resources / output, bytes);
            Serve(output, bytes);
        }
    }

    void CopyLooseFiles()
    {
        // "Packaged" goes to the application alone and "Served" to the server alone; drawings in
        // either are rasterised on the way.
        for (const auto& [name, file] : ContentBelow(options.content / "Packaged"))
            Ship(name, Blame(file, [&] { return ReadContent(file); }));
        for (const auto& [name, file] : ContentBelow(options.content / "Served"))
            Serve(name, Blame(file, [&] { return ReadContent(file); }));
    }

    void WriteVersionFiles()
    {
        for (const std::string& name :
             {std::string("VERSION"), VersionFileName(description.manifestPrefix, description.package)}) {
            Ship(name, manifest.PackageVersion);
            Serve(name, manifest.PackageVersion);
        }
    }

    // The server keeps its old files, for clients that are still on an older version.
    void RemoveStaleBundles() const
    {
        for (const std::string& name : FilesBelow(packaged)) {
            // Both sides use "/"-separated names relative to the assets folder, so they compare
            // directly. Files with another extension stay, even when this run did not write them.
            if (name.ends_with(kBundleExtension) && !shipped.contains(name))
                fs::remove(packaged / name);
        }
    }

    void Ship(const std::string& name, std::string_view bytes)
    {
        Publish(packaged / name, bytes);
        // Noted even when Publish found the file unchanged; otherwise RemoveStaleBundles would
        // delete a bundle that is still current.
        shipped.insert(name);
    }

    void Serve(const fs::path& name, std::string_view bytes) const { Publish(served / name, bytes); }

    // Only a reference, so the options must outlive the Packer.
    const PackOptions& options;
    const fs::path packaged = options.app / "assets";
    const fs::path resources = options.app / "resources";
    const fs::path served = options.cdn / "Android";
    // Members are initialised in the order they are declared, and each of these builds on earlier
    // ones: the file gives the description, the description the plan, and the plan the draft
    // manifest. Moving one above what it reads would use an object that does not exist yet.
    const fs::path descriptionFile = options.description.empty() ? options.content / "pack.json" : options.description;
    const PackDescription description = PackDescription::Load(descriptionFile);
    const BuildKeys keys{options.settings};
    const BundlePlan plan{options.content, description};

    PackageManifest manifest = plan.DraftManifest();
    BuildinCatalog catalog;
    std::set<std::string> shipped;
};

} // namespace

void Pack(const PackOptions& options)
{
    Packer(options).Run();
}

} // namespace vandrel::pack
