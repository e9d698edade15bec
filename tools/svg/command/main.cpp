// vandrel-svg IN.svg OUT.png: rasterises a drawing for the build, as vandrel-pack does for content.
#include "engine/base/Files.h"
#include "tools/svg/Rasterise.h"

#include <fmt/core.h>

int main(int argc, char** argv)
{
    constexpr int kBadOptions = 2;
    if (argc != 3) {
        fmt::print(stderr, "usage: vandrel-svg IN.svg OUT.png\n");
        return kBadOptions;
    }
    try {
        vandrel::WriteFile(argv[2], vandrel::svg::Rasterise(argv[1]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vandrel-svg: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
