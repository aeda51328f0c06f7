// state_call_probe_test.cpp -- every state call of the game's frame changes
// the state: the probe program stands in for the GL calls the frame makes
// (its own definitions win over the library's when the game is linked in),
// keeps the state they set and tallies each call that sets what already
// was, before passing it on. The texture bind is the exception the drawing
// keeps on purpose: every object binds its texture, same or not.
#include <GL/gl.h>
#include <dlfcn.h>

#include <string>

#include "frame_scenes.h"
#include "probe_support.h"
#include "render/scene.h"
#include "render/textures.h"
#include "services/game_clock.h"

namespace {
// What the calls have set so far, -1 where a call has not said yet.
struct StateTally {
    bool counting = false;
    int identity = -1, depthTest = -1, texture2d = -1, blend = -1, listBase = -1;
    float colour[3] = {-1, -1, -1};
    int calls = 0, unchanged = 0;
    std::string firstUnchanged;

    void call(const char* name, bool changes) {
        if (!counting) return;
        ++calls;
        if (!changes && unchanged++ == 0) firstUnchanged = name;
    }
    int* capability(GLenum cap) {
        return cap == GL_DEPTH_TEST ? &depthTest : cap == GL_TEXTURE_2D ? &texture2d : cap == GL_BLEND ? &blend : nullptr;
    }
} tally;

template <typename Function>
Function libraryCall(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void setCapability(GLenum cap, int on, const char* name) {
    int* known = tally.capability(cap);
    tally.call(name, !known || *known != on);
    if (known) *known = on;
}
}  // namespace

extern "C" {
void glLoadIdentity() {
    static auto next = libraryCall<void (*)()>("glLoadIdentity");
    tally.call("glLoadIdentity", tally.identity != 1);
    tally.identity = 1;
    next();
}
void glTranslated(GLdouble x, GLdouble y, GLdouble z) {
    static auto next = libraryCall<void (*)(GLdouble, GLdouble, GLdouble)>("glTranslated");
    bool moves = x != 0 || y != 0 || z != 0;
    tally.call("glTranslated", moves);
    if (moves) tally.identity = 0;
    next(x, y, z);
}
void glCallLists(GLsizei n, GLenum type, const GLvoid* lists) {
    static auto next = libraryCall<void (*)(GLsizei, GLenum, const GLvoid*)>("glCallLists");
    if (n > 0) tally.identity = 0;  // every glyph's list moves the pen
    next(n, type, lists);
}
void glEnable(GLenum cap) {
    static auto next = libraryCall<void (*)(GLenum)>("glEnable");
    setCapability(cap, 1, "glEnable");
    next(cap);
}
void glDisable(GLenum cap) {
    static auto next = libraryCall<void (*)(GLenum)>("glDisable");
    setCapability(cap, 0, "glDisable");
    next(cap);
}
void glColor3f(GLfloat red, GLfloat green, GLfloat blue) {
    static auto next = libraryCall<void (*)(GLfloat, GLfloat, GLfloat)>("glColor3f");
    float* known = tally.colour;
    tally.call("glColor3f", known[0] != red || known[1] != green || known[2] != blue);
    known[0] = red;
    known[1] = green;
    known[2] = blue;
    next(red, green, blue);
}
void glListBase(GLuint base) {
    static auto next = libraryCall<void (*)(GLuint)>("glListBase");
    tally.call("glListBase", tally.listBase != static_cast<int>(base));
    tally.listBase = static_cast<int>(base);
    next(base);
}
}

namespace {
struct StateCallProbe : ::testing::Test {
    TempGameFolder folder;
    void SetUp() override {
        resetForProbe();
        writeProbeTextures();
        ASSERT_TRUE(initRendering());
        tally = StateTally{};
    }
    void TearDown() override {
        tally.counting = false;
        clearScene();
        useRealClock();
    }
};
}  // namespace

// The second frame of each scene is tallied, so that it starts from the
// state a frame leaves; the set-up has told the tally the list base.
TEST_F(StateCallProbe, NoStateCallOfTheFrameSetsWhatAlreadyWas) {
    const struct {
        const char* name;
        void (*fill)();
    } scenes[] = {{"largest", fillLargestScene}, {"typical", fillTypicalScene}, {"post-nuke", fillPostNukeScene}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.name);
        scene.fill();
        renderFrame();
        tally.calls = tally.unchanged = 0;
        tally.firstUnchanged.clear();
        tally.counting = true;
        renderFrame();
        tally.counting = false;
        EXPECT_GT(tally.calls, 20);
        EXPECT_EQ(tally.unchanged, 0) << "the first: " << tally.firstUnchanged;
    }
}

// The tally itself sees a call that changes nothing.
TEST_F(StateCallProbe, TheTallySeesACallThatChangesNothing) {
    tally.counting = true;
    glLoadIdentity();
    glLoadIdentity();
    glEnable(GL_BLEND);
    glEnable(GL_BLEND);
    glDisable(GL_BLEND);
    tally.counting = false;
    EXPECT_EQ(tally.calls, 5);
    EXPECT_EQ(tally.unchanged, 2);
    EXPECT_EQ(tally.firstUnchanged, "glLoadIdentity");
}
