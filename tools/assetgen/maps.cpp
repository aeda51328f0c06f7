// maps.cpp -- writes every shipped level: its map picture, its level file and
// its line in the map list, all under the game folder's Data/Maps.
#include "maps.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "image.h"
#include "maps_canvas.h"
#include "maps_paint.h"

namespace {

bool writeLevelFile(const std::string& path, const LevelDesign& d) {
    static const char* labels[7] = {"Builder:", "Blocker:", "Tunneler:", "Bomber:", "Digger:", "Floater:", "Climber:"};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << "Time: " << d.timeTrainee << ' ' << d.timeExpert << '\n';
    out << "Count: " << d.count << ' ' << d.quota << '\n';
    out << "Start: " << d.startX << ' ' << d.startY << ' ' << d.startDirection << '\n';
    out << "Exit: " << d.exitLeft << ' ' << d.exitTop << ' ' << d.exitRight << ' ' << d.exitBottom << '\n';
    out << "Arrow: " << d.arrowX << ' ' << d.arrowY << '\n';
    // The labels must stay in the order of LevelDesign's stock, since only the index ties them
    // together. The Trainee number comes first: First_Steps gives "Builder: 3 1".
    for (int k = 0; k < 7; ++k) out << labels[k] << ' ' << d.stock[k][0] << ' ' << d.stock[k][1] << '\n';
    // Closing flushes what is still buffered, so a write that fails only then still shows in the
    // result.
    out.close();
    return !out.fail();
}

}  // namespace

bool writeMaps(const std::string& gameDir) {
    const std::string folder = gameDir + "/Data/Maps/";
    // Only the parent of the given path is made, so a file name is added to get Data/Maps itself.
    // This must precede the open, which makes no folders.
    makeParentFolders(folder + "maplist.ini");
    const auto& levels = levelDesigns();
    std::ofstream list(folder + "maplist.ini", std::ios::binary | std::ios::trunc);
    if (!list) return false;
    list << levels.size() << '\n';
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelDesign& d = levels[i];
        const int number = static_cast<int>(i) + 1;
        list << d.name << '\n';
        // A canvas holds 640 x 480 = 307200 bytes, so it lives on the heap. A new one per level
        // starts with all cells free.
        auto cells = std::make_unique<MapCanvas>();
        d.shape(*cells);
        Image picture = paintMap(*cells, d, number * 101);
        // The caption is lettered over the finished paint, so it has to come after paintMap and
        // before the picture is written.
        if (!paintCaption(picture, d, number)) return false;
        if (!writeTga(folder + "map" + std::to_string(number) + ".TGA", picture, 32)) return false;
        if (!writeLevelFile(folder + "map" + std::to_string(number) + ".lev", d)) return false;
    }
    list.close();
    return !list.fail();
}
