/*
 * Reads the renderer name from the current OpenGL context and searches such a name for known
 * software rasterizers.
 */
#include "platform/GlDriver.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace fry {

std::string GlDriver::CurrentRendererName() {
    if (SDL_GL_GetCurrentContext() == nullptr) {
        return {};
    }
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    // Looked up at run time, so this function needs no direct link to an OpenGL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) {
        return {};
    }
    const GLubyte* name = getString(GL_RENDERER);
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

bool GlDriver::IsSoftware(std::string_view rendererName) {
    // Lower-cased to match the list below: "GDI Generic" is found as "gdi generic". The search
    // accepts text around the name, and an empty name counts as not software.
    std::string lower(rendererName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array<std::string_view, 6> kSoftware{
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic", "swiftshader"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view s) { return lower.find(s) != std::string::npos; });
}

}  // namespace fry
