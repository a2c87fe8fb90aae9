"use strict";
// The button "следующий вопрос" as a student uses it: with the mouse (a press and a release on
// it; a press dragged off and released elsewhere is no click) and with the keyboard (Tab gives it
// the focus once it is enabled, then Space or Enter); a touch tap is a click.
const { test } = require("node:test");
const assert = require("node:assert");
const { QuizPage, Places, sampleQuiz } = require("./QuizPageDriver.js");

const questionBox = [24, 24, 633, 113];

async function onFirstQuestionWithAnswer2(options) {
  const window = await QuizPage.open(sampleQuiz, options);
  await window.click(Places.Strip2);
  await window.move(Places.Gap3);
  assert.strictEqual(await window.seen(), "SYSS on");
  return window;
}

// The next question is up: its strips fresh, the button disabled, the question's text another.
async function assertMovedOn(window, questionBefore) {
  assert.strictEqual(await window.seen(), "SSSS off");
  assert.notStrictEqual(await window.region(...questionBox), questionBefore);
}

test("AClickOnTheButtonMovesOnToTheNextQuestion", async () => {
  const window = await onFirstQuestionWithAnswer2();
  try {
    const question = await window.region(...questionBox);
    await window.click(Places.Button);
    await window.move(Places.Gap3);
    await assertMovedOn(window, question);
  } finally {
    await window.close();
  }
});

test("APressOnTheButtonReleasedElsewhereIsNoClick", async () => {
  const window = await onFirstQuestionWithAnswer2();
  try {
    await window.press(Places.Button);
    await window.release(Places.Surface);
    assert.strictEqual(await window.seen(), "SYSS on");
  } finally {
    await window.close();
  }
});

// The button is the window's one stop, reached forwards and backwards alike.
for (const tab of ["Tab", "Shift+Tab"]) {
  for (const key of ["Space", "Enter"]) {
    test(tab.replace("+", "") + "Then" + key + "PressesTheButton", async () => {
      const window = await onFirstQuestionWithAnswer2();
      try {
        const question = await window.region(...questionBox);
        await window.key(tab);
        await window.key(key);
        await assertMovedOn(window, question);
        // Disabled again, it takes no key: nothing happens until a strip is chosen.
        await window.key(tab);
        await window.key(key);
        assert.strictEqual(await window.seen(), "SSSS off");
      } finally {
        await window.close();
      }
    });
  }
}

test("ATouchTapChoosesAStripAndPressesTheButton", async () => {
  const window = await QuizPage.open(sampleQuiz, { hasTouch: true });
  try {
    const strip = await window.at(Places.Strip3);
    await window.page.touchscreen.tap(strip.x, strip.y);
    assert.strictEqual(await window.seen(), "SSYS on");
    const question = await window.region(...questionBox);
    const button = await window.at(Places.Button);
    await window.page.touchscreen.tap(button.x, button.y);
    await assertMovedOn(window, question);
    assert.deepStrictEqual(window.errors, []);
  } finally {
    await window.close();
  }
});
