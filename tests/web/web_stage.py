#!/usr/bin/python3
# web_stage.py -- the browser game as a player meets it, in headless Chromium:
# the first run, a whole game won by a shipped solution's clicks at their
# times, the settings kept across a reload, a missing texture's message box,
# F1, and the dialogs' keys; the log, the settings and a level's picture are
# compared with the native program's (native_reference.sh).
#   web_stage.py --site build-web/site --game build/game --reference DIR
# Prints one line per test and exits non-zero when any fails.
import argparse
import glob
import os
import re
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import ActionChains, Browser, Failure, Keys, Site, rgb_pixels  # noqa: E402

# The start dialog's controls (dialog units) and their template indexes.
START = (76, 200, 60, 20)
EXIT = (7, 224, 50, 14)
HELP = (157, 224, 50, 14)
FULLSCREEN = (20, 170, 48, 10)
MUSIC = (140, 170, 35, 10)
EXPERT = (125, 93, 36, 10)
START_ORDER = {"Start": 0, "Exit": 1, "Help": 3, "Fullscreen": 8, "Sound": 9, "Music": 10, "map list": 11,
               "Trainee": 12, "Expert": 13}
PLACEHOLDER = "Choose Map To Play..."

# A game's log from Start to the next start dialog, as every build writes it.
ONE_GAME_LOG = (b"Start Wibbo:\r\n" + b"Texture Loaded successfully\r\n" * 20 + b"CMap Created successfully\r\n"
                b"OpenGL Started successfully\r\nDirectInput Started successfully\r\n"
                b"\r\nProgram closed. (Shut Down All Systems)\r\nTimer Initialized successfully\r\n")


def expect(condition, what):
    if not condition:
        raise Failure(what)


# ---- the shipped solution to play ----------------------------------------------
def runner_result(runner, game, replay, shift_ms=0.0):
    """The native runner's result line for a replay, every event moved by shift_ms."""
    name = os.path.basename(replay)
    m = re.match(r"map(\d+)-(trainee|expert)\.replay$", name)
    level, skill = int(m.group(1)), 1 if m.group(2) == "trainee" else 2
    path = replay
    if shift_ms:
        path = "/tmp/wibbos-web-shifted-%d.replay" % os.getpid()
        with open(replay) as src, open(path, "w") as dst:
            for line in src:
                fields = line.split()
                if fields and not fields[0].startswith("#"):
                    fields[0] = "%.1f" % (float(fields[0]) + shift_ms)
                    line = " ".join(fields) + "\n"
                dst.write(line)
    out = subprocess.run([runner, "--map", str(level), "--skill", str(skill), "--data", game, "--replay", path],
                         capture_output=True, text=True).stdout.strip().splitlines()
    return level, skill, out[-1] if out else ""


def choose_solution(runner, game, solutions):
    """The shortest shipped solution that still wins when its clicks come a
    little early or late, as a browser's clicks can: the stage then waits the
    least and never depends on one lucky frame."""
    timed = []
    for replay in sorted(glob.glob(os.path.join(solutions, "map*-*.replay"))):
        level, skill, line = runner_result(runner, game, replay)
        m = re.search(r"end_ms=(\d+)", line)
        if line.startswith("result: won") and m:
            timed.append((int(m.group(1)), replay, level, skill, line))
    for end_ms, replay, level, skill, line in sorted(timed):
        if all(runner_result(runner, game, replay, shift)[2].startswith("result: won") for shift in (-50, 50, 100, 200)):
            return replay, level, skill, line, end_ms
    raise Failure("no shipped solution wins with its clicks 50 ms early or up to 200 ms late")


def read_replay(path):
    events = []
    for line in open(path):
        fields = line.split()
        if not fields or fields[0].startswith("#"):
            continue
        events.append((float(fields[0]), fields[1:]))
    return events


