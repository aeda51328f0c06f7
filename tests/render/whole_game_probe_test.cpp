// whole_game_probe_test.cpp -- whole games through the program's entry with
// the fake backend and the probes' real GL context: however play ends
// (Escape, the close box, a keyboard error), the same teardown runs in order,
// the lost report follows and the event log holds the game's lines.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fake/fake_window_hooks.h"
#include "probe_support.h"
#include "platform/platform.h"
#include "ui/dialog_ids.h"
#include "ui/dialogs.h"

namespace {
struct WholeGameProbe : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override { freshGame(); }
    // Everything under "Data", as the game folder has it.
    void freshGame() {
        resetForProbe();
        std::filesystem::remove_all("data");
        writeProbeTextures();
        writeFile("Data/Maps/maplist.ini", "1 Meadow\n");
        writeFile("Data/wibbos.ini", "0\n0\n0\n0\n");  // windowed, Trainee, no sound, no music
        writeFile("Data/Maps/map1.lev", "Time 100 100\nWibbos 2 2\nStart 100 230 2\nExit 0 0 1 1\nArrow 50 50\n");
        // Map 1, Start; then the report is left as it opens and the next start
        // dialog too, which ends the program.
        fake.dialogScripts.push_back({fakeSelect(idMapList, 1), fakeClick(idStart)});
    }
    void TearDown() override { resetForProbe(); }
    int indexOf(const std::string& call) {
        auto found = std::find(fake.calls.begin(), fake.calls.end(), call);
        return found == fake.calls.end() ? -1 : static_cast<int>(found - fake.calls.begin());
    }
};

enum class Ending { escape, closeBox, keyboardError };
}  // namespace

TEST_F(WholeGameProbe, EveryWayOutOfPlayTearsDownInOrderAndReportsALoss) {
    for (Ending ending : {Ending::escape, Ending::closeBox, Ending::keyboardError}) {
        SCOPED_TRACE(static_cast<int>(ending));
        if (ending != Ending::escape) freshGame();
        int polls = 0;
        fakeBeforeKeyboardPoll = [&] {
            if (++polls != 3) return;
            if (ending == Ending::escape) fake.keys[keyEscape] = 0x80;
            if (ending == Ending::closeBox) fake.messages.push_back(PlatMessage{PlatMessageKind::close, false, 0, 0, 0, 0});
            if (ending == Ending::keyboardError) fake.pollResults = {PlatKeyResult::failed};
        };
        EXPECT_EQ(gameMain(), 0);

        ASSERT_EQ(fake.dialogs.size(), 3u);
        EXPECT_EQ(fake.dialogs[1].resourceId, 109);
        EXPECT_EQ(fake.messageBoxes.size(), ending == Ending::keyboardError ? 1u : 0u);
        EXPECT_GE(fakeCallCount("platSwapBuffers"), 2);

        // The teardown: keyboard, font lists (no call of ours), window, then the report.
        std::vector<int> order = {indexOf("platKeyboardReleaseInterface"), indexOf("platReleaseGlContext"),
                                  indexOf("platDestroyWindow"), indexOf("platUnregisterWindowClass"),
                                  indexOf("platRunDialog 109")};
        for (size_t i = 0; i < order.size(); ++i) ASSERT_GE(order[i], 0) << i;
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));

        std::vector<std::string> expected = {"Start Wibbo:"};
        expected.insert(expected.end(), 20, "Texture Loaded successfully");
        expected.insert(expected.end(), {"CMap Created successfully", "OpenGL Started successfully",
                                         "DirectInput Started successfully", "",
                                         "Program closed. (Shut Down All Systems)",
                                         "Timer Initialized successfully"});
        EXPECT_EQ(logLines(), expected);
    }
}
