"use strict";
// The page in a school's learning platform, scorm-again playing the platform from 127.0.0.1: a
// whole pass reports its score out of 100, passed or failed by the grade, and every answer, then
// commits and finishes, once and last; a platform that refuses the values costs the student
// nothing; with no platform (from file://, or in a frame of another origin) the page calls nothing.
// A pass with the keyboard alone reports the same, and the keyboard can leave the frame.
const { test } = require("node:test");
const assert = require("node:assert");
const { QuizPage, Places, sampleQuiz, sampleRightAnswers, pageCarrying } = require("./QuizPageDriver.js");
const { startPlatform } = require("./LearningPlatform.js");

const right = sampleRightAnswers();
const wrong = (question) => (right[question] % 4) + 1;
const quizPage = pageCarrying(sampleQuiz);

// Answers the eight questions, the first RightCount right; gives the answers chosen.
async function pass(window, rightCount) {
  const chosen = [];
  for (let q = 0; q < 8; ++q) {
    chosen.push(q < rightCount ? right[q] : wrong(q));
    await window.answer(chosen[q]);
  }
  return chosen;
}

// The hint of the face under the resting pointer: the result screen is up.
async function faceHint(window) {
  await window.move({ x: 340, y: 220 });
  await window.frame.waitForFunction(() => document.getElementById("hint").style.display === "block");
  return window.hint();
}

const platformState = (window) => window.page.evaluate(() => ({
  log: platformLog, answers: platformAnswers, cmi: API.renderCMIToJSONObject().cmi,
}));

const rows = [
  { name: "EightRightPassWithAHundred", rightCount: 8, raw: "100", status: "passed", hint: "МОЛОДЦЫ!" },
  { name: "FiveRightPassWithSixtyTwoAndAHalf", rightCount: 5, raw: "62.5", status: "passed", hint: "Хорошо" },
  { name: "NoneRightFailWithNothing", rightCount: 0, raw: "0", status: "failed", hint: "Печально..." },
];

for (const row of rows) {
  test(row.name, async () => {
    const platform = await startPlatform(quizPage);
    const window = await QuizPage.openInFrame(platform.url, "quiz");
    try {
      const chosen = await pass(window, row.rightCount);
      assert.strictEqual(await faceHint(window), row.hint);
      await window.page.waitForFunction(() => platformLog.some(([name]) => name === "LMSFinish"));
      // More input on the result screen and the window closed: the platform hears nothing more.
      await window.click({ x: 340, y: 220 });
      await window.frame.click("#close");
      await window.frame.waitForFunction(() => document.getElementById("window").style.display === "none");
      await window.settle();
      const { log, answers, cmi } = await platformState(window);

      const names = log.map(([name]) => name);
      assert.strictEqual(names[0], "LMSInitialize");
      assert.deepStrictEqual(names.slice(-2), ["LMSCommit", "LMSFinish"]);
      assert.strictEqual(names.filter((name) => name === "LMSInitialize").length, 1);
      assert.strictEqual(names.filter((name) => name === "LMSCommit").length, 1);
      assert.strictEqual(names.filter((name) => name === "LMSFinish").length, 1);
      // The platform knows the student: the page reads nothing of it.
      assert.deepStrictEqual(names.filter((name) => name === "LMSGetValue"), []);

      const expected = {
        "cmi.core.score.min": "0", "cmi.core.score.max": "100", "cmi.core.score.raw": row.raw,
        "cmi.core.lesson_status": row.status,
      };
      chosen.forEach((answer, n) => {
        expected[`cmi.interactions.${n}.id`] = "question" + (n + 1);
        expected[`cmi.interactions.${n}.type`] = "choice";
        expected[`cmi.interactions.${n}.student_response`] = String(answer);
        expected[`cmi.interactions.${n}.result`] = answer === right[n] ? "correct" : "wrong";
      });
      const set = log.filter(([name]) => name === "LMSSetValue");
      assert.deepStrictEqual(Object.fromEntries(set.map(([, element, value]) => [element, value])), expected);
      assert.strictEqual(set.length, Object.keys(expected).length);
      assert.deepStrictEqual(answers.filter((call) => call.at(-1) !== "true"), []);
      // What the platform kept.
      assert.strictEqual(cmi.core.score.raw, row.raw);
      assert.strictEqual(cmi.core.lesson_status, row.status);
      assert.deepStrictEqual(window.errors, []);
      assert.deepStrictEqual(window.messages, []);
    } finally {
      await window.close();
      await platform.stop();
    }
  });
}

