#!/usr/bin/env python3
"""The web build played in headless Chromium through chromedriver, as a player would.

    browser_test.py [--build DIR] [--native DIR] [--out DIR] [--phone]

Boots the page (the first frame must come within FIRST_FRAME_GOAL_MS of navigation), reaches the main menu, presses
Play, plays a shipped replay's taps as pointer events (a touch for the first, a mouse for the rest), reaches the won
screen with the level number and gold the native game reaches, reloads and finds both kept; kills the browser as the
won level's save is being written and finds the game booting with the old or the new save, never a broken one;
reads frames back from the canvas in render mode and matches them against the native renderer's; prints the
figures. --phone plays the level at 390x844 with touch emulation and writes a screenshot of the won screen. Exit
status 1 on failure.
"""

import argparse
import base64
import contextlib
import json
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

import png_image
from page_screen import PageScreen
from static_server import StaticServer
from webdriver_client import BrowserSession, ChromeDriver, WebDriverError

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# Headless with WebGL on the CPU (SwiftShader through ANGLE); as root Chromium only runs without its sandbox, and
# in a container its shared memory goes to /tmp, as /dev/shm there is small. Nothing is fetched in the background
# (chromedriver turns off the background networking; the component updates are off here).
CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox", "--use-gl=angle", "--use-angle=swiftshader",
                  "--enable-unsafe-swiftshader", "--disable-gpu-sandbox", "--disable-dev-shm-usage",
                  "--disable-component-update", "--no-first-run", "--no-default-browser-check",
                  "--disable-extensions", "--mute-audio", "--autoplay-policy=no-user-gesture-required"]
DESKTOP_WINDOW = (540, 1100)
PHONE = {"width": 390, "height": 844, "pixelRatio": 3.0, "touch": True}

# The replay whose taps are played: the first level of a new game, the one Play starts.
PLAYED_REPLAY = "level01"
# The frames read back in render mode: (replay, seconds after ready): the menu under the loading curtain in the
# tour from the main menu, and the board with walks in flight.
RENDERED_MOMENTS = [("tour", 1.2), (PLAYED_REPLAY, 3.0)]
# Kill trials: when the browser is killed, as the won level's save goes into IndexedDB: at its first record, in
# the middle of the transaction (RECORD), or this many seconds after the test saw the write begin.
RECORD = "record"
KILL_MOMENTS = [RECORD, 0.0]

FIRST_FRAME_GOAL_MS = 1500.0
TEST_SECONDS = 600  # the whole run; a hang anywhere fails it
BOOT_SECONDS = 20.0
LOAD_SECONDS = 20.0
LEVEL_END_SECONDS = 60.0
SAVE_SECONDS = 15.0
POLL_SECONDS = 0.05
# The loading curtain fades out a little after the level is ready and takes the presses until then; the first tap
# waits this long after the curtain is gone.
FIRST_TAP_DELAY = 0.3
MENU_SETTLE_MARGIN = 0.2  # past the moment the main menu takes a press

# What the game logs when its save file cannot be read (it then starts from the defaults, which could pass for an
# old save of a new game).
SAVE_READ_ERROR = "Reading error: "

MENU = "MainMenuWindow"
CURTAIN = "LoadingWindow"
IN_LEVEL = ("TapHandTutorial", "GamePlayWindow")
WON = "GameWonWindow"
FAILED = "GameFailedWindow"

# Notes in the page every write to IndexedDB as it begins, before the page's own scripts run, so that the test can
# kill the browser while a save is in flight; with window.__killAtRecord set to a path of the test's server, the
# first record put into the database fetches it synchronously, and the test kills the browser right there, in the
# middle of the save's transaction.
SAVE_WATCH = """
(() => {
  window.__saveWrites = [];
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (stores, mode, ...rest) {
    if (mode === 'readwrite') window.__saveWrites.push(performance.now());
    return transaction.call(this, stores, mode, ...rest);
  };
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    const result = put.apply(this, args);
    if (window.__killAtRecord) {
      const ask = new XMLHttpRequest();
      ask.open('GET', window.__killAtRecord, false);
      try { ask.send(); } catch (e) {}
    }
    return result;
  };
})();
"""
KILL_PATH = "/__kill-browser"


class Failure(Exception):
    """The step that failed and why."""


