// window_creation_test.cpp -- the game window's creation and destruction with
// the fake backend: every failing step shows its own message and undoes what
// was made; the fullscreen question; every failing step of destruction. The
// successful creation needs a real GL context and is probed in tests/render.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "services/event_log.h"
#include "shell/game_window.h"
#include "test_support.h"

namespace {
// Runs createGameWindow and destroyGameWindow against the fake platform and checks what they asked
// of it. A test names the calls that are to fail in fake.failing, puts replies to questions in
// fake.answers, and then compares the recorded calls and message boxes, and in places
// game.fullscreen or the log. Because calls are recorded in order, the tests can check that
// cleanup comes before the error message. Tests that run several cases reset the game and the fake
// before each one, as SetUp runs only once per test.
struct WindowCreationTest : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        resetGameAndFake();
        std::filesystem::create_directories("data");
        logRestart("Start Wibbo:");
    }
    // The calls recorded from the first one named `name` on.
    std::vector<std::string> callsFrom(const std::string& name) {
        // Compares only the beginning, because some entries carry arguments after the name, as in
        // "platCreateWindow Wibbos - TaPiR 640 480 windowed". Without a match the result is empty.
        auto first = std::find_if(fake.calls.begin(), fake.calls.end(),
                                  [&](const std::string& call) { return call.compare(0, name.size(), name) == 0; });
        return std::vector<std::string>(first, fake.calls.end());
    }
    // Needs the whole entry, arguments included. Absence gives -1, which would pass a "comes
    // before" check, so callers must rule it out first.
    int indexOf(const std::string& call) {
        auto found = std::find(fake.calls.begin(), fake.calls.end(), call);
        return found == fake.calls.end() ? -1 : static_cast<int>(found - fake.calls.begin());
    }
};

// The undone list holds bare names, so it suits cleanup calls that are recorded without arguments.
struct CreationStepCase {
    const char* failingCall;
    const char* text;
    std::vector<std::string> undone;  // the calls after the failing one, up to its message
};
}  // namespace

TEST_F(WindowCreationTest, EachFailingStepShowsItsTextAndUndoesWhatWasMade) {
    // Rows follow the order of creation, and each undone list runs backwards through what was
    // made. Choosing and setting the pixel format make nothing that needs releasing, so three rows
    // in sequence share one list. When making the context current fails, the context is still
    // released before it is deleted.
    const std::vector<CreationStepCase> cases = {
        {"platRegisterWindowClass", "Failed To Register The Window Class.", {}},
        {"platCreateWindow", "Window Creation Error.", {"platUnregisterWindowClass"}},
        {"platGetDeviceContext", "Can't Create A GL Device Context.", {"platDestroyWindow", "platUnregisterWindowClass"}},
        {"platChoosePixelFormat",
         "Can't Find A Suitable PixelFormat.",
         {"platReleaseDeviceContext", "platDestroyWindow", "platUnregisterWindowClass"}},
        {"platSetPixelFormat",
         "Can't Set The PixelFormat.",
         {"platReleaseDeviceContext", "platDestroyWindow", "platUnregisterWindowClass"}},
        {"platCreateGlContext",
         "Can't Create A GL Rendering Context.",
         {"platReleaseDeviceContext", "platDestroyWindow", "platUnregisterWindowClass"}},
        {"platMakeGlContextCurrent",
         "Can't Activate The GL Rendering Context.",
         {"platReleaseGlContext", "platDeleteGlContext", "platReleaseDeviceContext", "platDestroyWindow",
          "platUnregisterWindowClass"}},
    };
    for (const CreationStepCase& step : cases) {
        SCOPED_TRACE(step.failingCall);
        // Clears the failure, calls and message box of the case before; otherwise the count of one
        // box below would fail from the second case on.
        resetGameAndFake();
        fake.failing.insert(step.failingCall);

        EXPECT_FALSE(createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap));

        // Stops here on a wrong count, since the lines below index the first box.
        ASSERT_EQ(fake.messageBoxes.size(), 1u);
        EXPECT_EQ(fake.messageBoxes[0].text, step.text);
        EXPECT_EQ(fake.messageBoxes[0].caption, "ERROR");
        EXPECT_EQ(fake.messageBoxes[0].buttons, PlatButtons::ok);
        EXPECT_EQ(fake.messageBoxes[0].icon, PlatIcon::exclamation);

        std::vector<std::string> after = callsFrom(step.failingCall);
        ASSERT_FALSE(after.empty());
        // The failing call may be recorded with arguments, so its entry is taken from the
        // recording itself; the check is on what follows it.
        std::vector<std::string> expected = {after.front()};
        expected.insert(expected.end(), step.undone.begin(), step.undone.end());
        // The message must be the last call: by the time the box is shown, everything made has
        // been undone.
        expected.push_back("platMessageBox ERROR");
        EXPECT_EQ(after, expected);
        EXPECT_EQ(fakeCallCount("platShowWindow"), 0);
        // The line written in SetUp outlives the resets, so finding it alone shows that failed
        // creations log nothing.
        EXPECT_EQ(logLines(), std::vector<std::string>{"Start Wibbo:"});
    }
}

