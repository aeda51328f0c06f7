// terrain_shapes.cpp -- testing and clearing a shape in the terrain mask
// (writes game.terrainMask through setCell).
#include "sim/terrain_shapes.h"

#include "level/terrain_mask.h"

bool shapeHasSolid(const ShapeRow* shape, int rows, int cx, int cy) {
    for (int r = 0; r < rows; ++r)
        for (int dx = shape[r].dxFrom; dx <= shape[r].dxTo; ++dx)
            if (cellSolid(cx + dx, cy + shape[r].dy)) return true;
    return false;
}

void clearShape(const ShapeRow* shape, int rows, int cx, int cy) {
    for (int r = 0; r < rows; ++r)
        for (int dx = shape[r].dxFrom; dx <= shape[r].dxTo; ++dx) setCell(cx + dx, cy + shape[r].dy, 0);
}
