// The thread on which all transfers run, whatever the frame rate. It starts with the first one.
#pragma once

#include "engine/net/Transfer.h"

namespace vandrel {

class TransferThread {
public:
    static void Start(std::shared_ptr<Transfer> transfer);
    static void Abort(Transfer& transfer);
};

} // namespace vandrel