// Once the context is current the window asks for one swap per refresh; a
// driver that refuses changes nothing else: the same steps, the same
// messages, the same log.
TEST_F(WindowCreationTest, TheWindowAsksForOneSwapPerRefreshAndARefusalChangesNothing) {
    // Index 0 holds the run where the driver accepts the request, index 1 the run where it
    // refuses.
    std::vector<std::string> calls[2];
    std::vector<std::string> texts[2];
    std::vector<std::string> logs[2];
    for (int refused = 0; refused < 2; ++refused) {
        // Each run gets its own folder, so both logs start from nothing. The fixture's folder
        // becomes the working directory again when the pass ends.
        TempGameFolder own;
        resetGameAndFake();
        std::filesystem::create_directories("data");
        logRestart("Start Wibbo:");
        if (refused) fake.failing.insert("platSyncSwapsToDisplay");
        // The result is left unchecked: what matters is that both runs go equally far.
        createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap);
        calls[refused] = fake.calls;
        for (const FakeMessageBox& box : fake.messageBoxes) texts[refused].push_back(box.text);
        logs[refused] = logLines();
    }
    auto current = std::find(calls[0].begin(), calls[0].end(), "platMakeGlContextCurrent");
    ASSERT_NE(current, calls[0].end());
    // Makes sure there is a next entry before it is read below.
    ASSERT_NE(current + 1, calls[0].end());
    EXPECT_EQ(*(current + 1), "platSyncSwapsToDisplay");
    // The fake was reset between the runs, so this counts the refused one; the equal call lists
    // then carry the result over to the other.
    EXPECT_EQ(fakeCallCount("platSyncSwapsToDisplay"), 1);
    EXPECT_EQ(calls[0], calls[1]);
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_EQ(logs[0], logs[1]);
}

TEST_F(WindowCreationTest, WindowedCreationAsksForNoDisplayModeAndMakesABorderedWindow) {
    fake.failing.insert("platGetDeviceContext");  // stop before the rendering context
    createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap);
    EXPECT_EQ(fakeCallCount("platChangeDisplayMode"), 0);
    EXPECT_EQ(fakeCallCount("platRestoreDisplayMode"), 0);
    // The entry ends in the kind of window, so this one string checks title, size and border
    // together.
    EXPECT_GE(indexOf("platCreateWindow Wibbos - TaPiR 640 480 windowed"), 0);
    EXPECT_EQ(game.fullscreen, 0);
}

TEST_F(WindowCreationTest, PixelFormatAsksForTheFirstCreationsColourBitsAndSixteenBitDepth) {
    // Fails after the pixel format has been chosen, so both creations reach that request.
    fake.failing.insert("platCreateGlContext");
    createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap);
    createGameWindow(windowTitle, 640, 480, 32, false, TerrainMaskStep::readFromMap);  // the descriptor keeps its first colour bits
    // The entry gives colour bits, then depth bits. Had the second creation asked for its own 32,
    // it would read "platChoosePixelFormat 32 16" and the count would be 1.
    EXPECT_EQ(std::count(fake.calls.begin(), fake.calls.end(), "platChoosePixelFormat 16 16"), 2);
}