# ---- the stage's tests -------------------------------------------------------------
class Stage:
    def __init__(self, browser, args):
        self.b = browser
        self.args = args
        self.ref = args.reference

    def start_dialog(self):
        return self.b.wait_dialog("Wibbos ", 60)

    def exit_program(self, dialog):
        self.b.click_control(dialog, *EXIT)
        self.wait_ended()

    def wait_ended(self):
        """The program has ended, and the page says so; no dialog is left."""
        self.b.wait_for("the page to say the game has ended",
                        lambda: self.b.js("const e = document.getElementById('wibbos-ended'); return e && !e.hidden;"))
        expect(not self.b.dialogs(), "a dialog is left after the end")

    def give_up(self):
        self.b.hold_key(Keys.ESCAPE, 0.1)
        self.b.wait_dialog("Wibbos - Report", 15)
        expect(not self.b.js("return !!document.querySelector('.wd-layer:not([hidden]) .wd-close');"),
               "the report has a close box")
        self.b.key(Keys.RETURN)
        return self.start_dialog()

    def wait_playing(self):
        self.b.wait_for("the game window", self.b.playing, 30)

    # A fresh visit that starts the first map in a window, for the tests
    # that are about what happens during play.
    def play_first_map_windowed(self):
        b = self.b
        b.fresh_start()
        d = self.start_dialog()
        b.click_control(d, *FULLSCREEN)
        b.click_entry(d, 1)
        b.key(Keys.RETURN)
        self.wait_playing()

    # A fresh visit: an empty settings file is made, Trainee and the three
    # switches are ticked, the maps are listed with the placeholder chosen;
    # Start writes the choices, which the next start dialog and a reload of
    # the page show again.
    def test_first_run_and_reload(self):
        b = self.b
        b.fresh_start()
        d = self.start_dialog()
        expect(b.read_file("Data/wibbos.ini") == b"", "the first run's settings file is %r" %
               b.read_file("Data/wibbos.ini"))
        expect((d["width"], d["height"]) == (321, 398), "the start dialog is %s x %s, expected 321 x 398" %
               (d["width"], d["height"]))
        expect(sorted(d["checked"]) == ["Fullscreen", "Music", "Sound", "Trainee"], "checked: %s" % d["checked"])
        expect(d["entries"][0] == PLACEHOLDER and d["selected"] == 0, "the placeholder is not chosen")
        maps = int(b.read_file("Data/Maps/maplist.ini").split()[0])
        expect(len(d["entries"]) == maps + 1, "%d entries for %d maps" % (len(d["entries"]), maps))

        b.click_control(d, *FULLSCREEN)
        b.click_entry(d, 1)
        d = b.dialog("Wibbos ")
        expect("Fullscreen" not in d["checked"] and d["selected"] == 1, "the click did not untick or choose")
        b.key(Keys.RETURN)
        b.wait_no_dialog("Wibbos ")
        expect(b.read_file("Data/wibbos.ini") == b"0\n0\n1\n1\n", "Start wrote %r" %
               b.read_file("Data/wibbos.ini"))
        self.wait_playing()
        time.sleep(1)
        d = self.give_up()
        expect("Fullscreen" not in d["checked"] and d["selected"] == 0, "the next dialog shows %s" % d)
        log = b.read_file("Data/log.txt")
        native = open(os.path.join(self.ref, "log.txt"), "rb").read()
        expect(log == native, "the log differs from the native program's: %r" % log)

        # The page keeps the player's files in the browser's storage a moment
        # after each write; a reload then reads them back.
        b.wait_stored("Data/log.txt")
        b.wait_stored("Data/wibbos.ini")
        b.reload()
        d = self.start_dialog()
        expect(sorted(d["checked"]) == ["Music", "Sound", "Trainee"], "after the reload checked: %s" % d["checked"])
        expect(b.read_file("Data/wibbos.ini") == b"0\n0\n1\n1\n", "the settings did not survive the reload")
        expect(b.read_file("Data/log.txt") == native + b"Timer Initialized successfully\r\n",
               "the log did not survive the reload: %r" % b.read_file("Data/log.txt"))

        # Help opens the help page beside the game; the dialog stays.
        game_tab = b.driver.current_window_handle
        b.click_control(d, *HELP)
        opened = b.wait_for("the help page", lambda: [h for h in b.driver.window_handles if h != game_tab], 10)
        b.driver.switch_to.window(opened[0])
        b.wait_for("the help page to load", lambda: b.js("return document.readyState") == "complete", 10)
        url, title = b.driver.current_url, b.driver.title
        b.driver.close()
        b.driver.switch_to.window(game_tab)
        expect(url.startswith(b.site.url) and url.endswith("help/index.htm") and title,
               "Help opened %s (%r)" % (url, title))
        d = b.dialog("Wibbos ")
        expect(d is not None, "the start dialog went away with Help")
        # The close box is Exit.
        close = b.js("const r = document.querySelector('.wd-layer:not([hidden]) .wd-close').getBoundingClientRect();"
                     "return [r.left + r.width / 2, r.top + r.height / 2];")
        b.click_at(*close)
        self.wait_ended()

    # A whole game: the start dialog, a level won by a shipped solution's
    # clicks at their times, its report, Exit. The log and the settings are
    # the native program's bytes, and the level looks as it does natively.
    # Music is off: the page fetches and decodes a track while the level's
    # first second runs, and a Wibbo whose first step comes that late walks
    # its steps from then on (the pace rule), no longer the plan's.
    # A plan holds only while the game gets its frames: a frame that comes
    # 200 ms late or more makes the walkers miss a step (the pace rule), and
    # a loaded machine can hold the browser back that long. A level lost
    # after such a stall is played once more; a level lost without one fails.
    def test_whole_game(self):
        for attempt in (1, 2):
            won, stalls = self.play_solution()
            if won or not stalls:
                break
            print("  the browser stalled %d times (the longest %.0f ms) and the plan lost; playing it again" %
                  (len(stalls), max(stalls)))
        expect(won, "the report shows YOU LOSE")

    def play_solution(self):
        b = self.b
        replay, level, skill, line, end_ms = self.args.solution
        b.fresh_start()
        d = self.start_dialog()
        b.click_control(d, *FULLSCREEN)
        b.click_control(d, *MUSIC)
        if skill == 2:
            b.click_control(d, *EXPERT)
        b.click_entry(d, level)
        d = b.dialog("Wibbos ")
        expect(d["selected"] == level, "map %d is not chosen" % level)
        # The level's clock starts when its level file has been read; from
        # then on the page notes every gap between two frames of 200 ms or more.
        b.js("""window.wibbosLevelOpened = null;
                window.wibbosStalls = [];
                const open = FS.open;
                FS.open = function (path, ...rest) {
                  if (window.wibbosLevelOpened === null && /maps\\/map\\d+\\.lev$/i.test(String(path))) {
                    window.wibbosLevelOpened = performance.now();
                    let last = performance.now();
                    (function frame(now) {
                      if (now - last >= 200) window.wibbosStalls.push(now - last);
                      last = now;
                      requestAnimationFrame(frame);
                    })(last);
                  }
                  return open.call(this, path, ...rest);
                };""")
        b.key(Keys.RETURN)
        opened = b.wait_for("the level file to be read", lambda: b.js("return window.wibbosLevelOpened;"), 30)
        before = time.monotonic()
        page_now = b.js("return performance.now();")
        after = time.monotonic()
        level_start = (before + after) / 2 - (page_now - opened) / 1000.0
        self.wait_playing()

        def sleep_until(game_ms):
            delay = level_start + game_ms / 1000.0 - time.monotonic()
            if delay > 0:
                time.sleep(delay)

        shots = [os.path.join(self.args.work, "web-level-%d.png" % i) for i in (1, 2)]
        sleep_until(500)
        b.canvas_shot(shots[0])
        sleep_until(1100)
        b.canvas_shot(shots[1])
        left, top, _, _ = b.canvas_rect()
        # A click reaches the game about half-way through its round trip to
        # the browser; the plan's clicks are sent that much early.
        lead_ms, late = 25.0, []
        for at, event in read_replay(replay):
            sleep_until(at - lead_ms)
            sent = time.monotonic()
            if event[0] == "click":
                b.click_at(left + int(event[1]), top + int(event[2]))
            elif event[0] == "rclick":
                b.right_click_at(left + 320, top + 240)
            elif event[0] == "key" and event[1] == "escape":
                chain = ActionChains(b.driver)
                (chain.key_down if event[2] == "down" else chain.key_up)(Keys.ESCAPE).perform()
            arrived = (sent + time.monotonic()) / 2
            late.append((arrived - level_start) * 1000 - at)
        report = b.wait_dialog("Wibbos - Report", end_ms / 1000.0 + 30)
        stalls = b.js("return window.wibbosStalls;")
        alt = b.js("return document.querySelector('.wd-picture[role=img]').getAttribute('aria-label');")
        numbers = [int(n) for n in report["numbers"]]
        want = dict(kv.split("=") for kv in line.split()[2:])
        print("  map %d %s: %s; the browser's report: rescued %d of %d, quota %d, %d of %d s left; clicks came "
              "%.0f..%.0f ms after their times; %d frames of 200 ms or more" %
              (level, "Expert" if skill == 2 else "Trainee", line, *numbers, min(late), max(late), len(stalls)))
        if alt != "YOU WIN":
            return False, stalls
        expect(numbers[1] == int(want["total"]) and numbers[2] == int(want["quota"]) and numbers[0] >= numbers[2],
               "the report's numbers %s do not match the runner's %s" % (numbers, line))
        b.key(Keys.RETURN)
        d = self.start_dialog()
        self.exit_program(d)
        native_log = open(os.path.join(self.ref, "log.txt"), "rb").read()
        native_settings = open(os.path.join(self.ref, "settings.ini"), "rb").read()
        expect(b.read_file("Data/log.txt") == native_log, "the log differs from the native program's: %r" %
               b.read_file("Data/log.txt"))
        expect(b.read_file("Data/wibbos.ini") == native_settings, "the settings %r differ from the native %r" %
               (b.read_file("Data/wibbos.ini"), native_settings))
        compare_level_shots(shots, [os.path.join(self.ref, "level-%d.png" % i) for i in (1, 2)])
        return True, stalls

    # A texture missing from the game folder: the level's set-up stops with
    # "Initialization Failed." in an exclamation box, and the program ends.
    def test_missing_texture(self):
        b = self.b
        b.fresh_start()
        d = self.start_dialog()
        b.remove_file("Data/Textures/wibbo_01.TGA")  # the fourth of the twenty
        b.click_entry(d, 1)
        b.key(Keys.RETURN)
        box = b.wait_dialog("ERROR", 20)
        expect(box["role"] == "alertdialog" and box["labels"] == ["Initialization Failed."], "the box: %s" % box)
        expect(b.js("return !!document.querySelector('.wd-icon-exclamation');"), "no exclamation icon")
        b.key(Keys.RETURN)
        self.wait_ended()
        expect(b.read_file("Data/log.txt") == b"Start Wibbo:\r\n" + b"Texture Loaded successfully\r\n" * 3,
               "the log after the failure: %r" % b.read_file("Data/log.txt"))

    # F1 during play: the browser's fullscreen, F1 again back to the window;
    # where the browser refuses fullscreen, the question of a display that
    # refuses the mode (Yes and No, no Escape), and Yes plays on in a window.
    # Each switch makes the window again and the level goes on.
    def test_f1(self):
        b = self.b
        self.play_first_map_windowed()
        in_fullscreen = "return document.fullscreenElement !== null;"
        for want in (True, False):
            time.sleep(0.3)
            b.hold_key(Keys.F1, 0.1)
            b.wait_for("fullscreen %s" % ("on" if want else "off"), lambda: b.js(in_fullscreen) == want, 10)
            self.wait_playing()
        b.js("Element.prototype.requestFullscreen = function () {"
             " return Promise.reject(new TypeError('refused by the test')); };")
        time.sleep(0.3)
        b.hold_key(Keys.F1, 0.1)
        box = b.wait_dialog("Vexo GL", 10)
        expect(box["role"] == "alertdialog" and box["labels"] == [
            "The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use Windowed Mode Instead?"],
            "the question: %s" % box)
        expect(b.js("return !document.querySelector('.wd-layer:not([hidden]) .wd-close')"), "the question has a close box")
        b.key(Keys.ESCAPE)
        time.sleep(0.3)
        expect(b.dialog("Vexo GL"), "Escape answered the question")
        b.key(Keys.RETURN)  # Yes, the default
        b.wait_no_dialog("Vexo GL")
        self.wait_playing()
        expect(not b.js(in_fullscreen), "Yes left the game in fullscreen")
        time.sleep(0.3)
        d = self.give_up()
        log = b.read_file("Data/log.txt")
        expect(log.count(b"OpenGL Started successfully") == 4, "the window was not made for each F1")
        expect(log.count(b"Texture Loaded successfully") == 80, "the textures were not loaded for each F1")
        self.exit_program(d)

    # A hidden page: the game's counter stands still while the page is
    # hidden and runs on when it is shown again, so the level waits for the
    # player. Headless Chromium never hides a page by itself, so the test
    # tells the page it is hidden (document.hidden and its event).
    def test_hidden_page(self):
        b = self.b
        self.play_first_map_windowed()
        set_hidden = ("Object.defineProperty(document, 'hidden', {configurable: true, get: () => arguments[0]});"
                      "document.dispatchEvent(new Event('visibilitychange'));"
                      "return [wibbosPage.counterMs(), performance.now()];")
        counter0, page0 = b.js(set_hidden, True)
        time.sleep(1.5)
        counter1, page1 = b.js(set_hidden, False)
        time.sleep(0.5)
        counter2, page2 = b.js("return [wibbosPage.counterMs(), performance.now()];")
        print("  hidden for %.0f ms: the counter moved %.0f ms; shown again for %.0f ms: %.0f ms" %
              (page1 - page0, counter1 - counter0, page2 - page1, counter2 - counter1))
        expect(counter1 - counter0 < 1, "the counter ran on while the page was hidden")
        expect(abs((counter2 - counter1) - (page2 - page1)) < 5, "the counter does not run with the page shown")
        self.give_up()
        b.key(Keys.ESCAPE)  # Exit, where the dialog has a close box
        self.wait_ended()

    # A browser that refuses fullscreen at the level's start: the question,
    # Tab to No and Enter on it, then "Program Will Now Close." with the
    # stop icon, and the program ends before any window was made.
    def test_fullscreen_refused(self):
        b = self.b
        b.fresh_start()
        d = self.start_dialog()
        expect("Fullscreen" in d["checked"], "Fullscreen is not ticked on a first visit")
        b.js("Element.prototype.requestFullscreen = function () {"
             " return Promise.reject(new TypeError('refused by the test')); };")
        b.click_entry(d, 1)
        b.key(Keys.RETURN)
        box = b.wait_dialog("Vexo GL", 10)
        expect(box["enter"] == ["Yes"], "the question's default is %s" % box["enter"])
        b.key(Keys.TAB)
        expect(b.dialog("Vexo GL")["enter"] == ["No"], "Tab did not reach No")
        b.key(Keys.RETURN)
        box = b.wait_dialog("ERROR", 10)
        expect(box["labels"] == ["Program Will Now Close."], "the box says %s" % box["labels"])
        expect(b.js("return !!document.querySelector('.wd-icon-stop');"), "no stop icon")
        b.key(Keys.RETURN)
        self.wait_ended()
        expect(b.read_file("Data/log.txt") == b"Start Wibbo:\r\n", "the log: %r" % b.read_file("Data/log.txt"))

    # The dialogs' keys: Tab in template order and back, Space on a box,
    # the arrows in the list, Enter on the default button and on a focused
    # one, Escape as Exit where the dialog has a close box and as nothing in
    # the report; a message box over the dialog takes its input until it is
    # answered. The dialogs are what a screen reader reads.
    def test_dialog_keys(self):
        b = self.b
        b.fresh_start()
        d = self.start_dialog()
        expect(d["focus"] == START_ORDER["Start"] and d["enter"] == ["Start"], "first focus: %s" % d)
        order = []
        while len(order) < 10 and (not order or order[-1] != START_ORDER["Start"]):
            b.key(Keys.TAB)
            order.append(b.dialog("Wibbos ")["focus"])
        # The template's tab stops in its order, round to Start again; the
        # skill pair is one stop, at its checked button.
        expected = [START_ORDER[n] for n in ("Exit", "Help", "Fullscreen", "Sound", "Music", "map list", "Trainee",
                                             "Start")]
        expect(order == expected, "Tab went %s, expected %s" % (order, expected))
        # The arrows move the choice inside the pair, round at its ends.
        b.shift_tab()
        for arrow, want in [(Keys.ARROW_RIGHT, "Expert"), (Keys.ARROW_RIGHT, "Trainee"), (Keys.ARROW_DOWN, "Expert"),
                            (Keys.ARROW_UP, "Trainee")]:
            b.key(arrow)
            d = b.dialog("Wibbos ")
            expect(d["focus"] == START_ORDER[want] and want in d["checked"] and
                   ({"Trainee", "Expert"} - {want}).isdisjoint(d["checked"]),
                   "the arrow left the focus on %d and %s checked, expected %s" % (d["focus"], d["checked"], want))
        b.shift_tab()
        expect(b.dialog("Wibbos ")["focus"] == START_ORDER["map list"], "Shift+Tab did not go back to the list")
        check_accessible(b)

        # Enter with the placeholder chosen: the message box, owned by the dialog.
        b.key(Keys.RETURN)
        box = b.wait_dialog("Error", 5)
        expect(box["labels"] == ["Select a valid Map first!"], "the box says %s" % box["labels"])
        expect(b.dialogs()[0]["inert"], "the start dialog still takes input under the box")
        outer = b.dialogs()[0]
        b.click_control(outer, *EXIT)  # a click on the dialog behind goes nowhere
        expect(b.dialog("Error"), "a click behind the box reached the dialog")
        b.key(Keys.ESCAPE)
        b.wait_no_dialog("Error", 5)
        d = b.dialog("Wibbos ")
        expect(d and d["focus"] == START_ORDER["map list"], "after the box the focus is %s" % (d and d["focus"]))

        # Keys alone: untick Fullscreen and Music with Space, a map by the arrows.
        b.shift_tab()
        b.key(Keys.SPACE)   # Music
        b.shift_tab(2)
        b.key(Keys.SPACE)   # Fullscreen
        b.key(Keys.TAB, Keys.TAB, Keys.TAB)
        entries = b.dialog("Wibbos ")["entries"]
        # The list's keys: End, Home, a page (one row less than the four it
        # shows), a typed letter to the next entry that begins with it.
        for keys, want in [((Keys.END,), len(entries) - 1), ((Keys.HOME,), 0), ((Keys.PAGE_DOWN,), 3),
                           ((entries[2][0].lower(),), next(i for i in list(range(4, len(entries))) + list(range(4))
                                                             if entries[i][0].lower() == entries[2][0].lower()))]:
            b.key(*keys)
            got = b.dialog("Wibbos ")["selected"]
            expect(got == want, "%r chose entry %d, expected %d" % (keys, got, want))
        b.key(Keys.HOME, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_UP)
        d = b.dialog("Wibbos ")
        expect(sorted(d["checked"]) == ["Sound", "Trainee"] and d["selected"] == 1, "the keys left %s" % d)
        b.key(Keys.RETURN)
        b.wait_no_dialog("Wibbos ")
        expect(b.read_file("Data/wibbos.ini") == b"0\n0\n0\n1\n", "Start wrote %r" % b.read_file("Data/wibbos.ini"))
        self.wait_playing()
        time.sleep(0.5)
        b.hold_key(Keys.ESCAPE, 0.1)
        b.wait_dialog("Wibbos - Report", 15)
        b.key(Keys.ESCAPE)
        time.sleep(0.5)
        expect(b.dialog("Wibbos - Report"), "Escape closed the report")
        b.key(Keys.RETURN)
        d = self.start_dialog()
        b.key(Keys.TAB)                 # Exit
        expect(b.dialog("Wibbos ")["enter"] == ["Exit"], "a focused Exit is not the button Enter presses")
        b.key(Keys.SPACE)               # Space presses the focused button
        self.wait_ended()


