#pragma once

#include <QString>

namespace ankerpad::platform {

// How the window's web view is drawn. Qt Quick composes the engine's frames with the graphics
// API it would pick for the platform; where that is OpenGL and the only OpenGL at hand is a
// software rasteriser (no graphics driver, a virtual display, a remote session), every frame
// goes through that rasteriser on the GUI thread, and one animation on the page keeps more than
// a core busy. Drawing without OpenGL then is several times cheaper.
//
// True when `glRenderer` (the GL_RENDERER text) names a software rasteriser.
bool isSoftwareGlRenderer(const QString& glRenderer);

// Switches Qt Quick to its software renderer when it would draw with a software OpenGL, unless
// the user chose a renderer through Qt's own variables. Call after the application object
// exists and before the first web view. Returns what was chosen, for the log.
QString chooseRendering();

}  // namespace ankerpad::platform