TEST_F(WindowCreationTest, FullscreenSwitchesTheModeAndTheFailedWindowRestoresItBeforeTheMessage) {
    // Fails after the mode switch, so there is a display mode to give back.
    fake.failing.insert("platCreateWindow");
    EXPECT_FALSE(createGameWindow(windowTitle, 640, 480, 16, true, TerrainMaskStep::readFromMap));
    EXPECT_GE(indexOf("platChangeDisplayMode 640 480 16"), 0);
    EXPECT_GE(indexOf("platCreateWindow Wibbos - TaPiR 640 480 fullscreen"), 0);
    int restored = indexOf("platRestoreDisplayMode");
    int cursorShown = indexOf("platShowCursor true");
    int message = indexOf("platMessageBox ERROR");
    // With the restore known to be present, the two comparisons below also prove the other
    // entries: a missing one would be -1 and could not be greater.
    ASSERT_GE(restored, 0);
    EXPECT_LT(restored, cursorShown);
    EXPECT_LT(cursorShown, message);
    // The failed creation does not clear the flag; the next test shows that choosing windowed mode
    // does.
    EXPECT_EQ(game.fullscreen, 1);
}

TEST_F(WindowCreationTest, RefusedModeAndYesPlaysInAWindow) {
    // The first failure brings up the question, and the second stops the creation once it has gone
    // on in a window.
    fake.failing = {"platChangeDisplayMode", "platGetDeviceContext"};
    fake.answers = {PlatAnswer::yes};
    createGameWindow(windowTitle, 640, 480, 16, true, TerrainMaskStep::readFromMap);

    // The question comes first and the device context error second, so both indexes below rely on
    // this count.
    ASSERT_EQ(fake.messageBoxes.size(), 2u);
    EXPECT_EQ(fake.messageBoxes[0].text,
              "The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use Windowed Mode Instead?");
    EXPECT_EQ(fake.messageBoxes[0].caption, "Vexo GL");
    EXPECT_EQ(fake.messageBoxes[0].buttons, PlatButtons::yesNo);
    EXPECT_EQ(fake.messageBoxes[0].icon, PlatIcon::exclamation);
    EXPECT_EQ(fake.messageBoxes[1].text, "Can't Create A GL Device Context.");
    EXPECT_EQ(game.fullscreen, 0);
    EXPECT_GE(indexOf("platCreateWindow Wibbos - TaPiR 640 480 windowed"), 0);
    // Windowed by now, so there is no mode to give back.
    EXPECT_EQ(fakeCallCount("platRestoreDisplayMode"), 0);
}

// Unlike the failures above, this refusal ends the creation with no cleanup call at all, not even
// for the window class.
TEST_F(WindowCreationTest, RefusedModeAndNoEndsWithoutAWindowAndWithoutDestroying) {
    fake.failing = {"platChangeDisplayMode"};
    fake.answers = {PlatAnswer::no};
    EXPECT_FALSE(createGameWindow(windowTitle, 640, 480, 16, true, TerrainMaskStep::readFromMap));

    // The question is box 0, and the closing notice that follows the answer is box 1.
    ASSERT_EQ(fake.messageBoxes.size(), 2u);
    EXPECT_EQ(fake.messageBoxes[1].text, "Program Will Now Close.");
    EXPECT_EQ(fake.messageBoxes[1].caption, "ERROR");
    EXPECT_EQ(fake.messageBoxes[1].buttons, PlatButtons::ok);
    EXPECT_EQ(fake.messageBoxes[1].icon, PlatIcon::stop);
    EXPECT_EQ(fakeCallCount("platCreateWindow"), 0);
    EXPECT_EQ(fakeCallCount("platUnregisterWindowClass"), 0);
    EXPECT_EQ(fakeCallCount("platRestoreDisplayMode"), 0);
}

namespace {
// Needs no list of later calls, because the full teardown is expected whichever step fails.
struct ShutdownStepCase {
    const char* failingCall;
    const char* text;
};
}  // namespace

