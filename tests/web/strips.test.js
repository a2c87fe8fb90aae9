"use strict";
// The answer strips' colours through real pointer input in headless Chromium: each row is a
// sequence of moves, presses, releases and clicks with what the student sees on the four strips
// (S sky blue, G money green, Y yellow, strip 1 first) and whether the button can be pressed,
// every row of the table the desktop windows run too.
const { test, before, after } = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");
const { QuizPage, Places: P, sampleQuiz } = require("./QuizPageDriver.js");

// The rows are read from the shared table every backend runs (StripTransitionCases.h), so that
// none is copied by hand: a row is { "Name", { Step(P::Place), See("SGSS", 2, true), ... } }.
function sharedRows() {
  const header = fs.readFileSync(path.join(__dirname, "../support/StripTransitionCases.h"), "utf8");
  const start = header.indexOf("inline std::vector<Case> Cases()");
  const table = header.slice(start, header.indexOf("\ninline", start + 1));
  const buttons = { Right: "right", Middle: "middle" };
  const rows = {};
  for (const [, name, body] of table.matchAll(/\{\s*"(\w+)",\s*\{([^{}]*)\}\s*\}/g)) {
    rows[name] = [...body.matchAll(/(\w+)\(([^()]*)\)/g)].map(([, step, argument]) => {
      if (step === "See") {
        const [colours, , enabled] = argument.split(",").map((part) => part.trim());
        return ["see", JSON.parse(colours) + (enabled === "true" ? " on" : " off")];
      }
      const where = P[argument.replace(/^P::/, "")];
      assert.ok(where, `row ${name}: no place ${argument} in the page's driver`);
      const [, button = "Left", act] = step.match(/^(Right|Middle)?(\w+)$/);
      if (act === "Move") return ["move", where];
      if (act === "DoubleClick") return ["doubleClick", where];
      return [act.toLowerCase(), where, buttons[button] || "left"];
    });
  }
  assert.ok(Object.keys(rows).length > 0, "no rows read from the shared table");
  return rows;
}
const rows = sharedRows();

let window;
before(async () => {
  window = await QuizPage.open(sampleQuiz);
});
after(async () => window.close());

for (const [name, steps] of Object.entries(rows)) {
  test(name, async () => {
    // Each row starts afresh on question 1, the pointer outside the window.
    await window.page.reload();
    await window.page.waitForFunction(() => window.quizFramesPainted > 0);
    await window.page.mouse.move(740, 540);
    assert.strictEqual(await window.seen(), "SSSS off");
    let stepNumber = 0;
    for (const [act, where, button] of steps) {
      ++stepNumber;
      if (act === "see") assert.strictEqual(await window.seen(), where, "after step " + stepNumber);
      else await window[act](where, button);
    }
    assert.deepStrictEqual(window.errors, []);
  });
}
