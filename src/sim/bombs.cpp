// bombs.cpp -- explosions. Writes the exploding Wibbo's active flag,
// wibbosOut, game.terrainMask (the crater) and the hole list.
#include "sim/bombs.h"

#include "level/game_state.h"
#include "services/game_clock.h"
#include "services/sound_effects.h"
#include "sim/particles.h"
#include "sim/terrain_shapes.h"

namespace {
constexpr double fuseTime = 5000;
}  // namespace

void bombCheck(int index) {
    Wibbo& wibbo = game.wibbos[index];
    if (!wibbo.active || !wibbo.bombArmed) return;
    if (clockMs() < static_cast<double>(wibbo.fuseStart) + fuseTime) return;

    playEffect(soundBomb, game.soundEnabled);
    wibbo.active = 0;
    game.wibbosOut -= 1;
    // The crater centres two rows above the feet; the burst flies from the
    // feet themselves.
    int cx = wibbo.x, cy = wibbo.y - 2;
    clearShape(craterShape, craterShapeRows, cx, cy);
    appendHole(cx - 8, cy - 8, cx + 8, cy + 8);
    spawnBurst(wibbo.x, wibbo.y);
}
