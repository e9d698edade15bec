/*
 * Places sprites and meshes before the fixture's camera and compares the pixels drawn with what
 * the camera reports or is set to do. The fixture maps a world unit to a pixel, so areas in the
 * world can be read as pixel positions. Visibility is followed through a listener, frame by frame.
 */
#include "RenderTest.h"
#include "engine/render/MeshRenderer.h"

namespace vandrel::test {
namespace {

using CameraTest = RenderTest;

class Watcher : public Component, public VisibilityListener {
public:
    void OnBecameVisible() override { heard += '+'; }
    void OnBecameInvisible() override { heard += '-'; }

    std::string heard;
};

TEST_F(CameraTest, ConversionsAgreeWithWhatIsDrawnInBothProjections)
{
    // A screen that is not square, with a camera turned on all three axes, exposes a mistake in
    // the aspect ratio or the rotation.
    Screen::Resize(200, 100);
    const auto marker = AddSprite({60, 40, 12, 12}, kRed);
    const Vector3 centre = marker->WorldBounds().center;
    camera->GetTransform()->SetEulerAngles({15, -10, 20});

    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vector3 point = camera->WorldToScreenPoint(centre);
        EXPECT_THAT(PixelAt(ToInt(point.x), ToInt(point.y)), IsColor(kRed));
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(point), centre), 0.01f);
        const Camera::Ray ray = camera->ScreenPointToRay(point);
        // For a direction of length one, this cross product's length is the centre's distance from
        // the ray, wherever on the ray the origin lies.
        EXPECT_LT(glm::length(glm::cross(centre - ray.origin, ray.direction)), 0.01f);
    }
}

TEST_F(CameraTest, ADeeperCameraDrawsItsOwnLayersOverTheOthers)
{
    AddSprite(kScreen, kRed)->sortingOrder = 9;
    AddSprite({0, 0, 50, 100}, kGreen)->GetSceneObject()->SetLayer(5);
    const Ref<Camera> other = AddCamera();
    other->cullingMask = 1 << 5;
    other->clear = Camera::Clear::DepthOnly;
    // Drawn last, the other camera puts green over red in spite of red's order of 9, and clearing
    // depth alone keeps red at x 75. At depth -1 it goes first and is covered.
    other->depth = 1;
    EXPECT_THAT(PixelAt(25, 50), IsColor(kGreen));
    EXPECT_THAT(PixelAt(75, 50), IsColor(kRed));
    other->depth = -1;
    EXPECT_THAT(PixelAt(25, 50), IsColor(kRed));
}

TEST_F(CameraTest, DrawsIntoItsTargetTextureAlsoWithoutAWindow)
{
    AddSprite({0, 0, 100, 50}, kRed);
    camera->backgroundColor = kBlue;
    camera->targetTexture = MakeRef<RenderTexture>(10, 10);
    RunFrames();
    // Ten world units share a pixel here, so row 2 shows y 25, inside the sprite, and row 7 shows
    // y 75, the background.
    EXPECT_EQ(camera->targetTexture->GetPixel(5, 2), kRed);
    EXPECT_EQ(camera->targetTexture->GetPixel(5, 7), kBlue);
    EXPECT_THAT(PixelAt(50, 25), IsColor(Color::Black()));
}

TEST_F(CameraTest, SolidMeshesHideWhatIsBehindThemAndFillTheDepthTexture)
{
    const auto wall = Build(R"({"position": [25, 50, 0], "scale": [50, 100, 1],
        "MeshFilter": {"sharedMesh": "@Meshes/Quad.mesh"},
        "MeshRenderer": {"sharedMaterial": {"shaderName": "Unlit/Opaque"}}})");
    const auto filter = wall->GetComponent<MeshFilter>();
    const Ref<Mesh> shared = filter->sharedMesh;
    // The renderer gets a mesh of its own to paint, so the shared quad must still be white below.
    filter->OwnMesh()->Paint(kGreen);
    AddSprite(kScreen, kRed)->GetTransform()->SetPosition({0, 0, 5});
    camera->rendersDepthTexture = true;
    camera->farClipPlane = 200;

    EXPECT_THAT(PixelAt(25, 50), IsColor(kGreen));
    EXPECT_THAT(PixelAt(75, 50), IsColor(kRed));
    // The wall is 100 units from the camera and the far plane 200, which gives 0.5. The sprite
    // leaves no depth, so beside the wall the value stays 1.
    EXPECT_NEAR(camera->DepthTexture()->GetPixel(25, 50).r, 0.5f, 0.01f);
    EXPECT_EQ(camera->DepthTexture()->GetPixel(75, 50).r, 1);
    EXPECT_THAT(shared->GetGeometry().vertices[0].color, IsColor(Color::White()));
    EXPECT_THAT([&] { shared->SetTriangles({0, 1, 4}); }, FailsWith("out of range"));
}

TEST_F(CameraTest, ComponentsHearWhenTheirRendererEntersAndLeavesTheView)
{
    const auto sprite = AddSprite({-30, 0, 10, 10}, kRed);
    const auto watcher = sprite->GetSceneObject()->AddComponent<Watcher>();
    // The sprite is 10 wide: at -5 it is still partly in view, at 101 wholly outside. Each dot
    // ends a frame, and disabling the sprite is heard without another one.
    for (const float x : {-30, -5, 50, 101, 50}) {
        sprite->GetTransform()->SetPosition({x, 0, 0});
        RunFrames();
        watcher->heard += '.';
    }
    sprite->SetEnabled(false);
    EXPECT_EQ(watcher->heard, ".+..-.+.-");
}

} // namespace
} // namespace vandrel::test
