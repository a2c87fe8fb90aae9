"use strict";
// What a screen reader gets of the page, read from Chromium's own accessibility tree: the canvas
// is hidden from it, and page elements in step with the window stand for the question, the four
// answers (radios, checked as the strips are chosen), the button (its caption, whether it can be
// pressed, the focus), the face with its hint and the result announced in a live region; what a
// screen reader does with them (choosing a radio, pressing or focusing the button) the window does
// as a student's pointer or keys would. axe-core finds nothing against WCAG 2.2 AA on any screen.
const { test } = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const { QuizPage, Places, sampleQuiz, sampleRightAnswers } = require("./QuizPageDriver.js");
const { accessibilityTree, outline } = require("./AccessibilityTree.js");

const root = path.resolve(__dirname, "../..");
const axeScript = require.resolve("axe-core/axe.min.js", { paths: [root] });
const wcagAA = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa"];

// The questions and answers of the sample, from its plain source.
const sampleText = require("node:fs").readFileSync(path.join(root, "examples/test.txt"), "utf8")
  .split(/\r?\n/).filter((l) => l !== "");
const question = (q) => sampleText[q * 5];
const answer = (q, a) => sampleText[q * 5 + a].slice(1);
const right = sampleRightAnswers();

// The part of the tree that stands for the window's client area: what follows the frame's close
// button, from the page's level on.
async function clientArea(window) {
  const lines = outline(await accessibilityTree(window.page));
  const close = lines.findIndex((l) => l.includes('button "Закрыть"'));
  return lines.slice(close + 2).map((l) => l.slice(2));
}

// The question's group with its four radios (Checked 1 to 4, 0 for none), the button and the
// credit line, as a screen reader lists them.
function questionScreen(q, checked, button) {
  return [
    'group "' + question(q) + '"',
    ...[1, 2, 3, 4].map((a) => '  radio "' + answer(q, a) + '" ' + (a === checked ? "checked" : "unchecked")),
    'button "' + (q === 7 ? "Закончить тест" : "следующий вопрос") + '"' + (button ? " " + button : ""),
    'StaticText "Школьный тест, версия 1.0"',
    'status ""',
  ];
}

async function audit(window) {
  await window.page.addScriptTag({ path: axeScript });
  const results = await window.page.evaluate((tags) => axe.run(document, { runOnly: { type: "tag", values: tags } }),
    wcagAA);
  return results.violations.map((v) => v.id + ": " + v.nodes.map((n) => n.target.join(" ")).join(", "));
}

test("TheFirstQuestionIsAGroupOfFourRadiosAndADisabledButton", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    assert.deepStrictEqual(await clientArea(window), questionScreen(0, 0, "disabled"));
    assert.strictEqual(await window.page.getAttribute("#form", "aria-hidden"), "true");
    assert.deepStrictEqual(await audit(window), []);
  } finally {
    await window.close();
  }
});

// The digit key chooses from anywhere in the window; Tab then gives the button the focus in the
// tree as on the canvas, where the toolkit draws its dotted mark.
test("Answer3ByKeyboardIsTheCheckedRadioAndTabFocusesTheButton", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    await window.key("3");
    assert.strictEqual(await window.seen(), "SSYS on");
    assert.deepStrictEqual(await clientArea(window), questionScreen(0, 3));
    await window.key("Tab");
    assert.deepStrictEqual(await clientArea(window), questionScreen(0, 3, "focused"));
    assert.deepStrictEqual(await window.pixel(459, 403), [0, 0, 0]);
    assert.deepStrictEqual(await audit(window), []);
  } finally {
    await window.close();
  }
});

// A screen reader's "activate" is a click on the element; its focus command focuses it.
test("ARadioActivatedChoosesItsStripAsAClickDoes", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    await window.page.getByRole("radio", { name: answer(0, 4) }).dispatchEvent("click");
    assert.strictEqual(await window.seen(), "SSSY on");
    await window.page.getByRole("radio", { name: answer(0, 1) }).dispatchEvent("click");
    assert.strictEqual(await window.seen(), "YSSS on");
    assert.deepStrictEqual(await clientArea(window), questionScreen(0, 1));
  } finally {
    await window.close();
  }
});

test("TheButtonFocusedAndActivatedMovesOnToTheNextQuestion", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    const button = window.page.getByRole("button", { name: "следующий вопрос" });
    // Disabled, it can be neither focused nor pressed.
    await button.evaluate((b) => b.focus());
    await button.dispatchEvent("click");
    assert.deepStrictEqual(await clientArea(window), questionScreen(0, 0, "disabled"));
    await window.key("2");
    await button.evaluate((b) => b.focus());
    assert.deepStrictEqual(await window.pixel(459, 403), [0, 0, 0]);
    await button.dispatchEvent("click");
    assert.strictEqual(await window.seen(), "SSSS off");
    // The next question takes the focus from the button, and its group has the page's focus.
    const next = questionScreen(1, 0, "disabled");
    next[0] += " focused";
    assert.deepStrictEqual(await clientArea(window), next);
    assert.notDeepStrictEqual(await window.pixel(459, 403), [0, 0, 0]);
    assert.deepStrictEqual(window.errors, []);
  } finally {
    await window.close();
  }
});

