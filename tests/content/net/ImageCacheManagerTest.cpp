#include "content/net/ImageCacheManager.h"

#include "engine/base/FrameLoop.h"
#include "engine/crypto/Digest.h"
#include "engine/net/Url.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class ImageCacheManagerTest : public EngineTest {
protected:
    static std::string Png(int width) { return MakeRef<Texture>(width, 1)->EncodePng(); }

    void Ask(const std::string& address)
    {
        cache->LoadImage(address, [this](Ref<Texture> texture) { textures.push_back(texture); });
    }

    // 0 for no texture.
    int WidthAt(const std::string& address)
    {
        textures.clear();
        Ask(address);
        EXPECT_TRUE(RunUntil([&] { return !textures.empty(); }));
        return textures.at(0) ? textures[0]->Width() : 0;
    }

    HttpServer server;
    const std::string url = server.Url("/bg.jpg");
    const std::string picture = folder / "data/ImageCache" / (Md5Hex(url) + ".png"), hash = picture + ".hash";
    const Ref<ImageCacheManager> cache = ImageCacheManager::Instance();
    std::vector<Ref<Texture>> textures;
};

TEST_F(ImageCacheManagerTest, OneDownloadServesAllWhoWaitAndAllWhoComeLater)
{
    server.Reply("/bg.jpg", {Png(3)});
    cache->LoadImage(url, [](auto) { throw Error("broken caller"); });
    Ask(url);
    Ask(url);
    ASSERT_TRUE(RunUntil([&] { return textures.size() == 2; }));
    EXPECT_EQ(textures[0], textures[1]);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken caller"));
    EXPECT_EQ(ReadFile(picture), Png(3));
    EXPECT_EQ(ReadFile(hash), Md5Hex(Png(3)));

    EXPECT_EQ(WidthAt(url), 3);
    EXPECT_EQ(server.Count("/bg.jpg"), 1);

    WriteFile(folder / "data/ImageCache/sub/other", "not counted");
    EXPECT_EQ(cache->GetCacheSize(), std::ssize(Png(3)) + 32);
    cache->ClearAllCache();
    EXPECT_FALSE(cache->IsImageCached(url));
}

TEST_F(ImageCacheManagerTest, AFailedRefreshLeavesNoFiles)
{
    const std::pair<HttpReply, const char*> cases[] = {{{"", 500}, "图片下载失败: "}, {{"text"}, "加载下载图片失败: "}};
    for (const auto& [reply, error] : cases) {
        WriteFile(picture, Png(3));
        WriteFile(hash, "");
        server.Reply("/bg.jpg", reply);
        EXPECT_EQ(WidthAt(url), 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(error + url)));
        EXPECT_EQ(cache->GetCacheSize(), 0);
    }
}

TEST_F(ImageCacheManagerTest, ALocalPictureIsTakenAgainWhenItChanges)
{
    const std::string local = FileUrl(folder / "local.png");
    for (const int width : {3, 5}) {
        WriteFile(folder / "local.png", Png(width));
        EXPECT_FALSE(cache->IsImageCached(local));
        EXPECT_EQ(WidthAt(local), width);
        EXPECT_TRUE(cache->IsImageCached(local));
    }
}

TEST_F(ImageCacheManagerTest, ASecondInstanceGoesAndADestroyedOneCallsNobody)
{
    const auto second = SceneObject::New()->AddComponent<ImageCacheManager>();
    RunFrames();
    EXPECT_FALSE(second);

    Ask(url);
    DestroyNow(cache);
    RunFrames(5);
    EXPECT_TRUE(textures.empty());
    EXPECT_FALSE(FrameLoop::IsWaitingForOutside());
}

} // namespace
} // namespace vandrel::test
