/*
 * Compares the touching pairs of the latest step with those remembered from the step before, and
 * calls the exit, enter or stay handlers on both objects of a pair. The list in `previous` is the
 * state carried from one report to the next. Both lists have to be sorted, because membership is
 * tested by binary search.
 */
#include "engine/physics2d/Contacts.h"

#include "engine/events/Dispatch.h"

namespace vandrel {

namespace {

using Callback = void (ContactHandler2D::*)(BoxCollider2D&);

void Tell(const Ref<BoxCollider2D>& own, const Ref<BoxCollider2D>& other, Callback callback)
{
    if (!own)
        return;
    for (const Ref<Component>& handler : HandlersOn<ContactHandler2D>(own->GetSceneObject())) {
        if (handler && other)
            Guarded([&] { (dynamic_cast<ContactHandler2D&>(*handler).*callback)(*other); });
    }
}

// The second hears of it even if the first has just switched itself off, as a pick-up does.
void TellBoth(const ContactPair& pair, Callback ofTrigger, Callback ofCollision)
{
    const Callback callback = pair.isTrigger ? ofTrigger : ofCollision;
    Tell(pair.first, pair.second, callback);
    Tell(pair.second, pair.first, callback);
}

bool StillHolds(const ContactPair& pair)
{
    const auto& enabled = BoxCollider2D::AllEnabled();
    return enabled.contains(pair.firstSerial) && enabled.contains(pair.secondSerial);
}

} // namespace

void Contacts::Report(std::vector<ContactPair> pairs)
{
    // Emptied here and refilled below in the order of `pairs`, so it stays sorted for the next
    // report.
    const std::vector<ContactPair> before = std::exchange(previous, {});
    for (const ContactPair& pair : before) {
        // The trigger flag is part of the comparison. If pair 3 and 7 turns from a collision into
        // a trigger, it gets OnCollisionExit here and OnTriggerEnter below.
        if (!std::binary_search(pairs.begin(), pairs.end(), pair))
            TellBoth(pair, &ContactHandler2D::OnTriggerExit, &ContactHandler2D::OnCollisionExit);
    }
    for (const ContactPair& pair : pairs) {
        const bool isNew = !std::binary_search(before.begin(), before.end(), pair);
        const bool holds = StillHolds(pair); // an earlier call may have ended it
        if (holds && isNew)
            TellBoth(pair, &ContactHandler2D::OnTriggerEnter, &ContactHandler2D::OnCollisionEnter);
        else if (holds)
            TellBoth(pair, &ContactHandler2D::OnTriggerStay, &ContactHandler2D::OnCollisionStay);
        // A new pair that ended before its enter call is forgotten, so it gets no exit either. An
        // old one is kept, so that its exit can still come with the next report.
        if (holds || !isNew)
            previous.push_back(pair);
    }
}

} // namespace vandrel
