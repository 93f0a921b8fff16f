#pragma once

#include "../ProcessLauncher.h"

namespace ankerpad::platform {

class QtProcessLauncher final : public ProcessLauncher {
public:
    Outcome startDetached(const QString& program) override;
};

}  // namespace ankerpad::platform
