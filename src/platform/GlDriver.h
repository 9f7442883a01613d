#pragma once

#include <string>
#include <string_view>

namespace fry {

// Tells a real graphics card from an OpenGL driver that draws on the processor (Mesa's
// llvmpipe on a machine without a GPU): through such a driver SDL's accelerated renderer
// costs several times the frame time and processor of SDL's own software renderer.
class GlDriver {
  public:
    // GL_RENDERER of the OpenGL context current on this thread; "" when there is none.
    static std::string CurrentRendererName();
    // Whether a GL_RENDERER text names a rasterizer that runs on the processor: Mesa's
    // llvmpipe, softpipe and swrast, Microsoft's GDI generic driver, SwiftShader.
    static bool IsSoftware(std::string_view rendererName);
};

}  // namespace fry
