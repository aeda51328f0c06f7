// The message box that the SDL and browser backends draw as a dialog: its
// layout for the text, and the answers its buttons, Escape and the close box
// give, run by the fake's modal loop on the shared dialog rules.
#include <gtest/gtest.h>

#include "platform/common/message_box.h"
#include "platform/fake/fake_platform.h"

namespace {
// The desktop dialogs' base units, and a text of 120 x 13 pixels.
constexpr MessageBoxLettering oneLine = {120, 13, 1.5f, 1.625f};

const DialogControl* controlWithId(const MessageBoxLayout& box, int id) {
    for (int i = 0; i < box.dialog.controlCount; ++i)
        if (box.controls[i].id == id) return &box.controls[i];
    return nullptr;
}

TEST(MessageBox, TheIconTheTextBesideItAndTheButtonsCentredBelow) {
    MessageBoxLayout box{};
    layOutMessageBox(&box, "Level file missing", "Wibbos", PlatButtons::ok, PlatIcon::exclamation, oneLine);
    ASSERT_EQ(box.dialog.controlCount, 3);
    EXPECT_STREQ(box.dialog.caption, "Wibbos");
    EXPECT_TRUE(box.dialog.hasSystemMenu);
    EXPECT_EQ(box.controls[0].kind, DialogControlKind::picture);
    EXPECT_STREQ(box.controls[0].text, "32515");
    const DialogControl& text = box.controls[1];
    EXPECT_STREQ(text.text, "Level file missing");
    EXPECT_EQ(text.x, 10 + 22 + 8);
    EXPECT_EQ(text.width, 80 + 1);  // 120 pixels at 1.5 a unit, and one to spare
    EXPECT_EQ(text.height, 8);
    EXPECT_EQ(text.y, 10 + 6);  // centred on the icon
    const DialogControl* ok = controlWithId(box, 1);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->kind, DialogControlKind::defaultPushButton);
    EXPECT_EQ(box.dialog.width, text.x + text.width + 10);
    EXPECT_EQ(ok->x, (box.dialog.width - 50) / 2);
    EXPECT_EQ(ok->y, 10 + 20 + 10);  // below the icon, the taller of the two
    EXPECT_EQ(box.dialog.height, ok->y + 14 + 7);
}

TEST(MessageBox, AYesNoChoiceHasNoCloseBoxAndAShortTextKeepsTheButtonsRoom) {
    constexpr MessageBoxLettering shortText = {30, 13, 1.5f, 1.625f};
    MessageBoxLayout box{};
    layOutMessageBox(&box, "Quit?", "Wibbos", PlatButtons::ok, PlatIcon::information, shortText);
    EXPECT_EQ(box.dialog.width, 120);  // the smallest box
    EXPECT_STREQ(box.controls[0].text, "32516");

    layOutMessageBox(&box, "Play windowed?", "Wibbos", PlatButtons::yesNo, PlatIcon::information, shortText);
    EXPECT_FALSE(box.dialog.hasSystemMenu);
    EXPECT_EQ(box.dialog.width, 10 + 50 + 6 + 50 + 10);  // the two buttons and the margins
    const DialogControl* yes = controlWithId(box, 6);
    const DialogControl* no = controlWithId(box, 7);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(yes->kind, DialogControlKind::defaultPushButton);
    EXPECT_EQ(no->kind, DialogControlKind::pushButton);
    EXPECT_EQ(yes->x, 10);
    EXPECT_EQ(no->x, yes->x + 50 + 6);
    EXPECT_EQ(yes->y, no->y);
}

TEST(MessageBox, ATallTextPushesTheButtonsDownAndStopAndErrorShareTheStopIcon) {
    MessageBoxLayout box{};
    layOutMessageBox(&box, "one\ntwo\nthree", "Wibbos", PlatButtons::ok, PlatIcon::error, {30, 65, 1.5f, 1.625f});
    EXPECT_STREQ(box.controls[0].text, "32513");
    EXPECT_EQ(box.controls[1].y, 10);
    EXPECT_EQ(box.controls[1].height, 40);
    EXPECT_EQ(controlWithId(box, 1)->y, 10 + 40 + 10);
    layOutMessageBox(&box, nullptr, "Wibbos", PlatButtons::ok, PlatIcon::stop, oneLine);
    EXPECT_STREQ(box.controls[0].text, "32513");
    EXPECT_STREQ(box.controls[1].text, "");
}

TEST(MessageBox, OkEscapeAndTheCloseBoxAnswerOkAndYesAndNoThemselves) {
    struct Case {
        PlatButtons buttons;
        std::vector<FakeDialogAction> script;
        PlatAnswer answer;
        int result;
    } cases[] = {
        {PlatButtons::ok, {fakeEnter()}, PlatAnswer::ok, 1},
        {PlatButtons::ok, {fakeEscape()}, PlatAnswer::ok, 1},
        {PlatButtons::ok, {fakeCloseBox()}, PlatAnswer::ok, 1},
        {PlatButtons::yesNo, {fakeEnter()}, PlatAnswer::yes, 6},
        {PlatButtons::yesNo, {fakeClick(7)}, PlatAnswer::no, 7},
        // No Escape and no close box on a choice: the box stays open.
        {PlatButtons::yesNo, {fakeEscape(), fakeCloseBox()}, PlatAnswer::no, 0},
    };
    for (const Case& c : cases) {
        fakeReset();
        fake.dialogScripts.push_back(c.script);
        EXPECT_EQ(runMessageBox("Text", "Wibbos", c.buttons, PlatIcon::exclamation, oneLine), c.answer);
        ASSERT_EQ(fake.dialogs.size(), 1u);
        EXPECT_EQ(fake.dialogs[0].result, c.result);
        EXPECT_EQ(fake.dialogs[0].ended, c.result != 0);
    }
    fakeReset();
}
}  // namespace
