// fake_window.cpp -- fake display mode, window, GL context steps, messages
// and keyboard. Every step succeeds unless a test names it in fake.failing.
#include <cstring>

#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_window_hooks.h"

// Stands in for the display, window, GL context, messages and keyboard without opening anything.
// The set-up and tear-down steps record themselves through fakeCallFails and report success unless
// their name is in fake.failing; none checks that an earlier step was made. Messages, poll results
// and key states come from the queues and fields of fake, which a test fills beforehand or from
// the two hooks.
std::function<void()> fakeBeforeKeyboardPoll;
std::function<void()> fakeOnSwapBuffers;

void fakeClearWindowHooks() {
    fakeBeforeKeyboardPoll = nullptr;
    fakeOnSwapBuffers = nullptr;
}

bool platRegisterWindowClass() { return !fakeCallFails("platRegisterWindowClass"); }
bool platUnregisterWindowClass() { return !fakeCallFails("platUnregisterWindowClass"); }
bool platChangeDisplayMode(int width, int height, int bitsPerPixel) {
    return !fakeCallFails("platChangeDisplayMode",
                          std::to_string(width) + " " + std::to_string(height) + " " + std::to_string(bitsPerPixel));
}
void platRestoreDisplayMode() { fakeCallFails("platRestoreDisplayMode"); }
bool platCreateWindow(const char* title, int width, int height, bool fullscreen) {
    return !fakeCallFails("platCreateWindow", std::string(title) + " " + std::to_string(width) + " " +
                                                  std::to_string(height) + (fullscreen ? " fullscreen" : " windowed"));
}
bool platDestroyWindow() { return !fakeCallFails("platDestroyWindow"); }
bool platGetDeviceContext() { return !fakeCallFails("platGetDeviceContext"); }
bool platReleaseDeviceContext() { return !fakeCallFails("platReleaseDeviceContext"); }
int platChoosePixelFormat(int colourBits, int depthBits) {
    // A failure gives 0, the platform's value for no suitable format; success gives format 1.
    return fakeCallFails("platChoosePixelFormat", std::to_string(colourBits) + " " + std::to_string(depthBits)) ? 0 : 1;
}
bool platSetPixelFormat(int format) { return !fakeCallFails("platSetPixelFormat", std::to_string(format)); }
bool platCreateGlContext() { return !fakeCallFails("platCreateGlContext"); }
bool platDeleteGlContext() { return !fakeCallFails("platDeleteGlContext"); }
bool platMakeGlContextCurrent() { return !fakeCallFails("platMakeGlContextCurrent"); }
bool platReleaseGlContext() { return !fakeCallFails("platReleaseGlContext"); }
bool platSyncSwapsToDisplay() { return !fakeCallFails("platSyncSwapsToDisplay"); }
void platShowWindow() { fakeCallFails("platShowWindow"); }
void platSwapBuffers() {
    fakeCallFails("platSwapBuffers");
    // Runs after the swap is recorded, so a hook that counts platSwapBuffers calls finds this one
    // included.
    if (fakeOnSwapBuffers) fakeOnSwapBuffers();
}
void platShowCursor(bool shown) { fakeCallFails("platShowCursor", shown ? "true" : "false"); }

bool platNextMessage(PlatMessage* message) {
    // Posted quits go ahead of the queued messages and leave those in place; two posts yield two
    // quit messages.
    if (fake.quitPosted > 0) {
        --fake.quitPosted;
        *message = PlatMessage{PlatMessageKind::quit, false, 0, 0, 0, 0};
        return true;
    }
    if (fake.messages.empty()) return false;
    *message = fake.messages.front();
    fake.messages.pop_front();
    return true;
}
void platPostQuit() {
    fakeCallFails("platPostQuit");
    ++fake.quitPosted;
}
void platDefaultMessage(const PlatMessage& message) {
    // Indexed by the enum's value, so the names must keep the order of PlatMessageKind: size is 3
    // and gives "size". A kind added there needs its name at the same place here.
    static const char* const kindNames[] = {"quit", "close", "activate", "size", "leftButton",
                                            "rightButton", "screenSaver", "other"};
    fakeCallFails("platDefaultMessage", kindNames[static_cast<int>(message.kind)]);
}

bool platKeyboardCreateInterface() {
    if (fakeCallFails("platKeyboardCreateInterface")) return false;
    // Counted only on success, so a create that fails owes no release.
    ++fake.interfacesHeld;
    return true;
}
bool platKeyboardCreateDevice() {
    if (fakeCallFails("platKeyboardCreateDevice")) return false;
    ++fake.devicesHeld;
    return true;
}
bool platKeyboardSetFormat() { return !fakeCallFails("platKeyboardSetFormat"); }
bool platKeyboardSetCooperation() { return !fakeCallFails("platKeyboardSetCooperation"); }
bool platKeyboardAcquire() { return !fakeCallFails("platKeyboardAcquire"); }
PlatKeyResult platKeyboardPoll(uint8_t state[256]) {
    // Runs before the result and the keys are read, so what the hook changes in fake.pollResults
    // or fake.keys already holds for this poll.
    if (fakeBeforeKeyboardPoll) fakeBeforeKeyboardPoll();
    fakeCallFails("platKeyboardPoll");
    PlatKeyResult result = PlatKeyResult::ok;
    // The result comes from this queue alone, ok once it is empty; the answer of fakeCallFails
    // isn't used here.
    if (!fake.pollResults.empty()) {
        result = fake.pollResults.front();
        fake.pollResults.pop_front();
    }
    // On a result other than ok the caller's state keeps its former bytes.
    if (result == PlatKeyResult::ok) std::memcpy(state, fake.keys, 256);
    return result;
}
void platKeyboardUnacquire() { fakeCallFails("platKeyboardUnacquire"); }
void platKeyboardReleaseDevice() {
    fakeCallFails("platKeyboardReleaseDevice");
    // Taken off without a check: 0 means creates and releases balance, and one release too many
    // shows as -1.
    --fake.devicesHeld;
}
void platKeyboardReleaseInterface() {
    fakeCallFails("platKeyboardReleaseInterface");
    --fake.interfacesHeld;
}
