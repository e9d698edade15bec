// The fixture for whatever loads content: a script host, and a ResourcesMgr over content that the test has packed.
//
//     content.AddAsset("UI/icon.png", picture);
//     StartLoader();
//     ResourcesMgr::Instance->LoadSpriteAsync(image, "Assets/ArtResources/UI/icon.png", 0, callback);
#pragma once

#include "content/loader/ResourcesMgr.h"
#include "support/HttpServer.h"
#include "support/PackedContent.h"
#include "support/ScriptTest.h"

namespace vandrel::test {

class LoaderTest : public ScriptTest {
protected:
    // Each folder below Assets/ArtResources is a built-in bundle.
    static constexpr std::string_view kAllBuiltIn =
        R"({"version": "1.0.1", "bundles": [{"folder": "", "split": "folder", "builtIn": true}]})";

    // Packs `content` by this pack.json, installs it, serves it, and runs frames until the package is ready.
    void StartLoader(std::string_view description = kAllBuiltIn);

    // The same for the build's own packed sample.
    void StartLoaderOnSample();

    // The first half of StartLoader, for tests of the set-up itself.
    void Install(std::string_view description = kAllBuiltIn);

    PackedContent content;
    HttpServer server;

private:
    void Serve(const fs::path& cdn);
    void SetUpPackage();
};

} // namespace vandrel::test
