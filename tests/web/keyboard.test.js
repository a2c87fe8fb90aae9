"use strict";
// A whole pass with the keyboard alone, as a student who cannot use a pointer takes it: a digit
// chooses the strip, Tab gives the button the focus, Enter presses it, eight times; it ends on the
// same face, pixel for pixel, as the same answers given with the pointer. The arrows choose the
// next or the previous strip from the one chosen.
const { test } = require("node:test");
const assert = require("node:assert");
const { QuizPage, sampleQuiz, sampleRightAnswers } = require("./QuizPageDriver.js");

const right = sampleRightAnswers();
const wrong = (question) => (right[question] % 4) + 1;
const window1 = [0, 0, 688, 446];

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
      pointerScreen = await byPointer.region(...window1);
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
      assert.strictEqual(await byKeys.region(...window1), pointerScreen);
      assert.deepStrictEqual(byKeys.errors, []);
    } finally {
      await byKeys.close();
    }
  });
}

test("TheArrowsMoveTheChoiceAlongTheStrips", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    await window.key("ArrowDown");
    assert.strictEqual(await window.seen(), "YSSS on");
    await window.key("ArrowDown");
    await window.key("ArrowRight");
    assert.strictEqual(await window.seen(), "SSYS on");
    await window.key("ArrowUp");
    assert.strictEqual(await window.seen(), "SYSS on");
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
