#include "../LaunchFeedback.h"

// Windows ends the starting pointer by itself when the process shows a window or ends.
namespace ankerpad::platform {

void keepLaunchToken() {
}

void endLaunchFeedback() {
}

}  // namespace ankerpad::platform
