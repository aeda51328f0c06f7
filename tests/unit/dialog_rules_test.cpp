// The dialog rules that the SDL dialogs and the fake ones share: radio
// groups, check boxes, Enter, Escape and the close box, Space and Tab, on a
// small template of our own and on the start dialog as the player works it.
#include <string>
#include <vector>

#include "platform/common/dialog_rules.h"
#include "test_support.h"
#include "ui/dialog_ids.h"
#include "ui/dialogs.h"

namespace {
// Two radio groups and a check box between plain buttons; the second group
// starts at its first radio, the label after it starts a group of its own.
const DialogControl fixtureControls[] = {
    {10, DialogControlKind::pushButton, "A", 0, 0, 10, 10, styleTabStop},
    {11, DialogControlKind::defaultPushButton, "B", 0, 0, 10, 10, styleTabStop},
    {20, DialogControlKind::radioButton, "r1", 0, 0, 10, 10, styleGroup | styleTabStop},
    {21, DialogControlKind::radioButton, "r2", 0, 0, 10, 10, 0},
    {30, DialogControlKind::radioButton, "s1", 0, 0, 10, 10, styleGroup},
    {31, DialogControlKind::radioButton, "s2", 0, 0, 10, 10, 0},
    {-1, DialogControlKind::label, "text", 0, 0, 10, 10, styleGroup},
    {40, DialogControlKind::checkBox, "c", 0, 0, 10, 10, styleTabStop},
    {50, DialogControlKind::listBox, "", 0, 0, 10, 10, styleTabStop},
};
DialogTemplate fixture(bool systemMenu) {
    return {900, "fixture", 100, 100, systemMenu, "MS Sans Serif", 8, fixtureControls,
            static_cast<int>(std::size(fixtureControls))};
}

std::vector<int> drain(DialogModel* model) {
    std::vector<int> ids;
    int id;
    while (dialogTakeCommand(model, &id)) ids.push_back(id);
    return ids;
}
bool checked(const DialogModel& model, int id) { return model.checked[dialogControlIndex(model, id)] != 0; }
int focusedId(const DialogModel& model) { return model.focus < 0 ? -1 : model.dialog->controls[model.focus].id; }
}  // namespace

TEST(DialogRules, ARadioButtonClearsOnlyTheRestOfItsOwnGroup) {
    DialogTemplate t = fixture(true);
    DialogModel model;
    openDialogModel(&model, t);
    dialogClick(&model, dialogControlIndex(model, 21));
    dialogClick(&model, dialogControlIndex(model, 30));
    dialogClick(&model, dialogControlIndex(model, 40));
    EXPECT_EQ(drain(&model), (std::vector<int>{21, 30, 40}));
    // Clicking one button of a group again keeps it checked.
    dialogClick(&model, dialogControlIndex(model, 20));
    dialogClick(&model, dialogControlIndex(model, 20));
    EXPECT_TRUE(checked(model, 20));
    EXPECT_FALSE(checked(model, 21));
    EXPECT_TRUE(checked(model, 30));  // the other group is untouched
    EXPECT_FALSE(checked(model, 31));
    EXPECT_TRUE(checked(model, 40));  // and so is the check box
    dialogClick(&model, dialogControlIndex(model, 31));
    EXPECT_TRUE(checked(model, 20));
    EXPECT_FALSE(checked(model, 30));
    EXPECT_TRUE(checked(model, 31));
}

TEST(DialogRules, EnterPressesTheFocusedPushButtonElseTheDefault) {
    DialogTemplate t = fixture(true);
    struct Case {
        int focusId;
        int pressed;
    } cases[] = {{10, 10}, {11, 11}, {20, 11}, {40, 11}, {50, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focusId);
        DialogModel model;
        openDialogModel(&model, t);
        dialogClick(&model, dialogControlIndex(model, c.focusId));
        drain(&model);
        EXPECT_EQ(dialogControlIndex(model, c.pressed), dialogEnterButton(model));
        dialogEnter(&model);
        EXPECT_EQ(drain(&model), (std::vector<int>{c.pressed}));
    }
}

