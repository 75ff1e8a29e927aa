// The yardstick: the least that a program can do to show a picture in a window like the game's.

#include "bench/ProcessFigures.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

} // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        // The reason goes to stderr and the exit code tells of the failure, so stdout stays empty
        // and no reader of the JSON gets half a report.
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // Swapping may return while the GL commands are still queued. Waiting for them here puts the
    // drawing itself into the time taken next.
    glFinish();

    // Taken before the memory and the driver names are looked up, so that those calls do not add
    // to it.
    const double shownAt = dusk::Milliseconds();
    std::printf(R"({"PictureAt": %f, "Memory": %f, "Renderer": "%s on the %s driver"})", shownAt,
                dusk::ResidentMebibytes(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                SDL_GetCurrentVideoDriver());
    return EXIT_SUCCESS;
}
