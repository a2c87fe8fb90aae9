"use strict";
// The page on every screen: a phone held upright or sideways shrinks the window into the viewport
// with its proportions kept, taps land on the strip and the button under the finger, the canvas
// holds one pixel for each of the screen's, and a 1280×800 screen shows the page exactly as
// before it scaled (docs/web-1280x800.png, taken from the page at 1:1). It never grows past 1:1
// unless its address ends in #projector; at 360 pixels wide nothing scrolls sideways.
const { test } = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { QuizPage, Places, sampleQuiz, sampleRightAnswers } = require("./QuizPageDriver.js");

const questionBox = [24, 24, 633, 113];
const atOneToOne = fs.readFileSync(path.join(__dirname, "../../docs/web-1280x800.png"));

// The window's box in the viewport, its scale, and the canvas's size against its client size.
async function geometry(window) {
  return window.page.evaluate(() => {
    const frame = document.getElementById("window").getBoundingClientRect();
    const canvas = document.getElementById("form");
    const root = document.documentElement;
    return { left: frame.left, top: frame.top, right: frame.right, bottom: frame.bottom,
      viewportWidth: root.clientWidth, viewportHeight: root.clientHeight,
      scale: canvas.getBoundingClientRect().width / canvas.offsetWidth,
      canvasWidth: canvas.width, canvasHeight: canvas.height, clientWidth: canvas.offsetWidth,
      clientHeight: canvas.offsetHeight, pixelRatio: window.devicePixelRatio,
      scrollWidth: root.scrollWidth };
  });
}

function assertInsideTheViewport(seen) {
  assert.ok(seen.left >= 0 && seen.top >= 0, JSON.stringify(seen));
  assert.ok(seen.right <= seen.viewportWidth && seen.bottom <= seen.viewportHeight, JSON.stringify(seen));
  assert.ok(seen.scrollWidth <= seen.viewportWidth, "scrolls sideways: " + JSON.stringify(seen));
}

// Text is drawn at the screen's own resolution, not stretched from 1:1.
function assertSharp(seen) {
  const ratio = seen.pixelRatio * seen.scale;
  assert.ok(Math.abs(seen.canvasWidth - seen.clientWidth * ratio) <= 1, JSON.stringify(seen));
  assert.ok(Math.abs(seen.canvasHeight - seen.clientHeight * ratio) <= 1, JSON.stringify(seen));
}

// The pixels of two PNG pictures, decoded by the browser, compared: the number that differ, or
// the two sizes when they differ.
async function picturesDiffer(context, first, second) {
  const scratch = await context.newPage();
  try {
    return await scratch.evaluate(async ([a, b]) => {
      const pixels = async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const picture = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
        const canvas = new OffscreenCanvas(picture.width, picture.height);
        const context = canvas.getContext("2d");
        context.drawImage(picture, 0, 0);
        return { size: picture.width + "×" + picture.height,
          data: context.getImageData(0, 0, picture.width, picture.height).data };
      };
      const [x, y] = [await pixels(a), await pixels(b)];
      if (x.size !== y.size) return x.size + " against " + y.size;
      let differing = 0;
      for (let n = 0; n < x.data.length; n += 4)
        if (x.data[n] !== y.data[n] || x.data[n + 1] !== y.data[n + 1] || x.data[n + 2] !== y.data[n + 2]) ++differing;
      return differing;
    }, [first.toString("base64"), second.toString("base64")]);
  } finally {
    await scratch.close();
  }
}

const screens = [
  { name: "APhoneHeldUprightShrinksTheWindowToItsWidth", width: 390, height: 844, pixelRatio: 3, phone: true },
  { name: "APhoneHeldSidewaysShrinksTheWindowToItsHeight", width: 844, height: 390, pixelRatio: 3, phone: true },
  { name: "A1280By800ScreenShowsTheWindowAtOneToOneAsBefore", width: 1280, height: 800, pixelRatio: 1, phone: false },
];

