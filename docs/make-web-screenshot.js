"use strict";
// Takes the documents' screenshots of the page quizpack web writes, in headless Chromium:
// question 1 of examples/test with the right answer chosen and the next strip hovered, as
// docs/question.png shows the desktop window, the page's frame and caption included; and the
// first question as a phone held upright (390×844, 3 device pixels a pixel) and sideways
// (844×390) and a 1280×800 screen show it, the whole screen each (docs/web-WIDTHxHEIGHT.png; the
// browser suite checks the page at 1280×800 against the last).
// Usage: node docs/make-web-screenshot.js [page carrying examples/test (default: the web
// build's page with the sample put in its slot)]
const path = require("node:path");
const { QuizPage, Places, sampleQuiz, sampleRightAnswers } = require("../tests/web/QuizPageDriver.js");

(async () => {
  const window = await QuizPage.open(sampleQuiz);
  try {
    const right = sampleRightAnswers()[0];
    await window.click(Places["Strip" + right]);
    await window.move({ x: 340, y: 50 * right + 130 + 42 });
    await window.move(Places["Strip" + ((right % 4) + 1)]);
    await window.settle();
    await window.page.locator("#window").screenshot({ path: path.join(__dirname, "web-question.png") });
  } finally {
    await window.close();
  }
  for (const [width, height, pixelRatio] of [[390, 844, 3], [844, 390, 3], [1280, 800, 1]]) {
    const screen = await QuizPage.open(sampleQuiz, { viewport: { width, height }, deviceScaleFactor: pixelRatio,
      isMobile: pixelRatio > 1, hasTouch: true });
    try {
      await screen.settle();
      await screen.page.screenshot({ path: path.join(__dirname, `web-${width}x${height}.png`) });
    } finally {
      await screen.close();
    }
  }
})();
