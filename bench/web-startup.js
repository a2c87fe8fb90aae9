"use strict";
// Load to first frame of two pages in headless Chromium, opened from file:// in turn, the order
// swapped every round: the page quizpack web writes for the sample and a plain page drawing the
// same first frame in JavaScript. The time is the page's own "quiz-first-frame" mark from the
// start of its navigation. Prints one line a round, the two pages' times in milliseconds, quiz
// page first; bench/web-startup.sh works out the medians and the paired ratio.
// Usage: node bench/web-startup.js QUIZ_PAGE PLAIN_PAGE ROUNDS
const { chromium } = require("playwright-core");
const { execFileSync } = require("node:child_process");

const [quizPage, plainPage, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 20);

async function firstFrame(context, file) {
  const page = await context.newPage();
  await page.goto("file://" + file);
  await page.waitForFunction(() => performance.getEntriesByName("quiz-first-frame").length > 0);
  const time = await page.evaluate(() => performance.getEntriesByName("quiz-first-frame")[0].startTime);
  await page.close();
  return time;
}

(async () => {
  const browser = await chromium.launch({
    executablePath: execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  const context = await browser.newContext({ viewport: { width: 760, height: 560 } });
  // One load of each first, so that neither pays for the browser's own warm-up.
  await firstFrame(context, quizPage);
  await firstFrame(context, plainPage);
  for (let round = 0; round < rounds; ++round) {
    let quiz, plain;
    if (round % 2 === 0) {
      quiz = await firstFrame(context, quizPage);
      plain = await firstFrame(context, plainPage);
    } else {
      plain = await firstFrame(context, plainPage);
      quiz = await firstFrame(context, quizPage);
    }
    console.log(`${quiz} ${plain}`);
  }
  await browser.close();
})();
