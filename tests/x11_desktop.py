#!/usr/bin/env python3
"""Runs the real program on an X server with a window manager (openbox) and
drives it as a user would, with xdotool and wmctrl; xwininfo and xprop tell
where each window and its frame are.

It checks that the welcome, options, quiz, about, answer and exhibit windows
are centred with their frames, that a moved diagram window comes back where
it was, that "About" and the diagram and exhibit buttons bring a minimised
window back, that the answer window belongs to the quiz window, that a held
Return is one press, and that closing the options window, or the quiz window
with the about box open, through the window manager's close box ends the
program with status 0 and no window left.

usage: x11_desktop.py PROGRAM ASSETS_DIR [WITH_EXHIBITS]
WITH_EXHIBITS is the program with a bank whose questions name the exhibit
file "exhibit.txt"; without it the exhibit window is not checked.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

PROGRAM, ASSETS = os.path.abspath(sys.argv[1]), sys.argv[2]
WITH_EXHIBITS = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 and sys.argv[3] else None
TOLERANCE = 2  # pixels

WELCOME = r"^Linux Exam Prep(?! - Practice Quiz)"
OPTIONS = r"^Start the QUIZ$"
QUIZ = r"^Linux Exam Prep - Practice Quiz$"
ABOUT = r"^About$"
ANSWER = r"^The Answer$"
DIAGRAM = r"^Diagram$"
EXHIBIT = r"^Exhibit$"
CLUE_BOX = r"^Clue$"

# Places to click, in pixels inside each window (its design at 96 dpi).
I_AGREE = (408, 332)
ABOUT_BUTTON = (568, 384)
WRONG_BOX = (212, 52)
SHUFFLE_QUESTIONS_BOX = (212, 132)
START_THE_QUIZ = (408, 96)
NEXT = (508, 388)
CLUE = (72, 356)
DIAGRAM_1 = (132, 354)
EXHIBIT_1 = (372, 354)
DIAGRAM_CLOSE = (292, 356)


class Failure(Exception):
    pass


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, check=False).stdout


def wait_for(what, probe, timeout=10.0):
    """Polls probe until it returns something true; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def managed():
    """The windows the window manager manages: {id: title}."""
    windows = {}
    for line in run("wmctrl", "-l").splitlines():
        parts = line.split(None, 3)
        if len(parts) >= 3:
            windows[int(parts[0], 16)] = parts[3] if len(parts) == 4 else ""
    return windows


def prop(window, name):
    out = run("xprop", "-id", str(window), name).strip()
    if "not found" in out or "no such atom" in out:
        return ""
    return re.split(r"=|:", out, maxsplit=1)[1].strip() if re.search(r"=|:", out) else ""


def mapped(window):
    return "IsViewable" in run("xwininfo", "-id", str(window))


def find(title):
    """A viewable managed window whose title matches, or None."""
    for window, name in managed().items():
        if re.search(title, name) and mapped(window):
            return window
    return None


def wait_window(title):
    return wait_for("a window titled " + title, lambda: find(title))


