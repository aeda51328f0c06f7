// level_branch.cpp -- keeps and restores the play state of a headless level
// and plays it on until its outcome is sure. Writes `game`, `programState`
// and `levelState`.
#include "level_branch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "headless_level.h"
#include "level/skill_panel.h"
#include "services/game_clock.h"
#include "ui/in_game_commands.h"

bool startLevel(const std::string& gameFolder, int map, int skill, std::string* error) {
    std::error_code failed;
    std::filesystem::current_path(gameFolder, failed);
    if (failed) {
        *error = "cannot enter the game folder " + gameFolder;
        return false;
    }
    // The game folder's log stays as the last real game left it.
    return startHeadlessLevel(map, skill, 1, error);
}

PlayMoment keepMoment(double now) {
    PlayMoment m;
    m.now = now;
    m.state = std::make_unique<GameState>(game);
    m.wibbos.assign(game.wibbos, game.wibbos + game.wibboTotal);
    m.program = programState;
    m.level = levelState;
    return m;
}

void restoreMoment(const PlayMoment& m) {
    Wibbo* wibbos = game.wibbos;
    game = *m.state;
    game.wibbos = wibbos;
    std::copy(m.wibbos.begin(), m.wibbos.end(), game.wibbos);
    programState = m.program;
    levelState = m.level;
    useVirtualClock(m.now);
}

namespace {
uint64_t mixIn(uint64_t h, int64_t v) {
    h ^= static_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// The field is in a loop when nothing is left to come, every Wibbo walks or
// blocks, no fuse burns, and the walkers stand as they stood once before:
// walkers never meet each other, so from there on the same steps repeat.
bool steadyField(uint64_t* signature) {
    if (game.releasedCount < game.wibboTotal) return false;
    uint64_t h = mixIn(mixIn(game.holeCount, game.stairCount), game.rescuedCount);
    for (int32_t i = 0; i < game.wibboTotal; ++i) {
        const Wibbo& w = game.wibbos[i];
        if (!w.active) continue;
        if (w.bombArmed || (w.job != jobWalker && w.job != jobBlocker)) return false;
        for (int64_t v : {int64_t{i}, int64_t{w.x}, int64_t{w.y}, int64_t{w.direction}, int64_t{w.job},
                          int64_t{w.fallDistance}, int64_t{w.hasUmbrella}, int64_t{w.floating},
                          int64_t{w.canClimb}, int64_t{w.climbing}})
            h = mixIn(h, v);
    }
    *signature = h;
    return true;
}
}  // namespace

bool OutcomeWatch::decided(double now, Outcome* outcome) {
    if (game.rescuedCount >= game.rescueQuota) {
        *outcome = Outcome::won;
        return true;
    }
    int64_t stillPossible = int64_t{game.rescuedCount} + game.wibbosOut + (game.wibboTotal - game.releasedCount);
    if (levelState.levelDone || stillPossible < game.rescueQuota) {
        *outcome = game.won ? Outcome::won : Outcome::lost;
        return true;
    }
    // Sampled once per walker step (ten passes), so between two samples
    // every walker has made one more step.
    (void)now;
    if (++passes % 10 != 0) return false;
    uint64_t signature;
    if (!steadyField(&signature)) {
        seen.clear();
        return false;
    }
    if (!seen.insert(signature).second) {
        *outcome = Outcome::lost;
        return true;
    }
    return false;
}

bool clickPointFor(int32_t index, int* x, int* y) {
    const Wibbo& target = game.wibbos[index];
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = 0; dx <= 5; ++dx)
            for (int side : {1, -1}) {
                int px = target.x + side * dx, py = target.y - 6 + dy;
                if (px < 0 || py < 0) continue;
                bool taken = false;
                for (int32_t i = 0; i < index && !taken; ++i)
                    taken = game.wibbos[i].active && clickHitsWibbo(game.wibbos[i], px, py);
                if (!taken) {
                    *x = px;
                    *y = py;
                    return true;
                }
            }
    return false;
}

void clickPanel(int skill) { leftClickAt(panelClickX(skill - 1), panelClickY); }

int32_t wibboUnderClick(int x, int y) {
    for (int32_t i = 0; i < game.wibboTotal; ++i)
        if (game.wibbos[i].active && clickHitsWibbo(game.wibbos[i], x, y)) return i;
    return -1;
}

bool isNukeClick(int x, int y) { return panelAreaAt(x, y) == nukeArea; }
