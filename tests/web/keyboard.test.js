"use strict";
// The page answered with the keyboard alone: a digit or an arrow
// chooses a strip as a click does, from the page and from the focused button alike; Tab and Enter
// confirm; keys held with Ctrl and other keys choose nothing.
const { test } = require("node:test");
const assert = require("node:assert");
const { QuizPage, Places, sampleQuiz, sampleRightAnswers } = require("./QuizPageDriver.js");

const right = sampleRightAnswers();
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