class Steps:
    """Prints each step as it starts, so that a failure shows where the run was."""

    def __init__(self):
        self.current = "start"

    def __call__(self, text):
        self.current = text
        print(f"web test: {text}", flush=True)

    def figure(self, text):
        print(f"web test:   {text}", flush=True)


step = Steps()


def wait_for(what, probe, seconds, poll=POLL_SECONDS):
    """Polls `probe` until it returns something true and returns that; Failure naming `what` after `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(poll)
    raise Failure(f"{what} did not happen within {seconds:.0f} s")


class NativeGame:
    """The native build's tools: the headless renderer and the tap points of a level at a screen size."""

    def __init__(self, folder):
        self.trailknot = folder / "app" / "trailknot"
        self.tap_points = folder / "tests" / "web" / "trailknot_tap_points"
        for tool in (self.trailknot, self.tap_points):
            if not tool.is_file():
                raise Failure(f"{tool} is missing: build the native tools first (scripts/web-test.sh does)")

    def _run(self, *args):
        done = subprocess.run([str(a) for a in args], capture_output=True, timeout=120, check=False)
        if done.returncode != 0:
            raise Failure(f"{pathlib.Path(args[0]).name} {' '.join(map(str, args[1:]))} failed: "
                          f"{done.stderr.decode(errors='replace').strip()}")
        return done.stdout

    def points(self, level, width, height):
        return json.loads(self._run(self.tap_points, level, "--width", width, "--height", height))

    def render(self, replay, at, width, height, out):
        self._run(self.trailknot, "render", replay, "--at", at, "--width", width, "--height", height, "--out", out)
        return png_image.decode(out.read_bytes())

    def replay_report(self, replay):
        return json.loads(self._run(self.trailknot, "replay", replay).decode().splitlines()[-1])


class Browser:
    """chromedriver, one Chromium on a profile folder, and the page's own calls."""

    def __init__(self, profile, log, phone):
        self.phone = phone
        self.driver = ChromeDriver(CHROMEDRIVER, log)
        options = {"binary": CHROMIUM, "args": CHROMIUM_FLAGS + [f"--user-data-dir={profile}"]}
        if phone:
            options["mobileEmulation"] = {"deviceMetrics": PHONE}
        else:
            options["args"].append(f"--window-size={DESKTOP_WINDOW[0]},{DESKTOP_WINDOW[1]}")
        try:
            self.session = BrowserSession(self.driver, options)
            self.session.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": SAVE_WATCH})
            # The browser's own start-up is not the page's: its GPU process starts with the first WebGL context,
            # as it has in a browser the player already runs. The page's caches stay empty.
            self.session.navigate("about:blank")
            if not self.session.run("return !!document.createElement('canvas').getContext('webgl2')"):
                raise Failure("this Chromium offers no WebGL 2 (the flags ask for SwiftShader through ANGLE)")
        except BaseException:
            self.driver.stop()
            raise

    def status(self):
        return self.session.run("return window.trailKnot ? window.trailKnot.status() : null")

    def windows(self):
        status = self.status()
        return status["windows"] if status else []

    def open(self, url):
        self.session.navigate(url)
        try:
            return wait_for("the page's game (window.trailKnot.status().ready)",
                            lambda: (s := self.status()) and s.get("ready") and s.get("frames", 0) > 0 and s,
                            BOOT_SECONDS)
        except Failure as failure:
            shown = " ".join((self.session.run("return document.body ? document.body.innerText : ''") or "").split())
            raise Failure(f"{failure}; the page shows: {shown[:300] or 'no text'}") from None

    def canvas(self):
        """The canvas's size in pixels and its box in the viewport (CSS pixels)."""
        return self.session.run("""
            const c = document.getElementById('game'); const r = c.getBoundingClientRect();
            return {width: c.width, height: c.height, left: r.left, top: r.top, cssWidth: r.width, cssHeight: r.height};
        """)

    def now_ms(self):
        return self.session.run("return performance.now()")

    def kill(self):
        """Ends the browser and its driver at once, every process of them, as a power cut would."""
        self.driver.kill()

    def close(self):
        self.session.close()
        self.driver.stop()


