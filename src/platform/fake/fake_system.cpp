// fake_system.cpp -- fake counter, file replacing, sound, music, message boxes
// and shell.
#include <algorithm>

#include "platform/common/case_blind_files.h"
#include "platform/fake/fake_platform.h"

// Keeps the one global fake and answers the counter, file, sound, music, message box and shell
// calls from it. The recorded services go through fakeCallFails, which logs the call and tells
// whether its name is in fake.failing; those that return nothing ignore that answer. The counter
// calls just read fields and leave no record.
FakePlatform fake;

// Assigns a fresh struct, so each field returns to its default initialiser; the window hooks live
// outside it and stay set.
void fakeReset() { fake = FakePlatform{}; }

bool fakeCallFails(const std::string& name, const std::string& args) {
    // Logged before the failure check, so a call made to fail still counts.
    if (fake.recordCalls) fake.calls.push_back(args.empty() ? name : name + " " + args);
    return fake.failing.count(name) != 0;
}

int fakeCallCount(const std::string& name) {
    return static_cast<int>(std::count_if(fake.calls.begin(), fake.calls.end(), [&](const std::string& call) {
        // Without a blank, find gives npos and the whole entry is compared; "platMusicClose"
        // therefore doesn't count "platMusicCloseStream a.ogg".
        return call.compare(0, call.find(' '), name) == 0;
    }));
}

bool platCounterFrequency(int64_t* countsPerSecond) {
    if (!fake.hasPerformanceCounter) return false;
    *countsPerSecond = fake.counterFrequency;
    return true;
}
int64_t platCounterReading() { return fake.counterReading; }
uint32_t platMillisecondTimer() { return fake.millisecondTimer; }

// Real files, as everywhere in the fake; a test can make the write fail.
bool platWriteFileReplacing(const char* path, const void* bytes, size_t size) {
    // Returns before the disk is touched, so the old file stays as it was.
    if (fakeCallFails("platWriteFileReplacing", path ? path : "null")) return false;
    return writeFileReplacingCaseBlind(path, bytes, size);
}

void platPlayWave(const char* path) { fakeCallFails("platPlayWave", path); }

struct PlatMusicStream {
    std::string path;
};

bool platMusicInit(int mixRate, int softwareChannels, unsigned flags) {
    return !fakeCallFails("platMusicInit", std::to_string(mixRate) + " " + std::to_string(softwareChannels) + " " +
                                               std::to_string(flags));
}
PlatMusicStream* platMusicOpenLooping(const char* path) {
    if (fakeCallFails("platMusicOpenLooping", path)) return nullptr;
    // The caller owns the stream until platMusicCloseStream deletes it.
    return new PlatMusicStream{path};
}
void platMusicPlay(int channel, PlatMusicStream* stream) {
    fakeCallFails("platMusicPlay", std::to_string(channel) + " " + (stream ? stream->path : "null"));
}
void platMusicCloseStream(PlatMusicStream* stream) {
    fakeCallFails("platMusicCloseStream", stream ? stream->path : "null");
    delete stream;
}
void platMusicClose() { fakeCallFails("platMusicClose"); }

PlatAnswer platMessageBox(const char* text, const char* caption, PlatButtons buttons, PlatIcon icon) {
    fakeCallFails("platMessageBox", caption);
    fake.messageBoxes.push_back(FakeMessageBox{text, caption, buttons, icon, fakeRunningDialog()});
    if (!fake.answers.empty()) {
        PlatAnswer answer = fake.answers.front();
        fake.answers.pop_front();
        return answer;
    }
    // With no scripted answer left, a yesNo box gets yes, the other kind ok.
    return buttons == PlatButtons::yesNo ? PlatAnswer::yes : PlatAnswer::ok;
}

void platOpenDocument(const char* path) { fakeCallFails("platOpenDocument", path); }
