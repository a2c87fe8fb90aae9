"use strict";
// A whole pass through the sample ends on one of three faces by the number of right answers,
// drawn see-through on the window, each with its hint under the resting pointer.
const { test } = require("node:test");
const assert = require("node:assert");
const { QuizPage, Places, sampleQuiz, sampleRightAnswers } = require("./QuizPageDriver.js");

const right = sampleRightAnswers();
const wrong = (question) => (right[question] % 4) + 1;

const rows = [
  { name: "EightRightGiveTheSmilingFace", rightCount: 8, hint: "МОЛОДЦЫ!" },
  { name: "FiveRightGiveTheStraightFace", rightCount: 5, hint: "Хорошо" },
  { name: "NoneRightGiveTheSadFace", rightCount: 0, hint: "Печально..." },
];

const faces = new Map();
for (const row of rows) {
  test(row.name, async () => {
    const window = await QuizPage.open(sampleQuiz);
    try {
      for (let q = 0; q < 8; ++q) await window.answer(q < row.rightCount ? right[q] : wrong(q));
      // The strips and the button are gone; the window's colour shows through the picture's
      // see-through corner.
      assert.strictEqual(await window.seen(), "???? off");
      assert.deepStrictEqual(await window.pixel(104, 12), [212, 208, 200]);
      const face = await window.region(99, 8, 481, 433);
      for (const [other, seen] of faces) assert.notStrictEqual(face, seen, "the same picture as " + other);
      faces.set(row.name, face);
      await window.move({ x: 340, y: 220 });
      await window.page.waitForFunction(() => document.getElementById("hint").style.display === "block");
      assert.strictEqual(await window.hint(), row.hint);
      // The hint goes as the pointer leaves the picture.
      await window.move({ x: 20, y: 440 });
      await window.page.waitForFunction(() => document.getElementById("hint").style.display === "none");
      assert.deepStrictEqual(window.errors, []);
    } finally {
      await window.close();
    }
  });
}
