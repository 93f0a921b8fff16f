#include "Rendering.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStringList>

namespace ankerpad::platform {

bool isSoftwareGlRenderer(const QString& glRenderer) {
    // Mesa's rasterisers, Google's, and the OpenGL 1.1 that Windows ships without a driver.
    static const QStringList software{QStringLiteral("llvmpipe"), QStringLiteral("softpipe"),
                                      QStringLiteral("swrast"), QStringLiteral("swiftshader"),
                                      QStringLiteral("gdi generic")};
    const QString name = glRenderer.toLower();
    for (const QString& rasteriser : software) {
        if (name.contains(rasteriser)) return true;
    }
    return false;
}

namespace {

// The renderer of the OpenGL Qt would use; empty when none can be had.
QString glRendererName() {
    QOpenGLContext context;
    if (!context.create()) return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

}  // namespace

QString chooseRendering() {
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return QStringLiteral("as set in the environment");
    if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return QStringLiteral("platform default");
    const QString renderer = glRendererName();
    // Without any OpenGL the engine could not compose its frames with it either.
    if (!renderer.isEmpty() && !isSoftwareGlRenderer(renderer)) return QStringLiteral("OpenGL: ") + renderer;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return QStringLiteral("software, in place of OpenGL: ") +
           (renderer.isEmpty() ? QStringLiteral("none") : renderer);
}

}  // namespace ankerpad::platform
