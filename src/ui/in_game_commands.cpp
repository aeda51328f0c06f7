// in_game_commands.cpp -- the mouse during play: the click sound, the skill
// given to the Wibbo under the cursor, the skill panel and the nuke. Writes
// the clicked Wibbo, skillStock, selectedSkill, the stair list, the terrain
// mask and, for the nuke, every fuse and endDeadline; and ends the markers
// that have shown for 500 ms.
#include "ui/in_game_commands.h"

#include <cstdint>

#include "level/game_state.h"
#include "level/skill_panel.h"
#include "level/terrain_mask.h"
#include "services/game_clock.h"
#include "services/sound_effects.h"

namespace {
constexpr double nukeFuseLead = 5000;
constexpr float markerShowMs = 500.0f;

// Offsets are taken in 64 bits: a Wibbo released at a start position far off
// the field stays clickable until the next update pass removes it.
void makeSolid(int64_t x, int64_t y) {
    if (x < 0 || x >= fieldWidth || y < 0 || y >= fieldHeight) return;
    setCell(static_cast<int>(x), static_cast<int>(y), 1);
}

int32_t wrappedOffset(int32_t value, int32_t offset) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(offset));
}

// The new builder's first platform, two rows under its feet, the same
// whichever way it faces. Its record is drawn like every later block.
void layFirstStair(const Wibbo& wibbo) {
    appendStair(1, wrappedOffset(wibbo.x, 2), wibbo.y);
    for (int64_t column = int64_t{wibbo.x} - 1; column <= int64_t{wibbo.x} + 2; ++column) {
        makeSolid(column, int64_t{wibbo.y} + 1);
        makeSolid(column, int64_t{wibbo.y} + 2);
    }
}

// A post three columns wide that the blocker stands in.
void raiseBlockerPost(const Wibbo& wibbo) {
    int64_t x = wibbo.x, y = wibbo.y;
    for (int64_t row = y - 7; row <= y; ++row) makeSolid(x, row);
    for (int64_t row = y - 5; row <= y; ++row) {
        makeSolid(x - 1, row);
        makeSolid(x + 1, row);
    }
}

// The first rule whose conditions all hold is applied; the rest are skipped.
void assignSelectedSkill(Wibbo& wibbo) {
    int skill = game.selectedSkill;
    if (skill < skillBuilder || skill > skillClimber) return;
    int32_t& stock = game.skillStock[skill - 1];
    if (stock <= 0 || !canTakeSkill(wibbo, skill)) return;
    stock -= 1;

    if (skill == skillBuilder) {
        if (wibbo.job == jobWalker) {
            wibbo.job = jobBuilder;
            layFirstStair(wibbo);
        } else {
            // The run ends at 15 steps: taking 15 off keeps it building.
            wibbo.jobSteps -= 15;
        }
    } else if (skill == skillBlocker) {
        wibbo.job = jobBlocker;
        raiseBlockerPost(wibbo);
    } else if (skill == skillBomber) {
        wibbo.bombArmed = 1;
        wibbo.fuseStart = clockStamp();
    } else if (skill == skillTunneler || skill == skillDigger) {
        wibbo.job = skill == skillTunneler ? jobTunneler : jobDigger;
    } else if (skill == skillFloater) {
        wibbo.hasUmbrella = 1;
    } else if (skill == skillClimber) {
        wibbo.canClimb = 1;
    }
}

// Lights every fuse not yet burning, the released, the waiting and the gone
// alike, and ends the level within eight seconds.
void fireNuke() {
    for (int32_t i = 0; i < game.wibboTotal; ++i) {
        Wibbo& wibbo = game.wibbos[i];
        if (wibbo.bombArmed != 0) continue;
        wibbo.bombArmed = 1;
        wibbo.fuseStart = clockStamp();
    }
    game.endDeadline = static_cast<float>(clockMs() + nukeFuseLead);
}
}  // namespace

// A builder takes more steps near the end of its run (11 steps or more) as
// well as a first run from walking; the blocker, tunneler and digger need a
// walker; the three flags are given once.
bool canTakeSkill(const Wibbo& wibbo, int skill) {
    switch (skill) {
    case skillBuilder:
        if (wibbo.fallDistance > 3) return false;
        return (wibbo.job == jobWalker && wibbo.floating == 0) || (wibbo.job == jobBuilder && wibbo.jobSteps >= 11);
    case skillBlocker:
    case skillTunneler:
    case skillDigger:
        return wibbo.job == jobWalker;
    case skillBomber:
        return wibbo.bombArmed == 0;
    case skillFloater:
        return wibbo.hasUmbrella == 0;
    case skillClimber:
        return wibbo.canClimb == 0;
    default:
        return false;
    }
}

// The box runs from x - 5 to x + 5 and from y - 11 down to the feet row,
// taken in 64 bits like makeSolid's offsets.
bool clickHitsWibbo(const Wibbo& wibbo, int x, int y) {
    int64_t dx = int64_t{x} - wibbo.x;
    int64_t dy = int64_t{y} - wibbo.y;
    return dx > -6 && dx < 6 && dy > -12 && dy < 1;
}

int panelAreaAt(int x, int y) {
    if (y < panelTop || y > panelBottom) return -1;
    if (x < panelFirstLeft) return -1;
    int area = (x - panelFirstLeft) / panelPitch;
    if (area >= panelAreaCount) return -1;
    if (x - panelAreaLeft(area) >= panelButtonWidth) return -1;
    return area;
}

// Called by the window's message handling for every left button press
// during play, after levelState.clickX and clickY are set. A Wibbo standing
// on the panel gets the skill chosen before this click.
void handleLeftClick() {
    playEffect(soundClick, game.soundEnabled);

    for (int32_t i = 0; i < game.wibboTotal; ++i) {
        Wibbo& wibbo = game.wibbos[i];
        if (!wibbo.active || !clickHitsWibbo(wibbo, levelState.clickX, levelState.clickY)) continue;
        // The first Wibbo hit takes the click even when it cannot take the
        // skill: one further down the list never gets it.
        wibbo.marked = 1;
        assignSelectedSkill(wibbo);
        wibbo.markTime = clockStamp();
        break;
    }

    int area = panelAreaAt(levelState.clickX, levelState.clickY);
    if (area == nukeArea) {
        fireNuke();
    } else if (area >= 0) {
        game.selectedSkill = area + 1;
    }
}

// Called by the window's message handling for every right button press.
void selectNextSkill() {
    game.selectedSkill += 1;
    if (game.selectedSkill >= 8) game.selectedSkill = skillBuilder;
}

bool markerTimedOut(const Wibbo& wibbo) { return clockMs() >= wibbo.markTime + markerShowMs; }

// Called by the frame pass right after a frame was drawn (and by the headless
// tools where theirs would be), so the frame that ends a marker still shows
// it. Only drawn Wibbos, the active ones, lose their marker.
void expireMarkers() {
    if (!game.wibbos) return;
    for (int32_t i = 0; i < game.wibboTotal; ++i) {
        Wibbo& wibbo = game.wibbos[i];
        if (wibbo.active && wibbo.marked && markerTimedOut(wibbo)) wibbo.marked = 0;
    }
}
