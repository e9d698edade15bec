/*
 * Maps the JSON of a pack description onto PackDescription and its rules. Load registers the
 * member names with the reflection before its first parse, and Blame ties a fault in the text to
 * the file.
 */
#include "tools/pack/PackDescription.h"

#include "engine/reflect/Json.h"
#include "engine/reflect/TypeBuilder.h"
#include "tools/pack/Blame.h"

#include <mutex>

namespace vandrel::pack {
namespace {

// Registered anew for each rule type, through pointers into Rule, so that bundles and scripts take
// the same delivery members beside their own. The builder is returned for the caller to go on
// with.
template <class Rule>
TypeBuilder<Rule> DescribeDelivery()
{
    TypeBuilder<Rule> type;
    type.ForFiles().Field("tags", &Rule::tags).Field("encrypted", &Rule::encrypted).Field("builtIn", &Rule::builtIn);
    return type;
}

void DescribeTypes()
{
    using Split = BundleRule::Split;
    DescribeDelivery<BundleRule>()
        .Field("folder", &BundleRule::folder)
        .Field("name", &BundleRule::name)
        .Field("split", &BundleRule::split)
        .Enum<Split>({{"none", Split::none}, {"folder", Split::folder}, {"file", Split::file}});
    DescribeDelivery<ScriptRule>().Field("version", &ScriptRule::version);

    using Encryption = PackDescription::ConfigEncryption;
    TypeBuilder<PackDescription>()
        .ForFiles()
        .Field("package", &PackDescription::package)
        .Field("version", &PackDescription::version)
        .Field("note", &PackDescription::note)
        .Field("manifestPrefix", &PackDescription::manifestPrefix)
        .Field("encryptConfig", &PackDescription::encryptConfig)
        .Field("bundles", &PackDescription::bundles)
        .Field("scripts", &PackDescription::scripts)
        .Enum<Encryption>(
            {{"none", Encryption::none}, {"addresses", Encryption::addresses}, {"whole", Encryption::whole}});
}

} // namespace

PackDescription PackDescription::Load(const fs::path& file)
{
    static std::once_flag described;
    // Parsing needs the types described first. Threads that call Load together wait here until the
    // one description is done.
    std::call_once(described, DescribeTypes);
    const std::string text = ReadFile(file);
    // Unknown members are not ignored, so a misspelt "encrypted" cannot quietly leave a bundle at
    // the default of false.
    return Blame(file, [&] { return FromJsonText<PackDescription>(text, {.ignoresUnknownMembers = false}); });
}

} // namespace vandrel::pack