TEST(DialogRules, EscapeAndTheCloseBoxCancelOnlyWithASystemMenu) {
    for (bool systemMenu : {true, false}) {
        DialogTemplate t = fixture(systemMenu);
        DialogModel model;
        openDialogModel(&model, t);
        dialogCancel(&model);
        EXPECT_EQ(drain(&model), systemMenu ? std::vector<int>{dialogCancelCommand} : std::vector<int>{});
    }
}

TEST(DialogRules, SpacePressesTheFocusedButtonButNotAList) {
    DialogTemplate t = fixture(true);
    DialogModel model;
    openDialogModel(&model, t);
    EXPECT_EQ(focusedId(model), 10);  // the first tab stop
    dialogSpace(&model);
    EXPECT_EQ(drain(&model), (std::vector<int>{10}));

    dialogClick(&model, dialogControlIndex(model, 40));
    drain(&model);
    EXPECT_TRUE(checked(model, 40));
    dialogSpace(&model);
    EXPECT_FALSE(checked(model, 40));
    dialogSpace(&model);
    EXPECT_TRUE(checked(model, 40));
    EXPECT_EQ(drain(&model), (std::vector<int>{40, 40}));

    dialogClick(&model, dialogControlIndex(model, 50));
    EXPECT_EQ(focusedId(model), 50);
    dialogSpace(&model);
    EXPECT_TRUE(drain(&model).empty());
}

TEST(DialogRules, TabVisitsTheTabStopsInTemplateOrderBothWays) {
    DialogTemplate t = fixture(true);
    DialogModel model;
    openDialogModel(&model, t);
    std::vector<int> forwards, backwards;
    for (int i = 0; i < 6; ++i) {
        dialogTab(&model, false);
        forwards.push_back(focusedId(model));
    }
    for (int i = 0; i < 6; ++i) {
        dialogTab(&model, true);
        backwards.push_back(focusedId(model));
    }
    EXPECT_EQ(forwards, (std::vector<int>{11, 20, 40, 50, 10, 11}));
    EXPECT_EQ(backwards, (std::vector<int>{10, 50, 40, 20, 11, 10}));
    EXPECT_TRUE(drain(&model).empty());  // moving the focus sends nothing
}

TEST(DialogRules, AClickOnALabelLeavesTheFocusWhereItWas) {
    DialogTemplate t = fixture(true);
    DialogModel model;
    openDialogModel(&model, t);
    dialogClick(&model, dialogControlIndex(model, 40));
    dialogClick(&model, 6);  // the label
    EXPECT_EQ(focusedId(model), 40);
    EXPECT_EQ(drain(&model), (std::vector<int>{40}));
}

// The start dialog as the player works it with the keyboard alone: Tab from
// Start to the map list and round, Space on the Sound box, Escape is Exit.
TEST(DialogRules, TheStartDialogByKeyboard) {
    resetGameAndFake();
    std::vector<int> visited;
    DialogModel model;
    openDialogModel(&model, startDialogTemplate);
    for (int i = 0; i < 7; ++i) {
        visited.push_back(focusedId(model));
        dialogTab(&model, false);
    }
    EXPECT_EQ(visited, (std::vector<int>{idStart, idExit, idHelp, idFullscreen, idSound, idMusic, idMapList}));
    EXPECT_EQ(focusedId(model), idStart);

    // Tab four times to Sound, Space unticks it, Escape leaves the dialog.
    TempGameFolder folder;
    writeFile("Data/Maps/maplist.ini", "1 Meadow\n");
    writeFile("Data/wibbos.ini", "0\n0\n0\n1\n");
    fake.dialogScripts.push_back({fakeTab(), fakeTab(), fakeTab(), fakeTab(), fakeSpace(), fakeEscape()});
    EXPECT_EQ(platRunDialog(startDialogTemplate, startDialogProc), 0);
    const FakeDialogRun& run = fake.dialogs.back();
    EXPECT_TRUE(run.ended);
    EXPECT_FALSE(run.controls.at(idSound).checked);
    EXPECT_EQ(run.focusId, idSound);
}
