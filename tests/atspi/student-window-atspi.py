"""The real quiz read through AT-SPI from this separate process, as a screen reader reads it.

Run inside a D-Bus session of its own (dbus-run-session); arguments: the quiz program and the
examples folder (the scrambled sample "test" and its plain source "test.txt"). Each test starts
the program afresh on a private Xvfb, with the accessibility bus started in the session, and
presses keys through the X server as a person would (xdotool). Exits 77 when a part is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("needs python3-pyatspi", file=sys.stderr)
    sys.exit(77)

PROGRAM, EXAMPLES = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
NEXT = "следующий вопрос"
FINISH = "Закончить тест"
CREDIT = "Школьный тест, версия 1.0"
FACES = {"excellent": "МОЛОДЦЫ!", "good": "Хорошо", "poor": "Печально..."}
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def sample_questions():
    """The sample's questions as its plain source has them: (text, answers, right answer 1 to 4)."""
    with open(os.path.join(EXAMPLES, "test.txt"), encoding="utf-8") as source:
        lines = [line.rstrip("\n") for line in source if line.strip()]
    questions = []
    for start in range(0, 40, 5):
        answers = [line[1:] for line in lines[start + 1 : start + 5]]
        right = next(i for i in range(4) if lines[start + 1 + i].startswith("+")) + 1
        questions.append((lines[start], answers, right))
    return questions


def wait_for(condition, what, seconds=20):
    """Pumps the event loop until condition() gives a true value, which it returns."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    raise AssertionError("timed out waiting for " + what)


def states_of(accessible):
    states = accessible.getState()
    return {
        "checked": states.contains(pyatspi.STATE_CHECKED),
        "enabled": states.contains(pyatspi.STATE_ENABLED),
        "focused": states.contains(pyatspi.STATE_FOCUSED),
    }


def told(accessible):
    """What a child is told as: its role, its name, and its checked and enabled states."""
    states = states_of(accessible)
    return (accessible.getRoleName(), accessible.name, states["checked"], states["enabled"])


def question_children(text, answers, checked, button):
    children = [("label", text, False, True)]
    children += [("radio button", answer, i + 1 == checked, True) for i, answer in enumerate(answers)]
    children.append(("push button", button, False, checked != 0))
    children.append(("paragraph", CREDIT, False, True))
    return children


def setUpModule():
    global XVFB, BUS, DISPLAY
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            raise unittest.SkipTest("needs " + tool)
    if not os.access(LAUNCHER, os.X_OK):
        raise unittest.SkipTest("needs at-spi2-core")
    BUS = subprocess.Popen([LAUNCHER, "--launch-immediately"], stderr=subprocess.DEVNULL)
    read, write = os.pipe()
    XVFB = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as given:
        DISPLAY = ":" + given.readline().strip()


def tearDownModule():
    for process in (XVFB, BUS):
        process.terminate()
        process.wait()


class StudentWindow(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        shutil.copy(os.path.join(EXAMPLES, "test"), os.path.join(self.folder, "test"))
        environment = dict(os.environ, DISPLAY=DISPLAY, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
        self.program = subprocess.Popen([PROGRAM], cwd=self.folder, env=environment,
                                        stderr=subprocess.DEVNULL)
        self.questions = sample_questions()
        self.window = wait_for(self.find_window, "the window 'Тест' with its question")

    def tearDown(self):
        self.program.terminate()
        self.program.wait()
        shutil.rmtree(self.folder)

    def find_window(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is None or application.name != "quiz":
                continue
            if application.get_process_id() != self.program.pid:
                continue
            for window_index in range(application.childCount):
                window = application.getChildAtIndex(window_index)
                if window is not None and window.name == "Тест" and window.childCount > 0:
                    return window
        return None

    def children(self):
        self.window.clear_cache()
        return [told(self.window.getChildAtIndex(i)) for i in range(self.window.childCount)]

    def key(self, name):
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True,
                       env=dict(os.environ, DISPLAY=DISPLAY))

    def wait_for_children(self, expected, what):
        try:
            wait_for(lambda: self.children() == expected, what)
        except AssertionError:
            self.assertEqual(self.children(), expected)

    def test_question_one_reads_as_the_question_its_four_choices_the_button_and_the_credit(self):
        text, answers, _ = self.questions[0]
        self.assertEqual(self.children(), question_children(text, answers, 0, NEXT))
        self.assertEqual(self.window.getRoleName(), "frame")

    def test_a_digit_checks_its_answer_and_tells_the_change(self):
        text, answers, _ = self.questions[0]
        checked = []

        def on_checked(event):
            if event.detail1 == 1:
                checked.append(event.source.name)

        pyatspi.Registry.registerEventListener(on_checked, "object:state-changed:checked")
        try:
            self.key("3")
            wait_for(lambda: checked, "a checked event")
        finally:
            pyatspi.Registry.deregisterEventListener(on_checked, "object:state-changed:checked")
        self.assertEqual(checked, [answers[2]])
        self.wait_for_children(question_children(text, answers, 3, NEXT), "answer 3 checked")
        self.key("Down")
        self.wait_for_children(question_children(text, answers, 4, NEXT), "answer 4 checked")

    def test_a_keyboard_pass_reads_each_question_and_ends_on_the_face(self):
        for number, (text, answers, right) in enumerate(self.questions, start=1):
            button = FINISH if number == 8 else NEXT
            self.wait_for_children(question_children(text, answers, 0, button),
                                   "question %d" % number)
            self.key(str(right))
            self.wait_for_children(question_children(text, answers, right, button),
                                   "answer %d of question %d" % (right, number))
            self.key("Tab")
            focused = wait_for(lambda: states_of(self.window.getChildAtIndex(5))["focused"],
                               "the button focused")
            self.assertTrue(focused)
            self.key("Return")
        self.wait_for_children([("image", FACES["excellent"], False, True),
                                ("paragraph", CREDIT, False, True)], "the face")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