def play_to_won(browser, server, data, native, points_cache, touch_first, first_frame_goal=False):
    """Boots the page on data folder `data` (checking the first frame's time against the goal when asked), presses
    Play and plays the replay's taps; the status at boot and at the won screen, the page time the won screen was
    seen, and the frame times up to the last tap."""
    step(f"open the page (?data={data}) and reach the main menu")
    started = time.monotonic()
    status = browser.open(f"{server.url}/index.html?data={data}")
    if first_frame_goal:
        check_first_frame(status)
    wait_for("the main menu", lambda: MENU in browser.windows(), BOOT_SECONDS)
    menu_seen = time.monotonic()
    screen = PageScreen(browser.canvas())
    if screen.size() not in points_cache:
        points_cache[screen.size()] = native.points(ROOT / "content" / "levels" / f"{PLAYED_REPLAY}.json",
                                                    *screen.size())
    points = points_cache[screen.size()]
    cells = {tuple(c["cell"]): c["screen"] for c in points["cells"]}
    pointer = "touch" if browser.phone else "mouse"

    step(f"press Play ({pointer}) once the menu takes a press, and wait for the level behind the curtain")
    # The menu takes no press while it appears.
    time.sleep(max(0.0, menu_seen + points["playSettleSeconds"] + MENU_SETTLE_MARGIN - time.monotonic()))
    browser.session.tap(*screen.to_page(points["play"]), pointer)
    wait_for("the level in play after Play",
             lambda: (w := browser.windows()) and any(n in w for n in IN_LEVEL) and CURTAIN not in w and MENU not in w,
             LOAD_SECONDS)

    replay = json.loads((ROOT / "content" / "replays" / f"{PLAYED_REPLAY}.replay.json").read_text())
    taps = replay["taps"]
    step(f"play the {len(taps)} taps of {PLAYED_REPLAY}.replay.json at their times")
    origin = time.monotonic() + FIRST_TAP_DELAY - taps[0]["at"]
    for index, tap in enumerate(taps):
        time.sleep(max(0.0, origin + tap["at"] - time.monotonic()))
        kind = "touch" if browser.phone or (touch_first and index == 0) else "mouse"
        if tuple(tap["cell"]) not in cells:
            raise Failure(f"the replay taps cell {tap['cell']}, which the level's board does not have")
        browser.session.tap(*screen.to_page(cells[tuple(tap["cell"])]), kind)
    # The two seconds of play up to the last tap: walks in flight and a group flying off.
    busy = browser.session.run("return window.trailKnot.frameTimes()")
    ended = lambda: (s := browser.status()) and (WON in s["windows"] or FAILED in s["windows"]) and s  # noqa: E731
    won = wait_for("the won screen", ended, LEVEL_END_SECONDS)
    if WON not in won["windows"]:
        raise Failure(f"the level was failed where its replay wins it (windows on show: {won['windows']})")
    won_at = browser.now_ms()
    step.figure(f"won after {time.monotonic() - started:.1f} s: level number {won['levelNumber']}, gold {won['gold']}")
    return status, won, won_at, busy


def saved_after(browser, moment_ms):
    return lambda: (browser.session.run("return window.trailKnot.lastSaveMs()") or 0) > moment_ms


def write_started_after(browser, moment_ms):
    return lambda: any(at > moment_ms for at in browser.session.run("return window.__saveWrites || []"))


