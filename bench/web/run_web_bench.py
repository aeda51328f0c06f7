#!/usr/bin/python3
"""Times the game in headless Chromium, on demand (never a pass/fail test).

  bench/web/run_web_bench.py BUILD_WEB [--native BUILD] [--level]

frames: the frame scenes of wibbos_frame_bench drawn by the web backend
        (build-web/bench-site, target wibbos_web_frame_bench), each taking
        turns with the floor frame; with --native, the native bench's
        FrameAgainstFloor runs too (on a private X display) and the web
        ratio_to_floor is set against the native one.
--level: the real game (build-web/site) plays the first map windowed, nukes
        every Wibbo released after 12 s and watches until the report: the
        frames the browser gave per second and the game's own work in each
        frame (from the wake at the browser's frame to the next swap), as
        the web backend keeps them in wibbosPage.frameWork.

--pictures DIR (with --native): each scene's first frame from Chromium
        (DIR/web/<scene>.png) and from the native program
        (wibbos_scene_pictures, DIR/native/<scene>.ppm), and how far apart
        they are per channel.

The pages are served on 127.0.0.1 only; Chromium runs headless on
SwiftShader, as in the tests.
"""
import argparse
import json
import os
import socket
import subprocess
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Served:
    """A folder served on 127.0.0.1 while the block runs."""

    def __init__(self, folder):
        self.folder = folder

    def __enter__(self):
        self.port = free_port()
        self.server = subprocess.Popen(
            [sys.executable, "-m", "http.server", str(self.port), "--bind", "127.0.0.1", "--directory", self.folder],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=0.2).close()
                break
            except OSError:
                time.sleep(0.1)
        return "http://127.0.0.1:%d/index.html" % self.port

    def __exit__(self, *exc):
        self.server.terminate()
        self.server.wait()


def chromium():
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox",
                     "--window-size=800,700", "--autoplay-policy=no-user-gesture-required"]:
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def wait_for(driver, script, seconds):
    end = time.time() + seconds
    while time.time() < end:
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.2)
    raise SystemExit("no answer from the page: " + script)


def web_frames(build_web):
    with Served(os.path.join(build_web, "bench-site")) as url:
        driver = chromium()
        try:
            driver.get(url)
            results = wait_for(driver, "return window.wibbosBenchResults", 300)
            pictures = driver.execute_script("return window.wibbosBenchPictures || {}")
            return results, pictures
        finally:
            driver.quit()


def on_private_display(command):
    script = ('source "%s/scripts/private_display.sh" && wibbos_start_display && '
              'SDL_AUDIODRIVER=dummy "$@"; status=$?; wibbos_stop_display; exit $status') % ROOT
    return subprocess.run(["bash", "-c", script, "bash"] + command, check=True, capture_output=True,
                          text=True).stdout


def rgb_of(picture):
    """The 640 x 480 RGB bytes of a picture file, through ImageMagick."""
    return subprocess.run(["convert", picture, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout


def compare_pictures(build, folder, pictures):
    import base64
    os.makedirs(os.path.join(folder, "web"), exist_ok=True)
    on_private_display([os.path.join(build, "bench", "wibbos_scene_pictures"), os.path.join(folder, "native")])
    print("%-10s %8s %14s %18s" % ("scene", "max diff", "mean per ch", "pixels off > 1%"))
    for scene, url in sorted(pictures.items()):
        web_file = os.path.join(folder, "web", scene + ".png")
        with open(web_file, "wb") as out:
            out.write(base64.b64decode(url.split(",", 1)[1]))
        web, native = rgb_of(web_file), rgb_of(os.path.join(folder, "native", scene + ".ppm"))
        diffs = [abs(a - b) for a, b in zip(web, native)]
        off = sum(1 for i in range(0, len(diffs), 3) if max(diffs[i:i + 3]) > 2.55)
        print("%-10s %8d %14.3f %11d of %d" % (scene, max(diffs), sum(diffs) / len(diffs), off, len(diffs) // 3))


def native_frames(build):
    bench = os.path.join(build, "bench", "wibbos_frame_bench")
    output = on_private_display([bench, "--benchmark_filter=^FrameAgainstFloor", "--benchmark_format=json"])
    results = {}
    for entry in json.loads(output)["benchmarks"]:
        scene = entry["name"].split("/")[1]
        results[scene] = {"frame_us": entry["real_time"], "floor_us": entry["floor_us"],
                          "ratio_to_floor": entry["ratio_to_floor"]}
    return results


def level(build_web):
    """The first map in the real site, driven as the web stage drives it."""
    sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
    from browser import Browser, Keys, Site  # noqa: E402
    from web_stage import FULLSCREEN, MUSIC  # noqa: E402
    site = Site(os.path.join(build_web, "site"))
    browser = Browser(site, None)
    try:
        browser.fresh_start()
        dialog = browser.wait_dialog("Wibbos ", 60)
        browser.click_control(dialog, *FULLSCREEN)
        browser.click_control(dialog, *MUSIC)
        browser.click_entry(dialog, 1)
        browser.key(Keys.RETURN)
        browser.wait_for("the game window", browser.playing, 30)
        # Every Wibbo of the first map out, then the nuke button, the fuses,
        # the bursts and the end of the level.
        time.sleep(12)
        browser.js("wibbosPage.frameWork.length = 0")
        browser.click_canvas(571, 40)
        time.sleep(7.5)
        frames = browser.js("return wibbosPage.frameWork.slice()")
    finally:
        browser.close()
        site.close()
    # Each entry: [time of the browser's frame (ms), the game's work in it (ms)].
    seconds = (frames[-1][0] - frames[0][0]) / 1000.0 if len(frames) > 1 else 0
    work = sorted(w for _, w in frames)
    return {"frames": len(frames), "fps": round((len(frames) - 1) / seconds, 1) if seconds else 0,
            "work_ms_median": round(work[len(work) // 2], 2) if work else 0,
            "work_ms_max": round(work[-1], 2) if work else 0,
            "frames_over_16.7ms": sum(1 for w in work if w > 16.7)}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build_web")
    parser.add_argument("--native", help="native build folder with bench/wibbos_frame_bench")
    parser.add_argument("--level", action="store_true", help="also time a real level with a nuke")
    parser.add_argument("--pictures", help="folder for the scenes' pictures from both (needs --native)")
    args = parser.parse_args()
    if args.pictures and not args.native:
        parser.error("--pictures needs --native")

    web, pictures = web_frames(args.build_web)
    native = native_frames(args.native) if args.native else {}
    print("%-10s %12s %12s %10s %12s %10s" % ("scene", "web frame us", "web floor us", "web ratio",
                                             "native ratio", "web/native"))
    for scene, result in web.items():
        native_ratio = native.get(scene, {}).get("ratio_to_floor")
        print("%-10s %12.1f %12.1f %10.2f %12s %10s" % (
            scene, result["frame_us"], result["floor_us"], result["ratio_to_floor"],
            "%.2f" % native_ratio if native_ratio else "-",
            "%.2f" % (result["ratio_to_floor"] / native_ratio) if native_ratio else "-"))
    if args.pictures:
        compare_pictures(args.native, args.pictures, pictures)
    if args.level:
        print("level with a nuke:", json.dumps(level(args.build_web)))


if __name__ == "__main__":
    main()
