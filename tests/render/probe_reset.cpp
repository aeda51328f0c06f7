// probe_reset.cpp -- puts game, fake backend and GL state back between
// probes, as a new level in a new rendering context would find them.
#include <GL/gl.h>

#include <filesystem>

#include "platform/fake/fake_window_hooks.h"
#include "probe_support.h"
#include "render/font.h"
#include "render/textures.h"
#include "shell/game_window.h"
#include "shell/level_play.h"

void resetForProbe() {
    destroyGameWindow();
    releaseFontLists();
    for (TgaTexture& texture : textureSet) {
        if (texture.textureId) glDeleteTextures(1, &texture.textureId);
        texture = TgaTexture{};
    }
    resetGameAndFake();
    fakeClearWindowHooks();
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, 0);
    setProjection(640, 480);
    std::filesystem::create_directories("data");
}
