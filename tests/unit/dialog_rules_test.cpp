// The dialog rules that the SDL dialogs and the fake ones share: radio
// groups, check boxes, Enter, Escape and the close box, Space and Tab, the
// list keys, on a small template of our own and on the start dialog as the
// player works it.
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

// The procedure sets its boxes by id and reads them back; setting a radio
// button does not clear its group, as the system's check call does not.
TEST(DialogRules, TheProcedureChecksAndReadsControlsById) {
    DialogTemplate t = fixture(true);
    DialogModel model;
    openDialogModel(&model, t);
    dialogSetChecked(&model, 40, true);
    dialogSetChecked(&model, 20, true);
    dialogSetChecked(&model, 21, true);
    EXPECT_TRUE(dialogIsChecked(model, 40));
    EXPECT_TRUE(dialogIsChecked(model, 20));
    EXPECT_TRUE(dialogIsChecked(model, 21));
    EXPECT_FALSE(dialogIsChecked(model, 30));
    dialogSetChecked(&model, 40, false);
    EXPECT_FALSE(dialogIsChecked(model, 40));
    // Ids the dialog does not have: nothing is set, and they read unchecked.
    std::vector<unsigned char> before = model.checked;
    dialogSetChecked(&model, 99, true);
    dialogSetChecked(&model, -1, true);
    EXPECT_EQ(model.checked, before);
    EXPECT_FALSE(dialogIsChecked(model, 99));
    EXPECT_FALSE(dialogIsChecked(model, -1));
    EXPECT_TRUE(drain(&model).empty());  // the procedure's own calls send no commands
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

// A list of 22 entries showing 4 rows, as the start dialog's map list with a
// map added: where each key takes the selection.
TEST(DialogRules, ListKeysMoveTheSelectionAsTheSystemListBoxDoes) {
    struct Case {
        DialogListKey key;
        int selection, count, rows, expected;
    } cases[] = {
        {DialogListKey::down, 0, 22, 4, 1},       {DialogListKey::down, 21, 22, 4, 21},
        {DialogListKey::up, 5, 22, 4, 4},         {DialogListKey::up, 0, 22, 4, 0},
        {DialogListKey::pageDown, 0, 22, 4, 3},   {DialogListKey::pageDown, 20, 22, 4, 21},
        {DialogListKey::pageUp, 10, 22, 4, 7},    {DialogListKey::pageUp, 2, 22, 4, 0},
        {DialogListKey::home, 13, 22, 4, 0},      {DialogListKey::end, 0, 22, 4, 21},
        // A list too small to page still moves a row a page.
        {DialogListKey::pageDown, 0, 22, 1, 1},   {DialogListKey::pageUp, 3, 22, 0, 2},
        // Nothing selected: the keys count from the first entry.
        {DialogListKey::down, -1, 22, 4, 0},      {DialogListKey::up, -1, 22, 4, 0},
        {DialogListKey::pageDown, -1, 22, 4, 3},  {DialogListKey::end, -1, 22, 4, 21},
        // A selection beyond the entries counts from the last.
        {DialogListKey::up, 40, 22, 4, 20},
        // An empty list has nothing to select.
        {DialogListKey::end, -1, 0, 4, -1},       {DialogListKey::down, 0, 0, 4, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogListKeyTarget(c.key, c.selection, c.count, c.rows), c.expected)
            << "key " << static_cast<int>(c.key) << " from " << c.selection << " of " << c.count;
}

TEST(DialogRules, ATypedCharacterGoesToTheNextEntryBeginningWithIt) {
    const std::vector<std::string> entries = {"Choose Map To Play...", "First_Steps", "Turn_Back", "Frozen_Depths",
                                              "", "fixture", "2_Ways"};
    struct Case {
        int selection;
        char typed;
        int expected;
    } cases[] = {
        {0, 'f', 1}, {1, 'F', 3}, {3, 'f', 5},  // letter case aside, in list order
        {5, 'f', 1},                            // round past the last
        {2, 't', 2},                            // the only one: stays
        {1, 'x', 1},                            // none: the selection stays
        {-1, 'c', 0}, {-1, 'x', -1},            // nothing selected: from the top
        {0, '2', 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogListTypedTarget(entries, c.selection, c.typed), c.expected)
            << "'" << c.typed << "' from " << c.selection;
    EXPECT_EQ(dialogListTypedTarget({}, -1, 'a'), -1);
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

// As the system's dialog manager does it: a radio group is one tab stop, at
// its checked button; the arrow keys move the choice inside the group,
// round from its last button to its first, and check what they reach.
TEST(DialogRules, ARadioGroupIsOneTabStopAtItsCheckedButtonAndArrowsMoveTheChoice) {
    DialogTemplate t = fixture(true);
    struct Case {
        const char* what;
        int checkedId;                 // checked before the keys; -1 none
        std::vector<int> tabStops;     // Tab from A, once round
    } cases[] = {
        // Nothing checked: the group's own style says (r1 has it, s1 not).
        {"nothing checked", -1, {11, 20, 40, 50, 10}},
        {"the second of a group with the style", 21, {11, 21, 40, 50, 10}},
        // A group without the style becomes reachable through its check.
        {"a group without the style", 31, {11, 20, 31, 40, 50, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogModel model;
        openDialogModel(&model, t);
        if (c.checkedId >= 0) model.checked[dialogControlIndex(model, c.checkedId)] = 1;
        std::vector<int> visited;
        for (size_t i = 0; i < c.tabStops.size(); ++i) {
            dialogTab(&model, false);
            visited.push_back(focusedId(model));
        }
        EXPECT_EQ(visited, c.tabStops);
    }

    struct Arrow {
        bool backwards;
        int focusAfter;
    } arrows[] = {{false, 31}, {false, 30}, {true, 31}, {true, 30}, {true, 31}};
    DialogModel model;
    openDialogModel(&model, t);
    dialogClick(&model, dialogControlIndex(model, 30));
    drain(&model);
    for (const Arrow& a : arrows) {
        dialogArrow(&model, a.backwards);
        EXPECT_EQ(focusedId(model), a.focusAfter);
        EXPECT_TRUE(checked(model, a.focusAfter));
        EXPECT_FALSE(checked(model, a.focusAfter == 30 ? 31 : 30));
        EXPECT_EQ(drain(&model), (std::vector<int>{a.focusAfter}));
    }
    EXPECT_FALSE(checked(model, 20));  // the first group is not the arrows' business
    EXPECT_FALSE(checked(model, 21));
    // On a control that is not in a radio group the arrows do nothing here.
    dialogClick(&model, dialogControlIndex(model, 40));
    drain(&model);
    dialogArrow(&model, false);
    EXPECT_EQ(focusedId(model), 40);
    EXPECT_TRUE(drain(&model).empty());
}

// The start dialog's skill pair by keyboard: with Trainee checked the pair
// is the last tab stop, after the map list; Down chooses Expert, and Start
// plays Expert and keeps it.
TEST(DialogRules, TheSkillIsChosenByKeyboard) {
    resetGameAndFake();
    TempGameFolder folder;
    writeFile("Data/Maps/maplist.ini", "1 Meadow\n");
    writeFile("Data/wibbos.ini", "0\n0\n0\n1\n");
    fake.dialogScripts.push_back({fakeTab(true), fakeArrow(false), fakeTab(true), fakeArrow(false), fakeEnter()});
    EXPECT_EQ(platRunDialog(startDialogTemplate, startDialogProc), 1);
    EXPECT_EQ(game.skillLevel, 2);
    EXPECT_EQ(game.mapNumber, 1);
    EXPECT_EQ(readFile("Data/wibbos.ini"), "0\n1\n0\n1\n");
}