test("APlatformThatRefusesTheValuesCostsTheStudentNothing", async () => {
  const platform = await startPlatform(quizPage, { refuseSetValue: true });
  const window = await QuizPage.openInFrame(platform.url, "quiz");
  try {
    await pass(window, 8);
    assert.strictEqual(await faceHint(window), "МОЛОДЦЫ!");
    await window.page.waitForFunction(() => platformAnswers.some(([name]) => name === "LMSFinish"));
    const { answers } = await platformState(window);
    const refused = answers.filter(([name]) => name === "LMSSetValue");
    assert.strictEqual(refused.length, 4 + 4 * 8);
    assert.deepStrictEqual(answers.slice(-2).map((call) => [call[0], call.at(-1)]),
      [["LMSCommit", "true"], ["LMSFinish", "true"]]);
    // Each refusal is on the console with the platform's error code, and nothing else is.
    assert.strictEqual(window.messages.length, refused.length);
    for (const [n, message] of window.messages.entries())
      assert.ok(message.startsWith("warning: LMSSetValue(" + JSON.stringify(refused[n][1]))
        && message.endsWith("refused: error 405"), message);
    assert.deepStrictEqual(window.errors, []);
  } finally {
    await window.close();
    await platform.stop();
  }
});

// A parent of another origin cannot be read: the page is alone, though the parent has an API.
test("AFrameOfAnotherOriginHasNoPlatform", async () => {
  const quizServer = await startPlatform(quizPage);
  const platform = await startPlatform(quizPage, { quizUrl: quizServer.url + "quiz.html" });
  const window = await QuizPage.openInFrame(platform.url, "quiz");
  try {
    await pass(window, 8);
    assert.strictEqual(await faceHint(window), "МОЛОДЦЫ!");
    await window.settle();
    const { log } = await platformState(window);
    assert.deepStrictEqual(log, []);
    assert.deepStrictEqual(window.errors, []);
    assert.deepStrictEqual(window.messages, []);
  } finally {
    await window.close();
    await platform.stop();
    await quizServer.stop();
  }
});

test("FromAFileWithNoPlatformThePageIsAsEver", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    await pass(window, 8);
    assert.strictEqual(await faceHint(window), "МОЛОДЦЫ!");
    await window.settle();
    assert.deepStrictEqual(window.errors, []);
    assert.deepStrictEqual(window.messages, []);
  } finally {
    await window.close();
  }
});

// A student with the keyboard alone in the platform's frame: Tab into the frame reaches its first
// element, the close button, then a digit chooses, Tab gives the button the focus and Enter presses
// it, eight times; the platform hears the whole score. Tab from the button leaves the frame.
test("AKeyboardOnlyPassInThePlatformsFrameReportsItsScore", async () => {
  const platform = await startPlatform(quizPage);
  const window = await QuizPage.openInFrame(platform.url, "quiz");
  const frameFocused = () => window.page.evaluate(() => document.activeElement.localName === "iframe");
  try {
    await window.key("Tab");
    assert.strictEqual(await frameFocused(), true);
    assert.strictEqual(await window.frame.evaluate(() => document.activeElement.id), "close");
    await window.key(String(right[0]));
    await window.key("Tab");
    await window.key("Tab");
    assert.strictEqual(await frameFocused(), false);
    await window.key("Shift+Tab");
    assert.strictEqual(await frameFocused(), true);
    await window.key("Enter");
    for (let q = 1; q < 8; ++q) {
      await window.key(String(right[q]));
      await window.key("Tab");
      await window.key("Enter");
    }
    await window.page.waitForFunction(() => platformLog.some(([name]) => name === "LMSFinish"));
    const { cmi } = await platformState(window);
    assert.strictEqual(cmi.core.score.raw, "100");
    assert.deepStrictEqual(window.errors, []);
  } finally {
    await window.close();
    await platform.stop();
  }
});
