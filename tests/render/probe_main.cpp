// probe_main.cpp -- the rendering probes' entry: one hidden SDL window with a
// real GL context (double buffer, 16-bit depth) stays current for every test.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "probe_support.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // a stopped run must stop
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "rendering probes: no display (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_Window* window = SDL_CreateWindow("probes", 0, 0, probeWindowWidth, probeWindowHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "rendering probes: no GL context (%s)\n", SDL_GetError());
        return 1;
    }
    int result = RUN_ALL_TESTS();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}
