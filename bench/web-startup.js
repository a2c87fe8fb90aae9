"use strict";
// Load to first frame of two pages in headless Chromium, opened from file:// in turn, the order
// swapped every round: the page quizpack web writes for the sample and a plain page drawing the
// same first frame in JavaScript. The time is the page's own "quiz-first-frame" mark from the
// start of its navigation. Prints the medians and the median of the paired ratios.
// Usage: node bench/web-startup.js QUIZ_PAGE PLAIN_PAGE ROUNDS
const { chromium } = require("playwright-core");
const { execFileSync } = require("node:child_process");

const [quizPage, plainPage, roundsText] = process.argv.slice(2);
const rounds = Number(roundsText || 20);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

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
  const quiz = [];
  const plain = [];
  for (let round = 0; round < rounds; ++round) {
    if (round % 2 === 0) {
      quiz.push(await firstFrame(context, quizPage));
      plain.push(await firstFrame(context, plainPage));
    } else {
      plain.push(await firstFrame(context, plainPage));
      quiz.push(await firstFrame(context, quizPage));
    }
  }
  await browser.close();
  const ratios = quiz.map((q, i) => q / plain[i]);
  console.log(`first frame, median of ${rounds}: quiz page ${median(quiz).toFixed(1)} ms, ` +
    `plain page ${median(plain).toFixed(1)} ms`);
  console.log(`paired ratio quiz / plain: ${median(ratios).toFixed(2)} (goal at most 1.5)`);
})();
