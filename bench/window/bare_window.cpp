// The least a window program can do: open an SDL window with an OpenGL 3.3 context the way the app
// does, clear and present. bench_window compares the app's start-up and memory with this.
//
//   bare_window [--frames N] [--width W] [--height H]
// BARE_WINDOW_FIRST_FRAME=1 in the environment exits right after the first present.

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Reads the value after option i and moves i onto it, so the caller's loop does not take it for an
// option. Fails when no value follows, on trailing characters such as the x in 12x, and on a
// negative number; out then keeps its old value.
bool readInt(int argc, char** argv, int& i, int& out) {
    if (i + 1 >= argc) return false;
    char* end = nullptr;
    long v = std::strtol(argv[++i], &end, 10);
    if (!end || *end || v < 0) return false;
    out = static_cast<int>(v);
    return true;
}

// A variable that is set but empty counts as no display.
bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 120;
    int width = 1280;
    int height = 720;
    for (int i = 1; i < argc; ++i) {
        // Stays false for an unknown option as well as for a missing or bad value, so all three
        // end at the usage text.
        bool ok = false;
        if (std::strcmp(argv[i], "--frames") == 0)
            ok = readInt(argc, argv, i, frames);
        else if (std::strcmp(argv[i], "--width") == 0)
            ok = readInt(argc, argv, i, width);
        else if (std::strcmp(argv[i], "--height") == 0)
            ok = readInt(argc, argv, i, height);
        if (!ok) {
            std::fprintf(stderr, "usage: bare_window [--frames N] [--width W] [--height H]\n");
            return 2;
        }
    }
    // Read after the options, so it wins over --frames. An empty value or 0 leaves the count
    // alone.
    const char* first = std::getenv("BARE_WINDOW_FIRST_FRAME");
    if (first && *first && std::strcmp(first, "0") != 0) frames = 1;

    bool offscreen = !hasDisplay();
    // SDL picks its driver while the video system starts, so the hint has to come first.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot start the video system: %s\n", SDL_GetError());
        return 1;
    }
    // These attributes apply to windows created after they are set, so they must stay above
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_OPENGL);
    if (!window) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::fprintf(stderr, "cannot create an OpenGL 3.3 context: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    // Offscreen there is no screen refresh to wait for, so the wait is asked for only on a
    // display.
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);

    bool quit = false;
    for (int frame = 0; frame < frames && !quit; ++frame) {
        SDL_Event e;
        // Empties the event queue each frame. A quit still lets the current frame be presented;
        // the loop condition then ends the run.
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        glViewport(0, 0, width, height);
        glClearColor(0.1f, 0.13f, 0.2f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
