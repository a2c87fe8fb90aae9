"use strict";
// Takes the documents' screenshot of the page quizpack web writes: question 1 of examples/test
// with the right answer chosen and the next strip hovered, as docs/question.png shows the
// desktop window, the page's frame and caption included, in headless Chromium.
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
})();