for (const screen of screens) {
  test(screen.name, async () => {
    const window = await QuizPage.open(sampleQuiz, { viewport: { width: screen.width, height: screen.height },
      deviceScaleFactor: screen.pixelRatio, isMobile: screen.phone, hasTouch: true });
    try {
      const seen = await geometry(window);
      assertInsideTheViewport(seen);
      assertSharp(seen);
      if (screen.phone) assert.ok(seen.scale < 1, "not shrunk: " + JSON.stringify(seen));
      else {
        assert.strictEqual(seen.scale, 1);
        await window.settle();
        const differing = await picturesDiffer(window.page.context(), await window.page.screenshot(), atOneToOne);
        assert.strictEqual(differing, 0, "pixels unlike docs/web-1280x800.png");
      }
      await window.tap(Places.Strip3);
      assert.strictEqual(await window.seen(), "SSYS on");
      const question = await window.region(...questionBox);
      await window.tap(Places.Button);
      assert.strictEqual(await window.seen(), "SSSS off");
      assert.notStrictEqual(await window.region(...questionBox), question, "still on question 1");
      assert.deepStrictEqual(window.errors, []);
    } finally {
      await window.close();
    }
  });
}

// Turned from upright to sideways, the window fits the new viewport and is painted again at the
// new scale, the chosen strip still chosen.
test("TurningThePhoneFitsTheWindowAgain", async () => {
  const window = await QuizPage.open(sampleQuiz, { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
    isMobile: true, hasTouch: true });
  try {
    await window.tap(Places.Strip3);
    assert.strictEqual(await window.seen(), "SSYS on");
    const upright = await geometry(window);
    const frames = await window.page.evaluate(() => window.quizFramesPainted);
    await window.page.setViewportSize({ width: 844, height: 390 });
    await window.page.waitForFunction((before) => window.quizFramesPainted > before, frames);
    const sideways = await geometry(window);
    assert.ok(sideways.scale > upright.scale, JSON.stringify([upright, sideways]));
    assertInsideTheViewport(sideways);
    assertSharp(sideways);
    assert.strictEqual(await window.seen(), "SSYS on");
    await window.tap(Places.Strip1);
    assert.strictEqual(await window.seen(), "YSSS on");
    assert.deepStrictEqual(window.errors, []);
  } finally {
    await window.close();
  }
});

// At 360 pixels wide nothing scrolls sideways, the face's hint at the end included, which is drawn
// at the window's scale under the pointer, inside the viewport.
test("NothingScrollsSidewaysAt360PixelsWide", async () => {
  const window = await QuizPage.open(sampleQuiz, { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2,
    isMobile: true, hasTouch: true });
  try {
    assertInsideTheViewport(await geometry(window));
    for (const answer of sampleRightAnswers()) {
      await window.tap(Places["Strip" + answer]);
      await window.tap(Places.Button);
    }
    await window.move({ x: 560, y: 220 });
    await window.page.waitForFunction(() => document.getElementById("hint").style.display === "block");
    assert.strictEqual(await window.hint(), "МОЛОДЦЫ!");
    const hint = await window.page.evaluate(() => document.getElementById("hint").getBoundingClientRect().toJSON());
    const seen = await geometry(window);
    assert.ok(hint.left >= 0 && hint.right <= seen.viewportWidth, JSON.stringify(hint));
    assertInsideTheViewport(seen);
    await window.page.evaluate(() => window.scrollTo(200, 0));
    assert.strictEqual(await window.page.evaluate(() => window.scrollX), 0);
    assert.deepStrictEqual(window.errors, []);
  } finally {
    await window.close();
  }
});

// Asked for the projector, the window grows to the screen, and takes the pointer where it is drawn.
test("OnlyTheProjectorsAddressGrowsTheWindowPastOneToOne", async () => {
  for (const [fragment, grown] of [[undefined, false], ["projector", true]]) {
    const window = await QuizPage.open(sampleQuiz, { viewport: { width: 1920, height: 1080 }, fragment });
    try {
      const seen = await geometry(window);
      assert.strictEqual(seen.scale > 1, grown, JSON.stringify(seen));
      assertInsideTheViewport(seen);
      assertSharp(seen);
      if (grown) assert.ok(seen.bottom > seen.viewportHeight - 9, "does not fill the screen: " + JSON.stringify(seen));
      await window.click(Places.Strip3);
      assert.strictEqual(await window.seen(), "SSYS on");
    } finally {
      await window.close();
    }
  }
});
