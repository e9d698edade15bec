/*
 * Answers a request for an image by painting one, saving it as a PNG and posting its path to the
 * receiver. Show decides between the two messages: a preset failure or a caught exception gives
 * OnFailure, a saved file OnComplete.
 */
#include "standins/device/ImagePicker.h"

#include "engine/gpu/Picture.h"
#include "engine/java/Java.h"
#include "engine/platform/Application.h"

namespace vandrel::standins {
namespace {

constexpr const char* kReceiver = "ImagePickerReceiver";
constexpr int kFullSide = 256;

Picture PaintSunset(int side)
{
    constexpr Color kHorizon{1, 0.6f, 0.3f}, kSky{0.2f, 0.2f, 0.5f}, kSun{1, 0.93f, 0.7f};
    constexpr Vector2 kSunCentre{0.5f, 0.35f};
    constexpr float kSunRadius = 0.2f;

    Picture picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Coordinates run from 0 to just under 1, so the shape scales with the side: at 256
            // the sun's centre is (128, 89.6) and its radius 51.2 pixels.
            const Vector2 point = Vector2(x, y) / static_cast<float>(side);
            const bool isSun = glm::distance(point, kSunCentre) < kSunRadius;
            picture.Set(x, y, ToColor32(isSun ? kSun : Lerp(kHorizon, kSky, point.y)));
        }
    }
    return picture;
}

fs::path SavePicture(const std::string& fileName, int maxSize)
{
    // This must come before the join, since an absolute name would replace the folder in it.
    if (fileName.empty() || !StaysInsideFolder(fileName))
        throw Error("\"{}\" is no file name", fileName);
    const fs::path file = Application::Info().dataFolder / "PickedImages" / fileName;
    // Zero or less means no limit: 100 gives 100, while 1000 and 0 give 256.
    WriteFile(file, PaintSunset(maxSize > 0 ? std::min(maxSize, kFullSide) : kFullSide).EncodePng());
    return file;
}

} // namespace

ImagePicker::ImagePicker() : StandInObject("dev.vandrel.imagepicker.Picker")
{
    DefineAction("show",
                 [this](const JavaArguments& arguments) { Show(arguments.at(1).AsText(), arguments.at(2).AsInt()); });
}

void ImagePicker::Show(const std::string& outputFileName, int maxSize) const
{
    if (!failure.empty())
        return Java::PostMessage(kReceiver, "OnFailure", failure);
    try {
        Java::PostMessage(kReceiver, "OnComplete", SavePicture(outputFileName, maxSize).string());
    } catch (const std::exception& fault) {
        Java::PostMessage(kReceiver, "OnFailure", fault.what());
    }
}

} // namespace vandrel::standins
