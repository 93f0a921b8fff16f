#pragma once

namespace ankerpad::platform {

// The desktop's feedback while a start from its menu is under way (a busy pointer, a spinning
// entry), which lasts until the started program says it is up. The toolkit says so when it
// shows its first window; a start that hands over to the running instance shows none, so it
// says so itself, or the feedback would run on until the desktop gives up.

// Keeps this start's feedback token. Called before the application object exists, which takes
// the token out of the environment on X11.
void keepLaunchToken();

// Tells the desktop that this start is complete. Nothing when the start had no token.
void endLaunchFeedback();

}  // namespace ankerpad::platform