def frame(window):
    """The outer rectangle (x, y, width, height), frame and title bar included."""
    info = run("xwininfo", "-id", str(window))
    field = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
    x, y = field("Absolute upper-left X"), field("Absolute upper-left Y")
    width, height = field("Width"), field("Height")
    extents = [int(v) for v in re.findall(r"\d+", prop(window, "_NET_FRAME_EXTENTS"))]
    left, right, top, bottom = extents if len(extents) == 4 else (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


def screen_size():
    info = run("xwininfo", "-root")
    return (int(re.search(r"Width:\s+(\d+)", info).group(1)),
            int(re.search(r"Height:\s+(\d+)", info).group(1)))


def off_centre(window):
    x, y, width, height = frame(window)
    screen_width, screen_height = screen_size()
    return x - (screen_width - width) / 2, y - (screen_height - height) / 2


def check_centred(name, window):
    # The window is centred once more when its frame is known: give it a moment.
    try:
        wait_for(name + " centred", lambda: all(abs(d) <= TOLERANCE for d in off_centre(window)), 3.0)
    except Failure:
        raise Failure("%s: frame %s is off the centre by %s" % (name, frame(window), off_centre(window)))
    print("%s centred: frame %s" % (name, frame(window)))


def settled(window):
    """The frame, once the window manager has framed and placed the window."""
    last = []

    def same_twice():
        now = frame(window) if prop(window, "_NET_FRAME_EXTENTS") else None
        still = now is not None and last and last[-1] == now
        last.append(now)
        return now if still else None
    return wait_for("the frame of window 0x%x to settle" % window, same_twice)


def click(window, place):
    run("xdotool", "mousemove", "--window", str(window), str(place[0]), str(place[1]), "click", "1")


def next_times(quiz, times):
    run("xdotool", "mousemove", "--window", str(quiz), str(NEXT[0]), str(NEXT[1]),
        "click", "--repeat", str(times), "--delay", "150", "1")


def active_window():
    out = run("xprop", "-root", "_NET_ACTIVE_WINDOW")
    match = re.search(r"0x[0-9a-f]+", out)
    return int(match.group(0), 16) if match else 0


def stacking():
    return [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", run("xprop", "-root", "_NET_CLIENT_LIST_STACKING"))]


def minimised(window):
    return "_NET_WM_STATE_HIDDEN" in prop(window, "_NET_WM_STATE")


class Program:
    def __init__(self, program=PROGRAM, folder=ASSETS):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        # The diagram and exhibit files are looked up in the current directory.
        self.process = subprocess.Popen([program], cwd=folder, env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True)

    def close_and_expect_end(self, name, window):
        run("wmctrl", "-i", "-c", str(window))  # the close box, through the window manager
        try:
            status = self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure("closing the %s window did not end the program" % name)
        if status != 0:
            raise Failure("the program ended with status %d" % status)
        try:
            wait_for("every window gone", lambda: not managed(), 3.0)
        except Failure:
            raise Failure("windows left after the program ended: %s" % managed())
        print("closing the %s window ended the program with status 0" % name)

    def __enter__(self):
        return self

    def __exit__(self, kind, value, traceback):
        if self.process.poll() is None:
            self.process.kill()
        out = self.process.communicate()[0].strip()
        if kind is not None and out:
            print("the program said:\n" + out)
        return False


def start_quiz(shuffled_questions=True, answer_when_wrong=True):
    welcome = wait_window(WELCOME)
    click(welcome, I_AGREE)
    options = wait_window(OPTIONS)
    if not answer_when_wrong:
        click(options, WRONG_BOX)
    if not shuffled_questions:
        click(options, SHUFFLE_QUESTIONS_BOX)
    click(options, START_THE_QUIZ)
    return wait_window(QUIZ)


def options_closed():
    """The options window, centred, closed by its close box."""
    with Program() as program:
        welcome = wait_window(WELCOME)
        check_centred("welcome", welcome)
        click(welcome, I_AGREE)
        options = wait_window(OPTIONS)
        check_centred("options", options)
        program.close_and_expect_end("options", options)


def answer_window():
    """The answer window: centred, a dialog of the quiz window, with its frame."""
    with Program() as program:
        quiz = start_quiz()
        click(quiz, NEXT)  # nothing selected: wrong, and the answer window opens
        answer = wait_window(ANSWER)
        check_centred("answer", answer)
        transient_for = prop(answer, "WM_TRANSIENT_FOR")
        if not re.search(r"0x%x\b" % quiz, transient_for):
            raise Failure("the answer window is transient for %r, not the quiz window 0x%x"
                          % (transient_for, quiz))
        actions = prop(answer, "_NET_WM_ALLOWED_ACTIONS")
        for action in ("MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE", "CLOSE"):
            if "_NET_WM_ACTION_" + action not in actions:
                raise Failure("the answer window cannot %s: %s" % (action, actions))
        order = stacking()
        if order.index(answer) < order.index(quiz):
            raise Failure("the answer window is below the quiz window")
        print("answer window: transient for the quiz window, above it, with its frame")
        run("wmctrl", "-i", "-c", str(answer))
        wait_for("the answer window to go", lambda: find(ANSWER) is None)
        program.close_and_expect_end("quiz", quiz)


def diagram_and_about():
    """A minimised about box, a moved diagram window, and the quiz window
    closed with the about box open."""
    with Program() as program:
        welcome = wait_window(WELCOME)
        click(welcome, ABOUT_BUTTON)
        about = wait_window(ABOUT)
        check_centred("about", about)
        run("xdotool", "windowminimize", str(about))
        wait_for("the about box minimised", lambda: minimised(about))
        click(welcome, ABOUT_BUTTON)
        wait_for("the about box back", lambda: not minimised(about) and mapped(about))
        wait_for("the about box active", lambda: active_window() == about)
        if stacking()[-1] != about:
            raise Failure("the about box is not in front")
        print("about box: back from minimised, in front and active")

        run("xdotool", "windowactivate", "--sync", str(welcome))
        quiz = start_quiz(shuffled_questions=False, answer_when_wrong=False)
        check_centred("quiz", quiz)
        # Quiz 1 in order holds question 13, which has a clue, at place 4,
        # and question 77, which has a diagram, at place 20.
        next_times(quiz, 3)
        click(quiz, CLUE)
        wait_window(CLUE_BOX)
        run("xdotool", "key", "Return")  # OK
        wait_for("the clue box to go", lambda: find(CLUE_BOX) is None)
        wait_for("the quiz window active", lambda: active_window() == quiz)
        # The keyboard is back on CLUE: Space opens the clue again.
        run("xdotool", "key", "space")
        wait_window(CLUE_BOX)
        run("xdotool", "key", "Return")
        wait_for("the clue box to go", lambda: find(CLUE_BOX) is None)
        print("clue box: the keyboard back on CLUE in the active quiz window")
        next_times(quiz, 16)
        click(quiz, DIAGRAM_1)
        diagram = wait_window(DIAGRAM)
        x, y, width, _ = settled(diagram)
        # A new one opens where the window manager puts it, not centred.
        if all(abs(d) <= TOLERANCE for d in off_centre(diagram)):
            raise Failure("a new diagram window is centred")
        print("diagram window: opened at %s" % (frame(diagram),))
        # Dragged by its title bar to another place.
        grab = (x + width // 2, y + 8)
        # (The window manager needs a moment between the steps of a drag.)
        run("xdotool", "mousemove", str(grab[0]), str(grab[1]), "sleep", "0.1", "mousedown", "1",
            "sleep", "0.1", "mousemove", str(grab[0] + 20), str(grab[1] + 20),
            "sleep", "0.1", "mousemove", str(grab[0] + 150), str(grab[1] + 200),
            "sleep", "0.1", "mouseup", "1")
        wait_for("the diagram window moved", lambda: frame(diagram)[:2] != (x, y), 3.0)
        moved = settled(diagram)
        click(diagram, DIAGRAM_CLOSE)
        wait_for("the diagram window hidden", lambda: not mapped(diagram))
        click(quiz, DIAGRAM_1)
        again = wait_window(DIAGRAM)
        near = lambda: all(abs(a - b) <= TOLERANCE for a, b in zip(frame(again)[:2], moved[:2]))
        try:
            wait_for("the diagram back in its place", near, 3.0)
        except Failure:
            raise Failure("the diagram window left at %s came back at %s" % (moved, frame(again)))
        print("diagram window: back at %s" % (frame(again),))
        back_from_minimised("diagram", again, lambda: click(quiz, DIAGRAM_1))
        if frame(again)[:2] != moved[:2]:
            raise Failure("the diagram window left at %s came back from minimised at %s"
                          % (moved, frame(again)))

        if not find(ABOUT):
            raise Failure("the about box went with the welcome window")
        program.close_and_expect_end("quiz", quiz)


def back_from_minimised(name, window, press):
    """Minimises the window, presses its button: it must come back in front and active."""
    run("xdotool", "windowminimize", str(window))
    wait_for("the %s window minimised" % name, lambda: minimised(window))
    press()
    wait_for("the %s window back" % name, lambda: not minimised(window) and mapped(window))
    wait_for("the %s window active" % name, lambda: active_window() == window)
    if stacking()[-1] != window:
        raise Failure("the %s window is not in front" % name)
    print("%s window: back from minimised, in front and active" % name)


def exhibit_window():
    """The exhibit window centred with its frame on its first press, and back from minimised."""
    if not WITH_EXHIBITS:
        print("exhibit window: not checked (no program whose bank names exhibit files)")
        return
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "exhibit.txt"), "w") as f:
            f.write("an exhibit\r\n")
        with Program(WITH_EXHIBITS, folder) as program:
            quiz = start_quiz(answer_when_wrong=False)
            click(quiz, EXHIBIT_1)
            exhibit = wait_window(EXHIBIT)
            settled(exhibit)
            check_centred("exhibit (first press)", exhibit)
            back_from_minimised("exhibit", exhibit, lambda: click(quiz, EXHIBIT_1))
            check_centred("exhibit (back from minimised)", exhibit)
            program.close_and_expect_end("quiz", quiz)


def held_key():
    """A Return held for 2 s on "I Agree", the key repeating, opens the options
    window and does nothing more."""
    run("xset", "r", "on")
    run("xset", "r", "rate", "300", "25")
    with Program() as program:
        welcome = wait_window(WELCOME)
        run("xdotool", "windowactivate", "--sync", str(welcome))
        wait_for("the welcome window active", lambda: active_window() == welcome)
        run("xdotool", "keydown", "Return", "sleep", "2", "keyup", "Return")
        options = wait_window(OPTIONS)
        time.sleep(0.5)
        if find(QUIZ):
            raise Failure("a held Return went on to start the quiz")
        shown = [w for w, name in managed().items() if re.search(OPTIONS, name)]
        if len(shown) != 1:
            raise Failure("%d options windows" % len(shown))
        print("held Return: the options window, and nothing more")
        program.close_and_expect_end("options", options)


def main():
    wait_for("the window manager", lambda: "Name:" in run("wmctrl", "-m"))
    for step in (options_closed, answer_window, diagram_and_about, exhibit_window, held_key):
        try:
            step()
        except Failure as failure:
            sys.exit("FAIL (%s): %s" % (step.__name__, failure))
    print("all window checks passed")


main()