def frame_figures(times):
    if not times:
        return "no frames timed"
    ordered = sorted(times)
    median, high = ordered[len(ordered) // 2], ordered[min(len(ordered) - 1, len(ordered) * 95 // 100)]
    return (f"script time of the last {len(times)} painted frames up to the last tap: median {median:.2f} ms, "
            f"95th percentile {high:.2f} ms, busiest {ordered[-1]:.2f} ms")


def check_first_frame(status):
    first = status["firstFrameMs"]
    step.figure(f"first frame {first:.0f} ms after navigation (goal {FIRST_FRAME_GOAL_MS:.0f} ms)")
    if first > FIRST_FRAME_GOAL_MS:
        raise Failure(f"the first frame came {first:.0f} ms after navigation, over the {FIRST_FRAME_GOAL_MS:.0f} ms "
                      f"goal")


def desktop_run(server, native, work, out):
    points_cache = {}
    expected = native.replay_report(ROOT / "content" / "replays" / "tour.replay.json")
    with browser_on(work / "profile", out) as browser:
        _, won, won_at, busy = play_to_won(browser, server, "play", native, points_cache, touch_first=True,
                                           first_frame_goal=True)
        step.figure(frame_figures(busy))
        if (won["levelNumber"], won["gold"]) != (expected["currentLevelNumber"], expected["gold"]):
            raise Failure(f"the won level left level number {won['levelNumber']} and gold {won['gold']}; the native "
                          f"game leaves {expected['currentLevelNumber']} and {expected['gold']}")

        step("hide the page (the game pauses and saves) and wait for the save to reach IndexedDB")
        browser.session.hide()
        wait_for("a completed save after the page was hidden", saved_after(browser, won_at), SAVE_SECONDS)
        browser.session.show(*DESKTOP_WINDOW)
        step("reload: the level number and the gold are kept")
        kept = browser.open(f"{server.url}/index.html?data=play")
        step.figure(f"first frame {kept['firstFrameMs']:.0f} ms after navigation on the reload")
        if (kept["levelNumber"], kept["gold"]) != (won["levelNumber"], won["gold"]):
            raise Failure(f"after the reload the game shows level number {kept['levelNumber']} and gold "
                          f"{kept['gold']}, not the saved {won['levelNumber']} and {won['gold']}")
        wait_for("the main menu after the reload", lambda: MENU in browser.windows(), BOOT_SECONDS)

        for replay, at in RENDERED_MOMENTS:
            check_rendered_frame(browser, server, native, replay, at, out / f"native-{replay}-{at}.png")

    for trial, moment in enumerate(KILL_MOMENTS):
        kill_trial(server, native, work, out, points_cache, trial, moment)


def check_rendered_frame(browser, server, native, replay, at, native_png):
    step(f"render mode: {replay} at {at} s read back from the canvas against the native renderer")
    browser.open(f"{server.url}/index.html?render={replay}&at={at}")
    canvas = browser.canvas()
    url = browser.session.run("return document.getElementById('game').toDataURL('image/png')")
    shown = png_image.decode(base64.b64decode(url.split(",", 1)[1]))
    headless = native.render(ROOT / "content" / "replays" / f"{replay}.replay.json", at, canvas["width"],
                             canvas["height"], native_png)
    same, mean, off = png_image.matches(shown, headless)
    step.figure(f"{replay} at {at} s, {canvas['width']}x{canvas['height']}: mean difference {mean:.2f} per channel, "
                f"{off} pixels far off")
    if not same:
        native_png.with_name(native_png.stem.replace("native", "canvas") + ".png").write_bytes(
            base64.b64decode(url.split(",", 1)[1]))
        raise Failure(f"the canvas's frame of {replay} at {at} s differs from the native renderer's: mean "
                      f"{mean:.2f} (limit {png_image.MAX_MEAN_DIFFERENCE}), {off} pixels far off (limit "
                      f"{shown[0] * shown[1] // png_image.OFF_SHARE}); both pictures are in {native_png.parent}")


def moment_name(moment):
    if moment == RECORD:
        return "at the save's first record, inside its transaction"
    return f"{moment * 1000:.0f} ms after the save's write was seen to begin"


def kill_during_save(browser, server, won_at, moment):
    """Hides the page, so the game saves, and kills the browser at `moment` of the save; whether the save had
    completed when the page was last asked."""
    if moment != RECORD:
        browser.session.hide()
        wait_for("a write to IndexedDB after the page was hidden", write_started_after(browser, won_at),
                 SAVE_SECONDS, poll=0)
        time.sleep(moment)
        completed = saved_after(browser, won_at)()
        browser.kill()
        return completed
    killed = threading.Event()
    server.hook(KILL_PATH, lambda: (browser.kill(), killed.set()))
    browser.session.run(f"window.__killAtRecord = '{KILL_PATH}'")
    try:
        browser.session.hide()
    except WebDriverError:
        pass  # the browser may be gone before it answers
    if not killed.wait(SAVE_SECONDS):
        raise Failure(f"no record of the save went into IndexedDB within {SAVE_SECONDS:.0f} s of hiding the page")
    return False


def kill_trial(server, native, work, out, points_cache, trial, moment):
    data = f"kill-{trial}"
    profile = work / f"kill-profile-{trial}"
    step(f"kill trial {trial + 1}: win a new game, hide the page and kill the browser {moment_name(moment)}")
    with browser_on(profile, out) as browser:
        booted, won, won_at, _ = play_to_won(browser, server, data, native, points_cache, touch_first=False)
        old, new = (booted["levelNumber"], booted["gold"]), (won["levelNumber"], won["gold"])
        completed = kill_during_save(browser, server, won_at, moment)
    step(f"kill trial {trial + 1}: restart the browser on the same profile; the game boots with a whole save")
    with browser_on(profile, out) as browser:
        booted = browser.open(f"{server.url}/index.html?data={data}")
        wait_for("the main menu after the kill", lambda: MENU in browser.windows(), BOOT_SECONDS)
        found = (booted["levelNumber"], booted["gold"])
        broken = [line for line in browser.session.browser_log() if SAVE_READ_ERROR in line]
        if broken:
            raise Failure(f"after the kill the game could not read its save: {broken[0]}")
        if found not in (old, new):
            raise Failure(f"after the kill the game shows level number {found[0]} and gold {found[1]}: neither the "
                          f"old save {old} nor the new {new}")
        step.figure(f"killed {moment_name(moment)} (the save had {'' if completed else 'not '}completed when last "
                    f"seen): booted with the {'new' if found == new else 'old'} save")


def phone_run(server, native, work, out):
    with browser_on(work / "phone-profile", out, phone=True) as browser:
        status, won, _, busy = play_to_won(browser, server, "phone", native, {}, touch_first=True)
        step.figure(f"phone: first frame {status['firstFrameMs']:.0f} ms after navigation")
        step.figure(f"phone: {frame_figures(busy)}")
        (out / "phone.png").write_bytes(browser.session.screenshot_png())
        step.figure(f"phone: the won screen is in {out / 'phone.png'}")


@contextlib.contextmanager
def browser_on(profile, out, phone=False):
    """A browser on `profile`, closed at the end; on a failure inside, the page is saved as a screenshot first."""
    browser = Browser(profile, out / "chromedriver.log", phone)
    try:
        yield browser
    except BaseException:
        save_failure_screenshot(browser, out)
        raise
    finally:
        browser.close()


def save_failure_screenshot(browser, out):
    try:
        (out / "failure.png").write_bytes(browser.session.screenshot_png())
        print(f"web test:   the page at the failure is in {out / 'failure.png'}", flush=True)
    except (WebDriverError, OSError):
        pass


def on_alarm(signum, frame):
    raise Failure(f"the run took over {TEST_SECONDS} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", type=pathlib.Path, default=ROOT / "build" / "web",
                        help="the web build's folder (index.html, .js, .wasm, .data); default build/web")
    parser.add_argument("--native", type=pathlib.Path, default=ROOT / "build" / "default",
                        help="the native build with app/trailknot and tests/web/trailknot_tap_points")
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "build" / "web-test",
                        help="where the screenshots and logs go; default build/web-test")
    parser.add_argument("--phone", action="store_true", help="play at 390x844 with touch emulation")
    args = parser.parse_args()

    signal.signal(signal.SIGALRM, on_alarm)
    signal.alarm(TEST_SECONDS)
    args.out.mkdir(parents=True, exist_ok=True)
    work = pathlib.Path(tempfile.mkdtemp(prefix="trailknot-web-test-"))
    server = None
    began = time.monotonic()
    try:
        if not (args.build / "index.html").is_file():
            raise Failure(f"{args.build / 'index.html'} is missing: build the web version first (bash scripts/web.sh)")
        for tool in (CHROMIUM, CHROMEDRIVER):
            if not pathlib.Path(tool).is_file():
                raise Failure(f"{tool} is missing: install chromium and chromium-driver (scripts/setup.sh --web)")
        native = NativeGame(args.native)
        server = StaticServer(args.build)
        step(f"serving {args.build} at {server.url}")
        (phone_run if args.phone else desktop_run)(server, native, work, args.out)
    except (Failure, WebDriverError, png_image.PngError, subprocess.TimeoutExpired) as error:
        print(f"web test: FAILED at \"{step.current}\": {error}", file=sys.stderr, flush=True)
        return 1
    finally:
        signal.alarm(0)
        ChromeDriver.stop_all()
        if server is not None:
            server.stop()
        shutil.rmtree(work, ignore_errors=True)
    print(f"web test: passed in {time.monotonic() - began:.1f} s", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
