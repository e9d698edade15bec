/*
 * Lays the whole pool out in rows at the start, then reuses its inactive clouds each time the
 * trigger meets the last row. `lastCloudY` carries the height and `controlCloud` the side from one
 * placement to the next, so both run on across refills. An inactive object is a free one, for
 * clouds and pick-ups alike.
 */
#include "minigames/cloudjumper/CloudSpawn.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "minigames/cloudjumper/Recycling.h"

namespace vandrel::cloudjumper {
namespace {

constexpr Vector3 kHeroAboveCloud{0, 2, 0};
constexpr Vector3 kCollectableAboveCloud{0, 0.5f, 0};
constexpr float kOffCentre = 1;

Vector3 PlaceOf(const SceneObject& object)
{
    return object.GetTransform()->LocalPosition();
}

void Put(const SceneObject& object, Vector3 place)
{
    object.GetTransform()->SetLocalPosition(place);
}

} // namespace

void CloudSpawn::Describe(TypeBuilder<CloudSpawn>& type)
{
    type.ForFiles()
        .Field("clouds", &CloudSpawn::clouds)
        .Field("collectors", &CloudSpawn::collectors)
        .Field("player", &CloudSpawn::player)
        .Field("distanceY", &CloudSpawn::distanceY);
}

void CloudSpawn::OnStart()
{
    // The strip must be known before a cloud is placed, and the front cloud must be settled before
    // the hero is put above it.
    Shuffle();
    strip = Strip::OfScreen();
    for (const Ref<SceneObject>& cloud : clouds)
        PlaceOnNextRow(*cloud);
    MakeFirstCloudSafe();
    Put(*player, PlaceOf(*clouds.front()) + kHeroAboveCloud);
    for (const Ref<SceneObject>& collectable : collectors)
        collectable->SetActive(false);
}

void CloudSpawn::OnTriggerEnter(BoxCollider2D& other)
{
    // `lastCloudY` is one row past the last cloud: eight clouds at a distance of 3 leave it at
    // -24, and the last of them lies at -21. Clouds on higher rows are ignored.
    if (!IsCloud(other) || !LiesOnRow(other, lastCloudY + distanceY))
        return;
    Shuffle();
    for (const Ref<SceneObject>& cloud : clouds) {
        if (cloud->IsActiveSelf())
            continue;
        PlaceOnNextRow(*cloud);
        cloud->SetActive(true);
        OfferCollectable(*cloud);
    }
}

void CloudSpawn::Shuffle()
{
    const int count = static_cast<int>(clouds.size());
    // Each place takes a random entry from itself onwards, so `count` has to be an exclusive
    // bound.
    for (int i = 0; i < count; ++i)
        std::swap(clouds[i], clouds[Random::Range(i, count)]);
}

float CloudSpawn::NextCloudX()
{
    // Right, left, then right and left again but at least `kOffCentre` from the middle. A strip
    // from -2.5 to 2.5 gives 0 to 2.5, -2.5 to 0, 1 to 2.5 and -2.5 to -1.
    const std::pair<float, float> cycle[] = {
        {0, strip.maxX}, {strip.minX, 0}, {kOffCentre, strip.maxX}, {strip.minX, -kOffCentre}};
    const auto [from, to] = cycle[controlCloud];
    controlCloud = (controlCloud + 1) % std::ssize(cycle);
    return Random::Range(from, to);
}

void CloudSpawn::PlaceOnNextRow(const SceneObject& cloud)
{
    Put(cloud, {NextCloudX(), lastCloudY, 0});
    lastCloudY -= distanceY;
}

void CloudSpawn::MakeFirstCloudSafe()
{
    const auto safe = std::ranges::find_if(clouds, [](const auto& cloud) { return cloud->Tag() == kCloudTag; });
    if (safe == clouds.end())
        throw Error("CloudSpawn.clouds holds no cloud that is tagged \"{}\"", kCloudTag);
    if (clouds.front()->Tag() != kDarkCloudTag)
        return;
    // Places and list entries are both swapped, so the front entry stays the one on the top row.
    const Vector3 firstPlace = PlaceOf(*clouds.front());
    Put(*clouds.front(), PlaceOf(**safe));
    Put(**safe, firstPlace);
    std::swap(clouds.front(), *safe);
}

void CloudSpawn::OfferCollectable(const SceneObject& cloud) const
{
    if (collectors.empty())
        return;
    SceneObject& collectable = *collectors[Random::Range(0, static_cast<int>(collectors.size()))];
    // A pick-up that is still in play is not moved, so a cloud may well get none.
    if (collectable.IsActiveSelf() || cloud.Tag() != kCloudTag)
        return;
    Put(collectable, PlaceOf(cloud) + kCollectableAboveCloud);
    collectable.SetActive(true);
}

} // namespace vandrel::cloudjumper
