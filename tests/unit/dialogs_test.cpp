// The dialog templates as every backend lays them out, and the report dialog
// that shows a level's result.
#include <set>

#include "test_support.h"
#include "ui/dialog_ids.h"
#include "ui/dialogs.h"

namespace {
// Checks the dialog templates as plain data, then runs the report dialog's procedure on the fake
// platform. The template tests compare sizes, ids, styles and texts with fixed values, so an
// accidental change of layout shows up. For the report, a test fills in game, queues a script of
// user actions and runs the dialog; what the procedure did is then read from the recorded run and
// from fake.calls.
const DialogTemplate* const allTemplates[] = {&startDialogTemplate, &wonReportTemplate, &lostReportTemplate};

// The order of the controls in the template is the Tab order, so moving an entry in the array
// changes what this returns.
std::vector<int> tabOrder(const DialogTemplate& t) {
    std::vector<int> ids;
    for (int i = 0; i < t.controlCount; ++i)
        if (t.controls[i].styles & styleTabStop) ids.push_back(t.controls[i].id);
    return ids;
}
}  // namespace

TEST(DialogTemplates, EveryControlLiesInsideItsDialogAndIdsAreUnique) {
    for (const DialogTemplate* t : allTemplates) {
        SCOPED_TRACE(t->resourceId);
        ASSERT_GT(t->controlCount, 0);
        std::set<int> ids;
        int defaults = 0;
        for (int i = 0; i < t->controlCount; ++i) {
            const DialogControl& c = t->controls[i];
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_LE(c.x + c.width, t->width) << c.text;
            EXPECT_LE(c.y + c.height, t->height) << c.text;
            // Negative ids mark controls that are not addressed, such as labels, and may repeat.
            // For the others, insert() reports a duplicate through its second member.
            if (c.id >= 0) {
                EXPECT_TRUE(ids.insert(c.id).second) << c.id;
            }
            if (c.kind == DialogControlKind::defaultPushButton) ++defaults;
        }
        EXPECT_EQ(defaults, 1);  // what Enter presses
        EXPECT_EQ(std::string(t->fontName), "MS Sans Serif");
        EXPECT_EQ(t->fontPoints, 8);
    }
}

TEST(DialogTemplates, StartDialog) {
    const DialogTemplate& t = startDialogTemplate;
    EXPECT_EQ(t.resourceId, 101);
    EXPECT_STREQ(t.caption, "Wibbos ");
    EXPECT_EQ(t.width, 214);
    EXPECT_EQ(t.height, 245);
    EXPECT_TRUE(t.hasSystemMenu);  // close box and Escape are Exit
    // The numbers are written out rather than taken from the id constants, so a changed constant
    // fails here too. The radio pair is absent, as neither button carries the tab stop style.
    EXPECT_EQ(tabOrder(t), (std::vector<int>{1000, 2, 9, 1004, 1005, 1006, 1013}));
    EXPECT_EQ(t.controls[0].kind, DialogControlKind::defaultPushButton);
    EXPECT_STREQ(t.controls[0].text, "Start");
    // The radio pair is one group, opened by Trainee.
    const DialogControl& trainee = t.controls[t.controlCount - 2];
    const DialogControl& expert = t.controls[t.controlCount - 1];
    EXPECT_EQ(trainee.id, 1014);
    EXPECT_EQ(trainee.kind, DialogControlKind::radioButton);
    EXPECT_TRUE(trainee.styles & styleGroup);
    EXPECT_EQ(expert.id, 1015);
    // With a group style of its own, Expert would start a new group and choosing it would no
    // longer clear Trainee.
    EXPECT_FALSE(expert.styles & styleGroup);
}

TEST(DialogTemplates, ReportsDifferOnlyInTheirPicture) {
    const DialogTemplate& won = wonReportTemplate;
    const DialogTemplate& lost = lostReportTemplate;
    EXPECT_EQ(won.resourceId, 105);
    EXPECT_EQ(lost.resourceId, 109);
    EXPECT_FALSE(won.hasSystemMenu);
    for (const DialogTemplate* t : {&won, &lost}) {
        EXPECT_STREQ(t->caption, "Wibbos - Report");
        EXPECT_EQ(t->width, 199);
        EXPECT_EQ(t->height, 154);
    }
    // The loop indexes both templates by one count, so unequal counts have to stop the test here.
    ASSERT_EQ(won.controlCount, lost.controlCount);
    for (int i = 0; i < won.controlCount; ++i) {
        const DialogControl& a = won.controls[i];
        const DialogControl& b = lost.controls[i];
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        EXPECT_EQ(a.styles, b.styles);
        // A picture control keeps its picture's number in the text field; this is the one text
        // that may differ.
        if (a.kind == DialogControlKind::picture) {
            EXPECT_STREQ(a.text, "106");
            EXPECT_STREQ(b.text, "107");
        } else {
            EXPECT_STREQ(a.text, b.text);
        }
    }
    EXPECT_EQ(tabOrder(won), (std::vector<int>{1, 1018, 1024, 1025, 1021, 1026}));
    EXPECT_STREQ(won.controls[8].text, "You had to rescue ");  // ends in a blank
}

