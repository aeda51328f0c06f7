// fake_platform.h -- the scripted backend of the tests and the headless
// runner. Every service call is recorded in order in fake.calls, and any call
// can be made to fail by name. Nothing touches a screen, a sound card or a
// keyboard; files are real files (with the case-blind lookup).
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

struct FakeMessageBox {
    std::string text, caption;
    PlatButtons buttons;
    PlatIcon icon;
};

struct FakePlatform {
    std::vector<std::string> calls;        // "name" or "name args", in call order
    std::set<std::string> failing;         // names of calls that fail
    bool recordCalls = true;

    // counter
    bool hasPerformanceCounter = true;
    int64_t counterFrequency = 1000000;
    int64_t counterReading = 0;
    uint32_t millisecondTimer = 0;

    // message boxes
    std::vector<FakeMessageBox> messageBoxes;
    std::deque<PlatAnswer> answers;        // next answers; ok/yes when empty

    // window messages, taken from the front
    std::deque<PlatMessage> messages;
    int quitPosted = 0;

    // keyboard: polls take results (ok when empty) and copy keys
    std::deque<PlatKeyResult> pollResults;
    uint8_t keys[256] = {};
    int interfacesHeld = 0, devicesHeld = 0;

    // modal dialogs: the script run on each platRunDialog; ends with result
    std::vector<std::string> dialogLog;
};

extern FakePlatform fake;

// Resets the fake to its defaults (all calls succeed, nothing recorded).
void fakeReset();
// Records the call; returns true when the test has made it fail.
bool fakeCallFails(const std::string& name, const std::string& args = "");
// Number of recorded calls whose name (the text before the first blank) is name.
int fakeCallCount(const std::string& name);
