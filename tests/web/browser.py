# browser.py -- what every browser test shares: the site served on
# 127.0.0.1 at a free port, one headless Chromium driven through WebDriver
# (chromium-driver), and the player's hands and eyes on the page: real mouse
# and key events (WebDriver actions become the DevTools protocol's input
# events), the dialogs read back from the page, the game folder's files read
# from the page's file system, and screenshots of the game canvas.
import base64
import functools
import http.server
import shutil
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys


class Failure(Exception):
    pass


def units_x(u):
    """Dialog units to pixels, as the dialogs lay themselves out."""
    return int(u * 1.5 + 0.5)


def units_y(u):
    return int(u * 1.625 + 0.5)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every reload fetches the site again, as a player's first visit does.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


class Site:
    """build-web/site served on 127.0.0.1 at a port that was free."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


# Finds a file of the game folder without regard to letter case, as the game
# does: the player's copy (/player, kept in IndexedDB) before the packed one
# (/game). Returns its path, or null when it does not exist.
FIND_FILE_JS = r"""
function find(root, path) {
  let at = root;
  for (const part of path.split('/')) {
    let names;
    try { names = FS.readdir(at); } catch (e) { return null; }
    const found = names.find((n) => n.toLowerCase() === part.toLowerCase());
    if (!found) return null;
    at = at.replace(/\/$/, '') + '/' + found;
  }
  try { return FS.isFile(FS.stat(at).mode) ? at : null; } catch (e) { return null; }
}
function findFile(path) { return find('/player', path) || find('/game', path); }
"""

# The open dialog windows, innermost last, as the page shows them: caption,
# position of the client area, the control that has the focus, and each
# control's state.
DIALOGS_JS = r"""
return [...document.querySelectorAll('.wd-layer')].filter((l) => !l.hidden).map((layer) => {
  const win = layer.querySelector('.wd-window');
  const client = win.querySelector('.wd-client').getBoundingClientRect();
  const focused = document.activeElement && document.activeElement.closest('[data-control]');
  return {
    caption: win.querySelector('.wd-caption span').textContent,
    role: win.getAttribute('role'),
    inert: layer.inert,
    x: client.left, y: client.top, width: client.width, height: client.height,
    focus: focused && win.contains(focused) ? Number(focused.dataset.control) : -1,
    enter: [...win.querySelectorAll('.wd-enter')].map((b) => b.textContent),
    checked: [...win.querySelectorAll('input[type=checkbox], input[type=radio]')]
      .filter((i) => i.checked).map((i) => i.nextSibling.textContent),
    entries: [...win.querySelectorAll('[role=option]')].map((o) => o.textContent),
    selected: [...win.querySelectorAll('[role=option]')].findIndex((o) => o.getAttribute('aria-selected') === 'true'),
    numbers: [...win.querySelectorAll('.wd-number')].map((n) => n.value),
    labels: [...win.querySelectorAll('.wd-label')].map((n) => n.textContent),
  };
});
"""


class Browser:
    """One headless Chromium for the whole stage; each test starts a fresh
    game by clearing the site's saved data and loading the page."""

    def __init__(self, site, log):
        self.site = site
        self.log = log
        self.profile = tempfile.mkdtemp(prefix="wibbos-web-chromium.")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                         "--no-sandbox", "--disable-dev-shm-usage", "--window-size=900,700",
                         "--autoplay-policy=no-user-gesture-required", "--user-data-dir=" + self.profile,
                         "--no-first-run", "--disable-background-timer-throttling",
                         "--disable-renderer-backgrounding"]:
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        # The page keeps the focus as a player's front window does, so its
        # keyboard is acquired and its clock runs.
        self.driver.execute_cdp_cmd("Emulation.setFocusEmulationEnabled", {"enabled": True})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    # ---- the page ----------------------------------------------------------
    def fresh_start(self):
        """A first visit: no saved settings or log, then the page loaded."""
        self.driver.get("about:blank")
        origin = self.site.url.rstrip("/")
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "all"})
        self.load()

    def load(self):
        self.driver.get(self.site.url)

    def reload(self):
        self.driver.refresh()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def console(self):
        return [entry["message"] for entry in self.driver.get_log("browser")]

    def read_file(self, path):
        got = self.js(FIND_FILE_JS + "const at = findFile(arguments[0]);"
                      "return at === null ? null : Array.from(FS.readFile(at));", path)
        return None if got is None else bytes(got)

    def stored_file(self, path):
        """The bytes the browser's storage (IndexedDB, emscripten's IDBFS under
        /player) holds for a file of the player's folder; None when none."""
        got = self.driver.execute_async_script(FIND_FILE_JS + r"""
            const done = arguments[arguments.length - 1];
            const at = find('/player', arguments[0]);
            if (!at) return done(null);
            const request = indexedDB.open('/player');
            request.onerror = () => done(null);
            request.onsuccess = () => {
              const get = request.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(at);
              get.onerror = () => done(null);
              get.onsuccess = () => done(get.result ? Array.from(get.result.contents) : null);
            };""", path)
        return None if got is None else bytes(got)

    def wait_stored(self, path, timeout=5.0):
        """Waits until the browser's storage holds the file as the game left it."""
        want = self.read_file(path)
        self.wait_for("%s to be stored" % path, lambda: self.stored_file(path) == want, timeout, 0.1)

    def remove_file(self, path):
        """Takes a file out of the game folder the page packed."""
        if not self.js(FIND_FILE_JS + "const at = findFile(arguments[0]); if (at) FS.unlink(at); return at;", path):
            raise Failure("the game folder has no %s" % path)

    # ---- waiting -------------------------------------------------------------
    def wait_for(self, what, test, timeout=20.0, step=0.05):
        deadline = time.monotonic() + timeout
        while True:
            got = test()
            if got:
                return got
            if time.monotonic() > deadline:
                raise Failure("waited %.0f s for %s" % (timeout, what))
            time.sleep(step)

    def dialogs(self):
        return self.js(DIALOGS_JS)

    def dialog(self, caption=None):
        """The innermost dialog, when it has that caption (any caption when None)."""
        shown = self.dialogs()
        if not shown:
            return None
        top = shown[-1]
        return top if caption is None or top["caption"] == caption else None

    def wait_dialog(self, caption, timeout=20.0):
        return self.wait_for('the dialog "%s"' % caption, lambda: self.dialog(caption), timeout)

    def wait_no_dialog(self, caption, timeout=10.0):
        self.wait_for('the dialog "%s" to close' % caption,
                      lambda: all(d["caption"] != caption for d in self.dialogs()), timeout)

    def canvas_rect(self):
        return self.js("const c = document.querySelector('canvas'); if (!c) return null;"
                       "const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height];")

    def playing(self):
        """The game window is up and nothing is in front of it."""
        return not self.dialogs() and self.js(
            "const c = document.querySelector('canvas'); return !!c && c.getBoundingClientRect().width >= 640"
            " && getComputedStyle(c).visibility !== 'hidden' && getComputedStyle(c).display !== 'none';")

    # ---- hands -----------------------------------------------------------------
    def click_at(self, x, y):
        """A left click at page pixel (x, y): the pointer moves there, the
        button goes down and up, as a hand does."""
        # No glide: a move's default quarter second would make every click
        # of a level's plan late.
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(int(x), int(y))
        actions.pointer_action.pointer_down()
        actions.pointer_action.pointer_up()
        actions.perform()

    def right_click_at(self, x, y):
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(int(x), int(y))
        actions.pointer_action.pointer_down(button=2)
        actions.pointer_action.pointer_up(button=2)
        actions.perform()

    def click_control(self, dialog, x, y, w, h):
        """The middle of the dialog-unit rectangle x y w h of a dialog."""
        self.click_at(dialog["x"] + units_x(x + w / 2), dialog["y"] + units_y(y + h / 2))

    def click_entry(self, dialog, entry):
        """Entry `entry` of the start dialog's map list, scrolled into view by
        the arrow keys as a player would."""
        visible = min(entry, 3)
        self.click_at(dialog["x"] + units_x(70) + 40, dialog["y"] + units_y(110) + 2 + 13 * visible + 6)
        for _ in range(entry - visible):
            self.key(Keys.ARROW_DOWN)

    def click_canvas(self, x, y):
        left, top, _, _ = self.canvas_rect()
        self.click_at(left + x, top + y)

    def key(self, *keys):
        for k in keys:
            ActionChains(self.driver).send_keys(k).perform()

    def shift_tab(self, times=1):
        for _ in range(times):
            ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()

    def hold_key(self, k, seconds):
        ActionChains(self.driver).key_down(k).perform()
        time.sleep(seconds)
        ActionChains(self.driver).key_up(k).perform()

    # ---- eyes --------------------------------------------------------------------
    def canvas_shot(self, path):
        """The game canvas as a PNG file, as the screen shows it."""
        left, top, width, height = self.canvas_rect()
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "clip": {"x": left, "y": top, "width": width, "height": height, "scale": 1}})
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))


def rgb_pixels(png, width=640, height=480):
    """The pixels of a picture as bytes, three to a pixel, rows top to bottom
    (ImageMagick does the decoding)."""
    raw = subprocess.run(["convert", png, "-crop", "%dx%d+0+0" % (width, height), "+repage", "-depth", "8",
                          "rgb:-"], check=True, capture_output=True).stdout
    if len(raw) != width * height * 3:
        raise Failure("%s is not %d x %d" % (png, width, height))
    return raw