namespace {
struct ReportDialogTest : ::testing::Test {
    void SetUp() override { resetGameAndFake(); }

    // Queues the script before starting the dialog, which takes its actions from there. The
    // returned record is the latest in fake.dialogs, so read it before running another dialog. An
    // empty script shows the dialog without closing it.
    const FakeDialogRun& run(const DialogTemplate& t, std::vector<FakeDialogAction> actions, int* result = nullptr) {
        fake.dialogScripts.push_back(std::move(actions));
        int r = platRunDialog(t, reportDialogProc);
        if (result) *result = r;
        EXPECT_TRUE(fake.dialogs.back().unknownIds.empty());
        return fake.dialogs.back();
    }
    std::vector<std::string> numberCalls() {
        std::vector<std::string> calls;
        for (const std::string& call : fake.calls)
            if (call.rfind("platDialogSetNumber", 0) == 0) calls.push_back(call.substr(20));
        return calls;
    }
};
}  // namespace

// The procedure fills in rescued, total, quota, time allowed and time left, in that order, which
// is not quite the Tab order. The remaining 37.9 appears as 37.
TEST_F(ReportDialogTest, ShowsTheFiveFieldsInOrder) {
    game.rescuedCount = 12;
    game.wibboTotal = 20;
    game.rescueQuota = 10;
    game.timeAtStart = 120.0f;
    game.timeLeft = 37.9f;
    run(wonReportTemplate, {});
    EXPECT_EQ(numberCalls(), (std::vector<std::string>{"1018 12", "1024 20", "1025 10", "1026 120", "1021 37"}));
}

TEST_F(ReportDialogTest, TimesAreTruncatedAndATimeBelowZeroShowsZero) {
    struct Case {
        float left, limit;
        unsigned shownLeft, shownLimit;
    };
    // Fractions are dropped, not rounded, so 99.99 shows 99. The field is unsigned, so -1.7 has to
    // become 0 before it is stored, or it would show as a huge number. A limit of 1e12 is held at
    // 2147483647, the largest 32-bit signed value.
    const Case cases[] = {
        {37.9f, 120.0f, 37, 120}, {-0.2f, 60.5f, 0, 60}, {-1.7f, 60.0f, 0, 60},
        {-250.0f, 99.99f, 0, 99}, {0.99f, 1e12f, 0, 2147483647u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        game.timeLeft = c.left;
        game.timeAtStart = c.limit;
        const FakeDialogRun& d = run(lostReportTemplate, {});
        EXPECT_EQ(d.controls.at(idTimeLeft).number, c.shownLeft);
        EXPECT_EQ(d.controls.at(idTimeAllowed).number, c.shownLimit);
    }
}

TEST_F(ReportDialogTest, OnlyOkAndEnterCloseIt) {
    int result = 0;
    // Escape and the close box send no command without a system menu, and a click on a number
    // field is ignored. The script runs out with the dialog still open.
    const FakeDialogRun& stays = run(wonReportTemplate, {fakeEscape(), fakeCloseBox(), fakeClick(idRescued)}, &result);
    EXPECT_FALSE(stays.ended);
    EXPECT_EQ(fakeCallCount("platDialogEnd"), 0);

    // Command 2 reaches the procedure only from a template with a close box;
    // the procedure ignores it anyway.
    reportDialogProc(DialogMessage::command, 2);
    EXPECT_EQ(fakeCallCount("platDialogEnd"), 0);

    // Enter works through the default button and so gives the same result, 1, as clicking it. The
    // Escape sent first must not prevent the later close.
    for (const FakeDialogAction& close : {fakeClick(idReportOk), fakeEnter()}) {
        const FakeDialogRun& d = run(lostReportTemplate, {fakeEscape(), close}, &result);
        EXPECT_TRUE(d.ended);
        EXPECT_EQ(result, 1);
    }
}
