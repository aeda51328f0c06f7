// scene.cpp -- one frame of play, drawn in immediate mode: the playfield, the
// stairs and holes, the arrow, the Wibbos with marker and countdown, the
// particles, the HUD and the panel counts. Reads the game state and writes
// nothing of it.
#include "render/scene.h"

#include <GL/gl.h>

#include <cstdio>

#include "level/game_state.h"
#include "level/skill_panel.h"
#include "render/font.h"
#include "render/textures.h"
#include "services/game_clock.h"

namespace {
constexpr int fuseSeconds = 5;
constexpr const char* creditLine1 = "Code, art, sound: ours";
constexpr const char* creditLine2 = "Thanks for playing!";

void bindSlot(int slot) { glBindTexture(GL_TEXTURE_2D, textureSet[slot].textureId); }

// One textured quad, corners in the order sent; the texture coordinates run
// (0,0) (1,0) (1,1) (0,1), so corners 3 and 4 carry the picture's top row.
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

void drawPlayfield() {
    bindSlot(slotMap);
    quad(0, fieldHeight, fieldWidth, fieldHeight, fieldWidth, 0, 0, 0);
}

void drawStairsAndHoles() {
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
}

void drawArrow() {
    bindSlot(slotArrow);
    float x = game.arrowX, y = game.arrowY, b = static_cast<float>(game.arrowHalfSize);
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
}

// The job picks the sprite pair; floating overrides the job and climbing
// overrides both.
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
    if (wibbo.climbing) frame0 = slotClimber0;
    return wibbo.animFrame == 0 ? frame0 : frame0 + 1;
}

void drawWibbo(const Wibbo& wibbo) {
    int x = wibbo.x, y = wibbo.y;
    bindSlot(spriteSlot(wibbo));
    // The sprites face right; facing left swaps the left and right corners.
    if (wibbo.direction == facingRight)
        quad(x - 8, y + 1, x + 8, y + 1, x + 8, y - 17, x - 8, y - 17);
    else if (wibbo.direction == facingLeft)
        quad(x + 8, y + 1, x - 8, y + 1, x - 8, y - 17, x + 8, y - 17);

    if (wibbo.marked) {
        bindSlot(slotMarker);
        quad(x + 9, y + 3, x - 9, y + 3, x - 9, y - 20, x + 9, y - 20);
    }

    if (wibbo.bombArmed) {
        // Whole seconds gone are taken off the five: 5 in the first second
        // after lighting, 1 in the fifth, 0 once the fuse is over.
        int secondsLeft = fuseSeconds + static_cast<int>((wibbo.fuseStart - clockMs()) / 1000.0);
        char text[16];
        std::snprintf(text, sizeof text, "%i", secondsLeft);
        // The Wibbo's quads are drawn at the identity matrix, so the text
        // only moves it to the pen; the next Wibbo wants it back after.
        beginText();
        printTextFromIdentity(x, y - 25, text);
        endText();
        glLoadIdentity();
    }
}

// The HUD and the panel counts print as one run of texts, with the depth
// test off from the first to the last. The particles leave the identity
// matrix, so only the texts after the first need it loaded again.
void drawHud() {
    char text[64];
    printTextFromIdentity(10, 10, "Wibbos (SPR)");
    std::snprintf(text, sizeof text, "Time Left: %3.0f", static_cast<double>(game.timeLeft));
    printText(10, 30, text);
    std::snprintf(text, sizeof text, "Rescued: %2i/%2i/%2i", game.rescuedCount, game.wibbosOut, game.wibboTotal);
    printText(10, 50, text);
    if (game.showInfo) {
        printText(10, 80, "Version: Release 1 (1.00)");
        std::snprintf(text, sizeof text, "FPS: %i", game.fpsValue);
        printText(10, 100, text);
        printText(400, 440, creditLine1);
        printText(405, 460, creditLine2);
    }
}

// The counts go straight onto the panel painted in the map picture, 6 pixels
// into each button and 5 below the strip's top. Only the selected count is
// red; the colour goes back to white right after it.
void drawPanelCounts() {
    char text[16];
    for (int skill = 1; skill <= skillCount; ++skill) {
        std::snprintf(text, sizeof text, "%2i", game.skillStock[skill - 1]);
        bool selected = game.selectedSkill == skill;
        if (selected) glColor3f(1.0f, 0.0f, 0.0f);
        printText(panelCountX(skill - 1), panelCountY, text);
        if (selected) glColor3f(1.0f, 1.0f, 1.0f);
    }
    printText(panelCountX(nukeArea), panelCountY, "XX");
}
}  // namespace

// Called by the main loop on every frame pass while the window is not
// minimised; presenting the frame is the main loop's.
bool renderFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    drawPlayfield();
    glEnable(GL_BLEND);
    drawStairsAndHoles();
    drawArrow();
    for (int i = 0; i < game.wibboTotal; ++i)
        if (game.wibbos && game.wibbos[i].active) drawWibbo(game.wibbos[i]);
    drawParticles();
    beginText();
    drawHud();
    drawPanelCounts();
    endText();
    glDisable(GL_BLEND);
    return true;
}

// Every live particle as one point of its own colour, untextured. The
// model-view matrix already is the identity here (the frame starts with it
// and every countdown puts it back). The colour is set only where a point's
// differs from the one before (a burst has four colours), and white comes
// back once after the last point; texturing is switched off only when there
// is a point to draw.
void drawParticles() {
    bool drawing = false;
    float red = 1.0f, green = 1.0f, blue = 1.0f;  // the frame's white
    for (const ParticleEmitter& emitter : game.particleEmitters) {
        if (!emitter.active) continue;
        for (const Particle& particle : emitter.particles) {
            if (!particle.active) continue;
            if (!drawing) glDisable(GL_TEXTURE_2D);
            drawing = true;
            if (particle.red != red || particle.green != green || particle.blue != blue) {
                red = particle.red;
                green = particle.green;
                blue = particle.blue;
                glColor3f(red, green, blue);
            }
            glBegin(GL_POINTS);
            glVertex2f(particle.x, particle.y);
            glEnd();
        }
    }
    if (!drawing) return;
    if (red != 1.0f || green != 1.0f || blue != 1.0f) glColor3f(1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
}
