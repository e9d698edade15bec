/*
 * Turns the hero's contacts into counts, points and lost lives. Triggers are pick-ups, and
 * collisions may cost a life. The counts are static, so `GameManager` can set them again after
 * each load of the scene.
 */
#include "minigames/cloudjumper/PlayerScore.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "minigames/cloudjumper/CameraScript.h"
#include "minigames/cloudjumper/GameController.h"
#include "minigames/cloudjumper/GameManager.h"
#include "minigames/cloudjumper/Names.h"

namespace vandrel::cloudjumper {
namespace {

constexpr int kCoinPoints = 200;
constexpr int kLifePoints = 500;
constexpr Vector3 kOutOfSight{1000, 1000, 0};

void PickUp(const BoxCollider2D& item, int points, const Ref<AudioSource>& sound)
{
    // This also frees the pick-up, since `CloudSpawn` offers only inactive ones again.
    item.GetSceneObject()->SetActive(false);
    GameController::Instance->SetScore(PlayerScore::score += points);
    if (sound)
        sound->Play();
}

} // namespace

void PlayerScore::Describe(TypeBuilder<PlayerScore>& type)
{
    type.ForFiles().Field("coinSound", &PlayerScore::coinSound).Field("lifeSound", &PlayerScore::lifeSound);
}

void PlayerScore::OnTriggerEnter(BoxCollider2D& other)
{
    if (other.Tag() == kCoinTag) {
        GameController::Instance->SetCoinCount(++CoinCount);
        PickUp(other, kCoinPoints, coinSound);
    } else if (other.Tag() == kLifeTag) {
        GameController::Instance->SetLifeCount(++LifeCount);
        PickUp(other, kLifePoints, lifeSound);
    }
}

void PlayerScore::OnCollisionEnter(BoxCollider2D& other)
{
    Log::Info("other.tag: {}", other.Tag());
    if (other.Tag() == kDarkCloudTag || other.Tag() == kBoundTag)
        LoseLife();
}

void PlayerScore::LoseLife() const
{
    // Stops the view from sinking any further.
    Camera::Main()->GetComponent<CameraScript>()->SetEnabled(false);
    // The hero is moved away rather than deactivated.
    GetTransform()->SetLocalPosition(kOutOfSight);
    GameController::Instance->ShowGameOver(score, CoinCount);
    // The life goes before the check, which takes what is left: 1 becomes 0 and the scene is
    // loaded again, 0 becomes -1 and the game is over.
    --LifeCount;
    GameManager::Instance->CheckGameState(LifeCount, CoinCount, score);
}

} // namespace vandrel::cloudjumper
