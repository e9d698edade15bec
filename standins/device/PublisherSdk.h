// The publisher's SDK. Every request succeeds, in a later frame, until it is given another answer.
#pragma once

#include "standins/device/StandInObject.h"

namespace vandrel::standins {

class PublisherSdk : public StandInObject {
public:
    PublisherSdk();

    // What a call of that method is answered with from now on.
    void SetAnswer(const std::string& method, std::string message);

    // A message of the SDK's own accord.
    static void Send(std::string message);

    // The first call also says in the log what this is.
    JavaValue Call(const std::string& method, const JavaArguments& arguments) override;

private:
    bool hasIntroducedItself = false;
};

} // namespace vandrel::standins