// A creation that fails at its last window step leaves everything made, so
// its destruction runs every step.
TEST_F(WindowCreationTest, EachFailingDestructionStepShowsItsMessageAndTheLaterStepsStillRun) {
    const std::vector<ShutdownStepCase> cases = {
        {"platReleaseGlContext", "Release Of DC And RC Failed."},
        {"platDeleteGlContext", "Release Rendering Context Failed."},
        {"platReleaseDeviceContext", "Release Device Context Failed."},
        {"platDestroyWindow", "Could Not Release hWnd."},
        {"platUnregisterWindowClass", "Could Not Unregister Class."},
    };
    // The complete teardown in its required order: the context is released, then deleted, and the
    // device context goes before the window it belongs to.
    const std::vector<std::string> teardown = {"platReleaseGlContext", "platDeleteGlContext",
                                               "platReleaseDeviceContext", "platDestroyWindow",
                                               "platUnregisterWindowClass"};
    for (const ShutdownStepCase& step : cases) {
        SCOPED_TRACE(step.failingCall);
        resetGameAndFake();
        // The first failure makes the creation tear everything down, and the second strikes one
        // step of that teardown.
        fake.failing = {"platMakeGlContextCurrent", step.failingCall};
        createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap);

        ASSERT_EQ(fake.messageBoxes.size(), 2u);
        // The shutdown message is box 0 because the teardown runs before the creation reports its
        // own error, which is box 1.
        EXPECT_EQ(fake.messageBoxes[0].text, step.text);
        EXPECT_EQ(fake.messageBoxes[0].caption, "SHUTDOWN ERROR");
        EXPECT_EQ(fake.messageBoxes[0].buttons, PlatButtons::ok);
        EXPECT_EQ(fake.messageBoxes[0].icon, PlatIcon::information);
        EXPECT_EQ(fake.messageBoxes[1].text, "Can't Activate The GL Rendering Context.");

        // Every step ran once, in order, whichever failed.
        std::vector<std::string> ran;
        // Starts at the first teardown step and drops the other entries, such as the shutdown
        // message box that appears between two steps.
        for (const std::string& call : callsFrom("platReleaseGlContext"))
            if (std::find(teardown.begin(), teardown.end(), call) != teardown.end()) ran.push_back(call);
        EXPECT_EQ(ran, teardown);
    }
}

TEST_F(WindowCreationTest, DestroyingWhatWasNeverMadeOnlyUnregistersTheClass) {
    // Marks the game as windowed, so that no display mode has to be restored and the call list can
    // be compared exactly.
    game.fullscreen = 0;
    destroyGameWindow();
    // Comparing the whole list shows that no release is tried for a context or window that does
    // not exist, while the class is unregistered regardless.
    EXPECT_EQ(fake.calls, std::vector<std::string>{"platUnregisterWindowClass"});
    EXPECT_TRUE(fake.messageBoxes.empty());
}

TEST_F(WindowCreationTest, ALaterFailedCreationReleasesNothingOfTheEarlierWindow) {
    // This creation gets as far as a rendering context and then has to tear it all down, which
    // leaves its traces to be checked next.
    fake.failing = {"platMakeGlContextCurrent"};
    createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap);
    // Empties only the recordings. A full reset would also put the play state back to the
    // program's start, and the second creation has to follow directly on the first.
    fake.calls.clear();
    fake.messageBoxes.clear();

    // The first name stops the new creation before it has a device context. The two releases are
    // set to fail as well, so that an attempt to release something left from the earlier window
    // would bring up an extra message box besides raising the counts below.
    fake.failing = {"platGetDeviceContext", "platReleaseDeviceContext", "platReleaseGlContext"};
    createGameWindow(windowTitle, 640, 480, 16, false, TerrainMaskStep::readFromMap);
    ASSERT_EQ(fake.messageBoxes.size(), 1u);
    EXPECT_EQ(fake.messageBoxes[0].text, "Can't Create A GL Device Context.");
    EXPECT_EQ(fakeCallCount("platReleaseDeviceContext"), 0);
    EXPECT_EQ(fakeCallCount("platReleaseGlContext"), 0);
}
