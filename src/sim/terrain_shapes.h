// terrain_shapes.h -- the fixed cell sets that digging and blasting clear:
// the dig shape of tunnelers and diggers and the bomb's crater disc. Each row
// is an unbroken run of cells from dxFrom to dxTo around a centre.
#pragma once

struct ShapeRow {
    int dy;      // rows below the centre (negative: above)
    int dxFrom;  // first column, relative to the centre
    int dxTo;    // last column, inclusive
};

// 86 cells. Rows -6, -5, -3 and -2 reach one column further right than left;
// the one shape serves both directions, unmirrored, and both digging jobs.
constexpr ShapeRow digShape[] = {
    {-6, 0, 1},  {-5, -1, 2}, {-4, -2, 2}, {-3, -3, 4}, {-2, -4, 5}, {-1, -5, 5},
    {0, -5, 5},  {1, -5, 5},  {2, -4, 4},  {3, -3, 3},  {4, -2, 2},  {5, -1, 1},
};
constexpr int digShapeRows = sizeof(digShape) / sizeof(digShape[0]);

// 159 cells: a disc symmetric both ways, widest (8 either side) on its three
// middle rows.
constexpr ShapeRow craterShape[] = {
    {-7, -1, 1}, {-6, -2, 2}, {-5, -3, 3}, {-4, -5, 5}, {-3, -6, 6},
    {-2, -7, 7}, {-1, -8, 8}, {0, -8, 8},  {1, -8, 8},  {2, -7, 7},
    {3, -6, 6},  {4, -5, 5},  {5, -3, 3},  {6, -2, 2},  {7, -1, 1},
};
constexpr int craterShapeRows = sizeof(craterShape) / sizeof(craterShape[0]);

constexpr int shapeCellCount(const ShapeRow* shape, int rows) {
    int cells = 0;
    for (int r = 0; r < rows; ++r) cells += shape[r].dxTo - shape[r].dxFrom + 1;
    return cells;
}
static_assert(shapeCellCount(digShape, digShapeRows) == 86);
static_assert(shapeCellCount(craterShape, craterShapeRows) == 159);

// Is any cell of the shape around (cx, cy) solid? Stops at the first solid
// one; cells off the field read free. Asked by the tunneler and digger steps.
bool shapeHasSolid(const ShapeRow* shape, int rows, int cx, int cy);

// Clears every cell of the shape around (cx, cy) in game.terrainMask; cells
// off the field are left alone. Used by the digging steps and the explosion.
void clearShape(const ShapeRow* shape, int rows, int cx, int cy);