// The result in the live region, which was there, empty, from the start, so that a screen reader
// announces it when it comes; the face is an image named by its hint.
test("TheFaceIsAnImageNamedByItsHintAndTheResultIsAnnounced", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    for (let q = 0; q < 8; ++q) await window.answer(right[q]);
    assert.deepStrictEqual(await clientArea(window), [
      'image "МОЛОДЦЫ!"',
      'StaticText "Школьный тест, версия 1.0"',
      'status ""',
      '  StaticText "МОЛОДЦЫ!"',
    ]);
    assert.strictEqual(await window.page.getAttribute("[role=status]", "aria-live"), "polite");
    assert.deepStrictEqual(await audit(window), []);
  } finally {
    await window.close();
  }
});

// The error box is a dialog named by its title, its message its description, OK focused; the
// window comes after it.
test("TheErrorBoxIsADialogNamedByItsTitle", async () => {
  const window = await QuizPage.open(null);
  try {
    const lines = outline(await accessibilityTree(window.page));
    assert.deepStrictEqual(lines.slice(1, 2).concat(lines.slice(-1)), ['  dialog "quiz"', '    button "OK" focused']);
    assert.strictEqual(await window.page.getByRole("dialog").getAttribute("aria-describedby"), "error-message");
    assert.deepStrictEqual(await audit(window), []);
    await window.page.click("#error-ok");
    await window.page.waitForFunction(() => window.quizFramesPainted > 0);
    assert.strictEqual((await clientArea(window))[0], 'group "Label1"');
  } finally {
    await window.close();
  }
});

// A screen reader's highlight lands where the canvas shows the control: each element's box is
// its control's, at 1:1 and on a phone's screen, where the page scales the window down.
for (const [name, viewport] of [["AtOneToOne", { width: 760, height: 560 }], ["OnAPhone", { width: 360, height: 640 }]]) {
  test("EachElementLiesOverItsControl" + name, async () => {
    const window = await QuizPage.open(sampleQuiz, { viewport });
    try {
      const page = window.page;
      const canvas = await page.locator("#form").boundingBox();
      const scale = canvas.width / 688;
      const boxes = [
        [page.getByRole("group"), [24, 24, 633, 113]],
        ...[1, 2, 3, 4].map((a) => [page.getByRole("radio", { name: answer(0, a) }), [50, 50 * a + 130, 580, 35]]),
        [page.getByRole("button", { name: "следующий вопрос" }), [456, 400, 217, 33]],
      ];
      for (const [element, box] of boxes) {
        const seen = await element.boundingBox();
        const expected = [canvas.x + box[0] * scale, canvas.y + box[1] * scale, box[2] * scale, box[3] * scale];
        const found = [seen.x, seen.y, seen.width, seen.height];
        assert.ok(found.every((v, n) => Math.abs(v - expected[n]) < 0.5), found + " is not " + expected);
      }
    } finally {
      await window.close();
    }
  });
}

// The pixels of the page over the canvas that are not the canvas's own.
async function pixelsNotTheCanvas(window) {
  await window.settle();
  const box = await window.page.locator("#form").boundingBox();
  const shot = await window.page.screenshot({ clip: box });
  return window.page.evaluate(async (png) => {
    const image = await createImageBitmap(await (await fetch("data:image/png;base64," + png)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const seen = context.getImageData(0, 0, image.width, image.height).data;
    const drawn = document.getElementById("form").getContext("2d").getImageData(0, 0, image.width, image.height).data;
    let differing = 0;
    for (let n = 0; n < seen.length; n += 4)
      if (seen[n] !== drawn[n] || seen[n + 1] !== drawn[n + 1] || seen[n + 2] !== drawn[n + 2]) ++differing;
    return differing;
  }, shot.toString("base64"));
}

// The elements for a screen reader show nothing themselves: the page's pixels over the window are
// the canvas's, with a radio checked and the button focused, and with the next question's group
// focused.
test("TheElementsForAScreenReaderShowNothingOverTheCanvas", async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    await window.key("1");
    await window.key("Tab");
    assert.strictEqual(await window.seen(), "YSSS on");
    assert.strictEqual(await pixelsNotTheCanvas(window), 0);
    await window.key("Enter");
    assert.strictEqual(await window.page.evaluate(() => document.activeElement.localName), "fieldset");
    assert.strictEqual(await pixelsNotTheCanvas(window), 0);
  } finally {
    await window.close();
  }
});
