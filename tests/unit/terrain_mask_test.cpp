// The terrain mask from the map picture: header and size checks, bottom-up
// rows, alpha deciding, and the mask untouched by every refused file.
#include "level/terrain_mask.h"

#include <cstring>
#include <filesystem>

#include "test_support.h"

namespace {
// Builds TGA pictures in memory, writes them to a temporary game folder and compares
// game.terrainMask with what loadTerrainMask should make of them. The fixture first fills the mask
// with 7, so an accepted picture shows as cells of 0 or 1 and a refused one as cells still at 7.
// The alpha pattern gives 0 where x * 7 + y * 3 divides by 5 and 1 to 255 elsewhere, so any
// nonzero alpha has to count as solid. The last test works on the cell helpers alone and needs no
// file.
unsigned char alphaPattern(int x, int y) { return static_cast<unsigned char>((x * 7 + y * 3) % 5 == 0 ? 0 : 1 + (x + y) % 255); }

struct TerrainMaskTest : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        resetGameAndFake();
        std::memset(game.terrainMask, 7, sizeof game.terrainMask);  // a value the loader never writes
        // The folder member is constructed before SetUp runs, so this lands in the temporary
        // folder.
        std::filesystem::create_directory("data");
    }
    bool maskUntouched() const {
        for (uint8_t cell : game.terrainMask)
            if (cell != 7) return false;
        return true;
    }
};
}  // namespace

TEST_F(TerrainMaskTest, AlphaDecidesWhateverTheColour) {
    writeFile("map.tga", makeTga(640, 480, 32, alphaPattern));
    ASSERT_TRUE(loadTerrainMask("map.tga"));
    // Cells are stored column by column: (1, 0) is cell 480, not cell 1.
    for (int x = 0; x < 640; ++x)
        for (int y = 0; y < 480; ++y)
            ASSERT_EQ(game.terrainMask[x * 480 + y], alphaPattern(x, y) ? 1 : 0) << x << "," << y;
    EXPECT_EQ(logLines(), std::vector<std::string>{"CMap Created successfully"});
}

TEST_F(TerrainMaskTest, FileOrderIsBottomUp) {
    std::string tga = makeTga(640, 480, 32, [](int, int) -> unsigned char { return 0; });
    const size_t last = 640 * 480 - 1;
    // Skips the 18 header bytes and takes the fourth byte of a pixel, its alpha: pixel 640 has it
    // at 18 + 2560 + 3 = 2581.
    for (size_t pixel : {size_t{0}, size_t{640}, last}) tga[18 + pixel * 4 + 3] = 1;
    writeFile("map.tga", tga);
    ASSERT_TRUE(loadTerrainMask("map.tga"));
    EXPECT_EQ(game.terrainMask[479], 1);     // first pixel: (0, 479)
    EXPECT_EQ(game.terrainMask[478], 1);     // 641st: (0, 478)
    EXPECT_EQ(game.terrainMask[306720], 1);  // last: (639, 0)
    // With cells of 0 or 1, a sum of 3 shows that no other cell was set.
    int solid = 0;
    for (uint8_t cell : game.terrainMask) solid += cell;
    EXPECT_EQ(solid, 3);
}

TEST_F(TerrainMaskTest, ImageDescriptorAndTrailingBytesAreIgnored) {
    std::string tga = makeTga(640, 480, 32, alphaPattern);
    tga[17] = 0x28;  // announces a top-left origin: still read bottom-up
    writeFile("map.tga", tga + "TRUEVISION-XFILE footer");
    ASSERT_TRUE(loadTerrainMask("map.tga"));
    EXPECT_EQ(game.terrainMask[cellIndex(1, 479)], alphaPattern(1, 479) ? 1 : 0);
    // Read top-down, this cell would take the alpha of (0, 479), where 1437 % 5 is 2, and become
    // 1.
    EXPECT_EQ(game.terrainMask[cellIndex(0, 0)], 0);
}

TEST_F(TerrainMaskTest, RefusedFilesLeaveTheMaskAsItWas) {
    std::string good = makeTga(640, 480, 32, alphaPattern);
    // Works on a copy, so each case differs from the accepted picture in one byte only.
    auto withByte = [&](size_t at, char value) {
        std::string bytes = good;
        bytes[at] = value;
        return bytes;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"24 bits", makeTga(640, 480, 24, nullptr)},
        {"image ID", withByte(0, 1)},
        {"colour map", withByte(1, 1)},
        {"run-length encoded", withByte(2, 10)},
        {"x origin", withByte(8, 1)},
        {"320 x 240", makeTga(320, 240, 32, alphaPattern)},
        {"640 x 481", makeTga(640, 481, 32, alphaPattern)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"short header", good.substr(0, 11)},
        {"short size block", good.substr(0, 17)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("map.tga", c.bytes);
        EXPECT_FALSE(loadTerrainMask("map.tga"));
        // The mask is filled once in SetUp and not between cases, so a stray write stays visible
        // to the end.
        EXPECT_TRUE(maskUntouched());
    }
    EXPECT_FALSE(loadTerrainMask("missing.tga"));
    EXPECT_TRUE(maskUntouched());
    EXPECT_TRUE(logLines().empty());
}

TEST(TerrainCells, OutsideTheFieldReadsFreeAndIsNeverWritten) {
    resetGameAndFake();
    std::memset(game.terrainMask, 1, sizeof game.terrainMask);
    // Without a range check, (5, -1) would reach index 2399, which is the cell (4, 479), and (5,
    // 480) would reach 2880, the cell (6, 0).
    for (auto [x, y] : {std::pair{-1, 0}, {640, 10}, {5, -1}, {5, 480}}) {
        EXPECT_TRUE(cellFree(x, y));
        setCell(x, y, 0);
    }
    for (uint8_t cell : game.terrainMask) ASSERT_EQ(cell, 1);
    // The last cell inside the field must still be writable, which pins the upper limits exactly.
    setCell(639, 479, 0);
    EXPECT_TRUE(cellFree(639, 479));
}
