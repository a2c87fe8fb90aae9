"use strict";
// The page answered with the keyboard alone: a digit or an arrow chooses a strip as a click does,
// from the page and from the focused button alike; Tab and Enter confirm; keys held with Ctrl and
// other keys choose nothing. A whole pass by the keys ends on the same face, pixel for pixel, as
// the same answers given with the pointer, and the window is no keyboard trap.
const { test } = require("node:test");
const assert = require("node:assert");
const { QuizPage, Places, sampleQuiz, sampleRightAnswers } = require("./QuizPageDriver.js");

const right = sampleRightAnswers();
const wrong = (question) => (right[question] % 4) + 1;
// What seen() reads with only strip Answer yellow and the button enabled.
const onlyYellow = (answer) => "SSSS".slice(0, answer - 1) + "Y" + "SSSS".slice(answer) + " on";

test("DigitTabEnterEightTimesEndsOnTheSmilingFace", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    for (let q = 0; q < 8; ++q) {
      await window.key(String(right[q]));
      // The last question's button has no arrow to show it enabled.
      const seen = await window.seen();
      assert.strictEqual(q < 7 ? seen : seen.slice(0, 4), onlyYellow(right[q]).slice(0, q < 7 ? 7 : 4),
        "question " + (q + 1));
      await window.key("Tab");
      await window.key("Enter");
    }
    assert.strictEqual(await window.seen(), "???? off");
    await window.move({ x: 340, y: 220 });
    await window.page.waitForFunction(() => document.getElementById("hint").style.display === "block");
    assert.strictEqual(await window.hint(), "МОЛОДЦЫ!");
    assert.deepStrictEqual(window.errors, []);
  } finally {
    await window.close();
  }
});

test("ArrowsStepFromTheChosenStripRoundTheEnds", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    const steps = [["ArrowUp", 4], ["ArrowDown", 1], ["ArrowRight", 2], ["ArrowLeft", 1]];
    for (const [key, chosen] of steps) {
      await window.key(key);
      assert.strictEqual(await window.seen(), onlyYellow(chosen), key);
    }
  } finally {
    await window.close();
  }
});

test("AKeyOnTheFocusedButtonChoosesAgainAndEnterStillPressesIt", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    await window.key("1");
    await window.key("Tab");
    await window.key("4");
    assert.strictEqual(await window.seen(), onlyYellow(4));
    const question = await window.region(24, 24, 633, 113);
    await window.key("Enter");
    assert.strictEqual(await window.seen(), "SSSS off");
    assert.notStrictEqual(await window.region(24, 24, 633, 113), question);
  } finally {
    await window.close();
  }
});

test("OtherKeysAndDigitsHeldWithCtrlOrAltChooseNothing", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    for (const key of ["5", "0", "a", "Control+1", "Alt+2"]) await window.key(key);
    assert.strictEqual(await window.seen(), "SSSS off");
  } finally {
    await window.close();
  }
});

// Each row's pass by the keys against the same answers by the pointer: the whole client area.
const clientArea = [0, 0, 688, 446];
const rows = [
  { name: "EightRightByKeyboardGiveTheSmilingFace", rightCount: 8 },
  { name: "FiveRightByKeyboardGiveTheStraightFace", rightCount: 5 },
  { name: "NoneRightByKeyboardGiveTheSadFace", rightCount: 0 },
];

for (const row of rows) {
  test(row.name, async () => {
    const answers = right.map((r, q) => (q < row.rightCount ? r : wrong(q)));
    const byPointer = await QuizPage.open(sampleQuiz);
    let pointerScreen;
    try {
      for (const a of answers) await byPointer.answer(a);
      await byPointer.move({ x: 20, y: 440 });
      pointerScreen = await byPointer.region(...clientArea);
    } finally {
      await byPointer.close();
    }
    const byKeys = await QuizPage.open(sampleQuiz);
    try {
      for (const a of answers) {
        await byKeys.key(String(a));
        await byKeys.key("Tab");
        await byKeys.key("Enter");
      }
      assert.strictEqual(await byKeys.seen(), "???? off");
      assert.strictEqual(await byKeys.region(...clientArea), pointerScreen);
      assert.deepStrictEqual(byKeys.errors, []);
    } finally {
      await byKeys.close();
    }
  });
}

// A click on a strip leaves the focus on the button, as on the desktop: Enter then presses it.
test("AClickOnAStripKeepsTheButtonsFocus", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    await window.key("1");
    await window.key("Tab");
    await window.click(Places.Strip3);
    assert.strictEqual(await window.seen(), "SSYS on");
    assert.deepStrictEqual(await window.pixel(459, 403), [0, 0, 0]);
    await window.key("Enter");
    assert.strictEqual(await window.seen(), "SSSS off");
  } finally {
    await window.close();
  }
});

// The window is no keyboard trap: Tab from its last tab stop goes on to the page around it, as to
// another window (the toolkit's focus mark goes), and Shift+Tab comes back to the button.
test("TabFromTheButtonLeavesTheWindowAndShiftTabComesBack", async () => {
  const window = await QuizPage.open(sampleQuiz);
  const focusMark = () => window.pixel(459, 403);
  const buttonFocused = () => window.page.evaluate(() => document.activeElement?.textContent === "следующий вопрос");
  try {
    await window.key("1");
    await window.key("Tab");
    assert.deepStrictEqual(await focusMark(), [0, 0, 0]);
    assert.strictEqual(await buttonFocused(), true);
    await window.key("Tab");
    assert.notDeepStrictEqual(await focusMark(), [0, 0, 0]);
    assert.strictEqual(await window.page.evaluate(() => document.getElementById("window").contains(document.activeElement)),
      false);
    await window.key("Shift+Tab");
    assert.deepStrictEqual(await focusMark(), [0, 0, 0]);
    assert.strictEqual(await buttonFocused(), true);
    // Space still presses it, once.
    await window.key("Space");
    assert.strictEqual(await window.seen(), "SSSS off");
    assert.deepStrictEqual(window.errors, []);
  } finally {
    await window.close();
  }
});

// The frame's close button is the page's own: Shift+Tab from the button reaches it, Tab from it
// comes back to the button, and Enter on it closes the window.
test("TheCloseButtonIsReachedByShiftTabAndTakesItsOwnKeys", async () => {
  const window = await QuizPage.open(sampleQuiz);
  const focusedName = () => window.page.evaluate(() => document.activeElement?.getAttribute("aria-label")
    ?? document.activeElement?.textContent);
  try {
    await window.key("2");
    await window.key("Tab");
    await window.key("Shift+Tab");
    assert.strictEqual(await focusedName(), "Закрыть");
    await window.key("Tab");
    assert.strictEqual(await focusedName(), "следующий вопрос");
    assert.deepStrictEqual(await window.pixel(459, 403), [0, 0, 0]);
    await window.key("Shift+Tab");
    await window.key("Enter");
    await window.page.waitForFunction(() => document.getElementById("window").style.display === "none");
    assert.deepStrictEqual(window.errors, []);
  } finally {
    await window.close();
  }
});
