// reference_frame.cpp -- the oracle of the frame probes: the drawing of a
// frame, step for step, as it stood before the game's frame learned to skip
// state calls that change nothing. Never to be optimised: its only worth is
// that it stays as it was. Writes nothing of the game state, as the game's
// frame writes nothing.
#include "reference_frame.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "level/game_state.h"
#include "render/font.h"
#include "render/scene.h"
#include "render/textures.h"
#include "services/game_clock.h"

namespace {
// Draws one frame from the game state in immediate-mode GL, back to front: map, stairs, holes,
// arrow, wibbos with their markers and countdowns, particles, then the text. Blending is on for
// everything after the map, so that order decides the pixels. The helpers lean on state left by
// the step before, namely texturing on, white as the colour and an identity model-view matrix, and
// what a frame leaves behind is where the next one starts.
void bindSlot(int slot) { glBindTexture(GL_TEXTURE_2D, textureSet[slot].textureId); }

// The corners take the texture's (0,0), (1,0), (1,1) and (0,1) in turn. Callers start at the
// bottom left; swapping left and right mirrors the picture.
void quad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2i(x1, y1);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2i(x2, y2);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2i(x3, y3);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2i(x4, y4);
    glEnd();
}

void referenceText(int x, int y, const char* text) {
    glBindTexture(GL_TEXTURE_2D, textureSet[slotFont].textureId);
    glDisable(GL_DEPTH_TEST);
    glLoadIdentity();
    glTranslated(x, y, 0);
    // Character codes pick the lists: a space, 32, calls fontListBase itself and 'A', 65, the one
    // 33 further on.
    glListBase(fontListBase - 32);
    glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_BYTE, text);
    // Left on even if it was off before, and the model-view matrix stays moved.
    glEnable(GL_DEPTH_TEST);
}

int spriteSlot(const Wibbo& wibbo) {
    int frame0 = slotWalker0;
    switch (wibbo.job) {
    case jobBuilder: frame0 = slotBuilder0; break;
    case jobBlocker: frame0 = slotBlocker0; break;
    case jobTunneler: frame0 = slotTunneler0; break;
    case jobDigger: frame0 = slotDigger0; break;
    default: break;
    }
    if (wibbo.floating) frame0 = slotFloater0;
    // Checked last, so climbing beats floating and floating beats the job: a floating digger with
    // animFrame 1 gets slotFloater0 + 1.
    if (wibbo.climbing) frame0 = slotClimber0;
    return wibbo.animFrame == 0 ? frame0 : frame0 + 1;
}

void referenceWibbo(Wibbo& wibbo) {
    int x = wibbo.x, y = wibbo.y;
    bindSlot(spriteSlot(wibbo));
    // With any other direction no body is drawn, but the marker and the countdown still are.
    if (wibbo.direction == facingRight)
        quad(x - 8, y + 1, x + 8, y + 1, x + 8, y - 17, x - 8, y - 17);
    else if (wibbo.direction == facingLeft)
        quad(x + 8, y + 1, x - 8, y + 1, x - 8, y - 17, x + 8, y - 17);
    if (wibbo.marked) {
        bindSlot(slotMarker);
        quad(x + 9, y + 3, x - 9, y + 3, x - 9, y - 20, x + 9, y - 20);
    }
    if (wibbo.bombArmed) {
        // The cast cuts towards zero: 1500 ms after fuseStart, 5 + (-1) shows 4.
        int secondsLeft = 5 + static_cast<int>((wibbo.fuseStart - clockMs()) / 1000.0);
        char text[16];
        std::snprintf(text, sizeof text, "%i", secondsLeft);
        referenceText(x, y - 25, text);
        // Undoes the text's translation, which would shift the next wibbo's quads.
        glLoadIdentity();
    }
}

void referenceParticles() {
    glDisable(GL_TEXTURE_2D);
    for (const ParticleEmitter& emitter : game.particleEmitters) {
        if (!emitter.active) continue;
        for (const Particle& particle : emitter.particles) {
            if (!particle.active) continue;
            glLoadIdentity();
            glColor3f(particle.red, particle.green, particle.blue);
            glBegin(GL_POINTS);
            glVertex2f(particle.x, particle.y);
            glEnd();
            // Without this the last particle's colour would tint the text drawn next.
            glColor3f(1.0f, 1.0f, 1.0f);
        }
    }
    glEnable(GL_TEXTURE_2D);
}

void referenceHud() {
    char text[64];
    referenceText(10, 10, "Wibbos (SPR)");
    std::snprintf(text, sizeof text, "Time Left: %3.0f", static_cast<double>(game.timeLeft));
    referenceText(10, 30, text);
    std::snprintf(text, sizeof text, "Rescued: %2i/%2i/%2i", game.rescuedCount, game.wibbosOut, game.wibboTotal);
    referenceText(10, 50, text);
    if (game.showInfo) {
        referenceText(10, 80, "Version: Release 1 (1.00)");
        std::snprintf(text, sizeof text, "FPS: %i", game.fpsValue);
        referenceText(10, 100, text);
        referenceText(400, 440, "Code, art, sound: ours");
        referenceText(405, 460, "Thanks for playing!");
    }
    for (int skill = 1; skill <= skillCount; ++skill) {
        std::snprintf(text, sizeof text, "%2i", game.skillStock[skill - 1]);
        if (game.selectedSkill == skill) glColor3f(1.0f, 0.0f, 0.0f);
        // Skills count from 1 and their stock from 0; skill 3 stands at x 307.
        referenceText(207 + 50 * (skill - 1), 12, text);
        glColor3f(1.0f, 1.0f, 1.0f);
    }
    referenceText(557, 12, "XX");
}
}  // namespace

void referenceRenderFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The last frame's text left the matrix translated.
    glLoadIdentity();
    bindSlot(slotMap);
    quad(0, fieldHeight, fieldWidth, fieldHeight, fieldWidth, 0, 0, 0);
    // Switched on only now, so the map is drawn without blending whatever its alpha; the last line
    // switches it off again for the next frame's map.
    glEnable(GL_BLEND);
    for (int i = 0; i < game.stairCount; ++i) {
        const StairBlock& stair = game.stairs[i];
        if (!stair.used) continue;
        bindSlot(slotStair);
        quad(stair.x - 1, stair.y + 1, stair.x + 4, stair.y + 1, stair.x + 4, stair.y - 1, stair.x - 1, stair.y - 1);
    }
    for (int i = 0; i < game.holeCount; ++i) {
        const HoleRect& hole = game.holes[i];
        bindSlot(slotHole);
        quad(hole.left, hole.bottom, hole.right, hole.bottom, hole.right, hole.top, hole.left, hole.top);
    }
    bindSlot(slotArrow);
    float x = game.arrowX, y = game.arrowY, b = static_cast<float>(game.arrowHalfSize);
    // Written out instead of calling quad, whose int corners would cut the arrow's fractions.
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(x - b, y + b);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(x + b, y + b);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(x + b, y - b);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(x - b, y - b);
    glEnd();
    for (int i = 0; i < game.wibboTotal; ++i)
        if (game.wibbos && game.wibbos[i].active) referenceWibbo(game.wibbos[i]);
    referenceParticles();
    referenceHud();
    glDisable(GL_BLEND);
}
