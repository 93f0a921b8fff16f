#include <gtest/gtest.h>

#include <QQuickWindow>

#include "platform/qt/Rendering.h"

namespace ankerpad::platform {
namespace {

TEST(Rendering, TellsSoftwareRasterisersFromGraphicsDrivers) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
        {"GDI Generic", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
        {"virgl (Intel(R) UHD Graphics)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.renderer);
        EXPECT_EQ(isSoftwareGlRenderer(QString::fromUtf8(c.renderer)), c.software);
    }
}

TEST(Rendering, LeavesARendererChosenInTheEnvironmentAlone) {
    const auto before = QQuickWindow::graphicsApi();
    qputenv("QSG_RHI_BACKEND", "opengl");
    const QString chosen = chooseRendering();
    qunsetenv("QSG_RHI_BACKEND");
    EXPECT_EQ(chosen, QStringLiteral("as set in the environment"));
    EXPECT_EQ(QQuickWindow::graphicsApi(), before);
}

}  // namespace
}  // namespace ankerpad::platform
