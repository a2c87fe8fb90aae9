"use strict";
// The page opened as a student opens it: with no quiz in it, as the program without "test" (the
// error box, then the placeholder window); with an empty quiz, as the program with an empty
// "test"; with the sample, its first question in the window's own colours, titled and framed as
// on the desktop.
const { test } = require("node:test");
const assert = require("node:assert");
const { QuizPage, Places, sampleQuiz } = require("./QuizPageDriver.js");

const BtnFace = [212, 208, 200];
const Teal = [0, 128, 128];

// The first screen in the desktop's colours: four sky-blue strips, the button disabled, the
// window's surface and the teal question box.
async function assertFirstScreenColours(window) {
  assert.strictEqual(await window.seen(), "SSSS off");
  assert.deepStrictEqual(await window.pixel(Places.Surface.x, Places.Surface.y), BtnFace);
  assert.deepStrictEqual(await window.pixel(30, 30), Teal);
  assert.deepStrictEqual(window.errors, []);
}

test("APageWithoutAQuizShowsFileNotFoundThenThePlaceholderWindow", async () => {
  const window = await QuizPage.open(null);
  try {
    assert.deepStrictEqual(await window.errorBox(), { title: "quiz", message: "File not found." });
    // The box is modal: the window is not up behind it yet, and the page takes no input.
    assert.strictEqual(await window.page.isVisible("#form"), false);
    await window.page.click("#error-ok");
    await window.page.waitForFunction(() => window.quizFramesPainted > 0);
    assert.strictEqual(await window.errorBox(), null);
    await assertFirstScreenColours(window);
  } finally {
    await window.close();
  }
});

// The box's own keys, as a system's box with one OK button has them: Tab and Shift+Tab leave the
// focus on OK, then Enter and Space press it and Escape closes the box as OK does.
for (const key of ["Enter", "Space", "Escape"]) {
  test(key + "OnTheBoxClosesItAsOkDoes", async () => {
    const window = await QuizPage.open(null);
    try {
      assert.notStrictEqual(await window.errorBox(), null);
      for (const tab of ["Tab", "Shift+Tab", "Tab"]) {
        await window.key(tab);
        const focused = await window.frame.evaluate(() => document.activeElement?.id);
        assert.strictEqual(focused, "error-ok", tab + " took the focus off OK");
      }
      assert.notStrictEqual(await window.errorBox(), null, "Tab closed the box");
      assert.strictEqual(await window.page.evaluate(() => window.quizFramesPainted ?? 0), 0);
      await window.key(key);
      await window.page.waitForFunction(() => window.quizFramesPainted > 0);
      assert.strictEqual(await window.errorBox(), null);
      await assertFirstScreenColours(window);
    } finally {
      await window.close();
    }
  });
}

// The box cannot stop the program in a page, so the page stops what the student would see of it:
// nothing is painted under the box, and once OK is pressed the window takes the pointer.
test("TheProgramGoesOnOnlyOnceTheBoxIsClosed", async () => {
  const window = await QuizPage.open(null);
  try {
    assert.strictEqual(await window.page.evaluate(() => window.quizFramesPainted ?? 0), 0);
    await window.page.click("#error-ok");
    await window.page.waitForFunction(() => window.quizFramesPainted > 0);
    await window.move(Places.Strip2);
    assert.strictEqual(await window.seen(), "SGSS off");
    await window.click(Places.Strip2);
    assert.strictEqual(await window.seen(), "SYSS on");
    assert.deepStrictEqual(window.errors, []);
  } finally {
    await window.close();
  }
});

// An empty "test" is a quiz of empty lines on the desktop: its window opens without a box, and
// since no answer is marked, any eight answers end on the sad face.
test("AnEmptyQuizOpensItsWindowAndEndsOnTheSadFace", async () => {
  const window = await QuizPage.open(Buffer.alloc(0));
  try {
    assert.strictEqual(await window.errorBox(), null);
    await assertFirstScreenColours(window);
    // The same strip each time, quickly: the button's press between two clicks on a strip breaks
    // any double click, as a window system's own detection has it.
    for (let q = 0; q < 8; ++q) await window.answer(1);
    await window.move({ x: 340, y: 220 });
    await window.page.waitForFunction(() => document.getElementById("hint").style.display === "block");
    assert.strictEqual(await window.hint(), "Печально...");
    assert.deepStrictEqual(window.errors, []);
  } finally {
    await window.close();
  }
});

test("TheSampleOpensOnItsFirstQuestionInTheDesktopsColours", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    assert.strictEqual(await window.errorBox(), null);
    assert.strictEqual(await window.page.title(), "quiz");
    assert.strictEqual(await window.page.textContent("#caption-text"), "Тест");
    const size = await window.page.evaluate(() => {
      const canvas = document.getElementById("form");
      return [canvas.clientWidth, canvas.clientHeight];
    });
    assert.deepStrictEqual(size, [688, 446]);
    await assertFirstScreenColours(window);
  } finally {
    await window.close();
  }
});

// A browser that compiles no module this large on the page's thread (as older ones refused to)
// gets the program compiled in the background and the same first screen, pixel for pixel.
test("ABrowserThatOnlyCompilesInTheBackgroundShowsTheSameFirstScreen", async () => {
  const refusing = () => {
    window.quizCompileRefused = 0;
    WebAssembly.Module = function () {
      window.quizCompileRefused += 1;
      throw new RangeError("WebAssembly.Module is disallowed on the main thread for this size");
    };
  };
  const screens = [];
  for (const beforePage of [undefined, refusing]) {
    const window = await QuizPage.open(sampleQuiz, { beforePage });
    try {
      await assertFirstScreenColours(window);
      const refused = await window.page.evaluate(() => window.quizCompileRefused ?? 0);
      assert.strictEqual(refused, beforePage === undefined ? 0 : 1);
      screens.push(await window.region(0, 0, 688, 446));
    } finally {
      await window.close();
    }
  }
  assert.strictEqual(screens[1], screens[0]);
});

test("ClosingTheWindowEndsTheProgram", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    await window.page.click("#close");
    await window.page.waitForFunction(() => document.getElementById("window").style.display === "none");
    assert.deepStrictEqual(window.errors, []);
  } finally {
    await window.close();
  }
});