# What a screen reader finds in the start dialog: a modal dialog named by its
# caption, the controls with their roles and names, the focus on the list.
def check_accessible(b):
    tree = b.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    found = {}
    for node in tree:
        role = node.get("role", {}).get("value")
        name = node.get("name", {}).get("value", "")
        props = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        if not node.get("ignored"):
            found.setdefault((role, name), props)
    for role, name in [("dialog", "Wibbos "), ("button", "Start"), ("button", "Exit"), ("button", "Help"),
                       ("checkbox", "Fullscreen"), ("checkbox", "Sound"), ("checkbox", "Music"),
                       ("radio", "Trainee"), ("radio", "Expert"), ("listbox", "Map:"), ("group", "Game-Options"),
                       ("group", "Misc."), ("option", PLACEHOLDER)]:
        expect((role, name) in found, "a screen reader finds no %s named %r" % (role, name))
    expect(found[("listbox", "Map:")].get("focused"), "the focused list is not focused for a screen reader")
    expect(found[("radio", "Trainee")].get("checked") == "true", "Trainee is not read as checked")


# Every static region of the level (a 32 x 32 tile that neither program's
# two shots show changing: no arrow, no clock, no Wibbo) matches the native
# picture within 1 % per channel of its mean.
def compare_level_shots(web, native):
    tile = 32
    pictures = [rgb_pixels(p) for p in web + native]

    def tile_rows(raw, tx, ty):
        return [raw[((ty * tile + r) * 640 + tx * tile) * 3:((ty * tile + r) * 640 + tx * tile + tile) * 3]
                for r in range(tile)]

    compared, worst, changing = 0, (0.0, None), 0
    for ty in range(480 // tile):
        for tx in range(640 // tile):
            w1, w2, n1, n2 = (tile_rows(p, tx, ty) for p in pictures)
            if w1 != w2 or n1 != n2:
                changing += 1
                continue
            compared += 1
            for channel in range(3):
                mean_w = sum(sum(row[channel::3]) for row in w1) / (tile * tile)
                mean_n = sum(sum(row[channel::3]) for row in n1) / (tile * tile)
                diff = abs(mean_w - mean_n) / 255 * 100
                if diff > worst[0]:
                    worst = (diff, (tx * tile, ty * tile, "rgb"[channel]))
    total = (640 // tile) * (480 // tile)
    print("  level picture: %d of %d regions static, the largest difference %.2f %% (%s)" %
          (compared, total, worst[0], worst[1]))
    expect(compared >= total * 0.7, "only %d of %d regions are static" % (compared, total))
    expect(worst[0] <= 1.0, "region %s differs by %.2f %% from the native picture" % (worst[1], worst[0]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--game", required=True, help="the native game folder (its wibbos-run)")
    parser.add_argument("--solutions", required=True)
    parser.add_argument("--reference", required=True, help="where native_reference.sh leaves its files")
    parser.add_argument("--native-reference", required=True, help="native_reference.sh")
    parser.add_argument("--work", required=True)
    parser.add_argument("--only", default="")
    args = parser.parse_args()

    replay, level, skill, line, end_ms = choose_solution(os.path.join(args.game, "wibbos-run"), args.game,
                                                         args.solutions)
    args.solution = (replay, level, skill, line, end_ms)
    print("playing %s (%.1f s)" % (os.path.basename(replay), end_ms / 1000))
    reference = subprocess.run(["bash", args.native_reference, args.reference, str(level), str(skill)],
                               env={**os.environ, "WIBBOS_GAME_DIR": args.game}, capture_output=True, text=True)
    if reference.returncode != 0:
        print("FAIL (native reference): %s%s" % (reference.stdout, reference.stderr))
        return 1

    site = Site(args.site)
    browser = Browser(site, None)
    stage = Stage(browser, args)
    tests = [name for name in dir(stage) if name.startswith("test_") and args.only in name]
    # The longest first, so the stage's end is not waiting on it alone.
    tests.sort(key=lambda name: name != "test_whole_game")
    failed = 0
    try:
        for name in tests:
            began = time.monotonic()
            try:
                getattr(stage, name)()
                print("ok   %s (%.1f s)" % (name[5:], time.monotonic() - began))
            except Exception as error:  # noqa: BLE001 -- every failure is reported, the next test runs
                failed += 1
                shot = os.path.join(args.work, "failure-%s.png" % name[5:])
                try:
                    browser.driver.save_screenshot(shot)
                except Exception:  # noqa: BLE001
                    shot = "(none)"
                print("FAIL %s: %s\n  the page at the failure: %s" % (name[5:], error, shot))
                if not isinstance(error, Failure):
                    traceback.print_exc()
                for message in browser.console()[-15:]:
                    print("  console: %s" % message)
    finally:
        browser.close()
        site.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
