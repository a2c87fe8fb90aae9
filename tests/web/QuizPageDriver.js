"use strict";
// Opens the quiz page in headless Chromium (the system's, driven by playwright-core) from
// file://, carrying a quiz or none, or in a frame of a platform's page, and reads back what a
// student sees: pixels of the form's canvas, the hint, the error box, and the console.
const { chromium } = require("playwright-core");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const root = path.resolve(__dirname, "../..");
// The page of a web build (QUIZ_PAGE) without a quiz, and the sample quiz, packed.
const emptyPage = process.env.QUIZ_PAGE || path.join(root, "build-web/quiz.html");
const sampleQuiz = fs.readFileSync(path.join(root, "examples/test"));

// The right answer of each question of the sample, 1 to 4, from its plain source.
function sampleRightAnswers() {
  const lines = fs.readFileSync(path.join(root, "examples/test.txt"), "utf8").split(/\r?\n/).filter((l) => l !== "");
  const right = [];
  for (let q = 0; q < 8; ++q)
    for (let a = 1; a <= 4; ++a) if (lines[q * 5 + a].startsWith("+")) right.push(a);
  return right;
}

// The page with Quiz (bytes) in place of its quiz slot, as quizpack's web command writes it.
function pageCarrying(quiz) {
  const page = fs.readFileSync(emptyPage, "utf8");
  const slot = '<script id="quiz-slot" type="application/octet-stream"></script>';
  if (!page.includes(slot)) throw new Error(emptyPage + " has no empty quiz slot");
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quiz-web-"));
  const file = path.join(folder, "quiz.html");
  const carried = '<script id="quiz-file" type="application/octet-stream">' + Buffer.from(quiz).toString("base64")
    + "</script>";
  fs.writeFileSync(file, page.replace(slot, () => carried));
  return file;
}

function chromiumPath() {
  return process.env.QUIZ_CHROMIUM || execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
}

// Only local files: nothing leaves the machine.
const chromiumFlags = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];

async function launch() {
  return chromium.launch({ executablePath: chromiumPath(), args: chromiumFlags, headless: true });
}

const Strip = (i) => ({ x: 50 + 290, y: 50 * i + 130 + 17 });
// Where a student points, in client coordinates (tests/support/WindowPlaces.h).
const Places = {
  Strip1: Strip(1), Strip2: Strip(2), Strip3: Strip(3), Strip4: Strip(4),
  Strip2Left: { x: 70, y: 235 }, Strip3Left: { x: 70, y: 310 },
  Gap1: { x: 300, y: 222 }, Gap2: { x: 300, y: 272 }, Gap3: { x: 300, y: 322 },
  Surface: { x: 10, y: 160 }, Question: { x: 340, y: 80 }, Credit: { x: 20, y: 438 },
  Button: { x: 564, y: 416 }, HiddenPicture: { x: 300, y: 160 },
};

const Colours = { S: [166, 202, 240], G: [192, 220, 192], Y: [255, 255, 0] };

class QuizPage {
  // The quiz page is the page itself, or the frame of it that Frame names when a platform's page
  // holds it; the pointer and the keys go through the whole page as a student's do.
  constructor(browser, page, file, frame = page.mainFrame()) {
    this.browser = browser;
    this.page = page;
    this.file = file;
    this.frame = frame;
  }

  // Opens a page carrying Quiz (bytes), or none with null; waits for the first frame or the box.
  // Options are the browser context's, beforePage a script run before the page's own, and
  // fragment what follows the page's address after "#".
  static async open(quiz, { beforePage, fragment, ...options } = {}) {
    const browser = await launch();
    const context = await browser.newContext({ viewport: { width: 760, height: 560 }, ...options });
    if (beforePage !== undefined) await context.addInitScript(beforePage);
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    const messages = [];
    page.on("console", (message) => messages.push(message.type() + ": " + message.text()));
    const file = quiz === null ? emptyPage : pageCarrying(quiz);
    await page.goto("file://" + file + (fragment === undefined ? "" : "#" + fragment));
    await page.waitForFunction(() => window.quizFramesPainted > 0 || document.getElementById("error").open);
    const opened = new QuizPage(browser, page, file);
    // The window is fitted to the viewport at the next frame.
    await opened.settle();
    opened.errors = errors;
    opened.messages = messages;
    return opened;
  }

  // Opens Url (a platform's page) in a browser and the quiz page in its frame named Frame; waits
  // for the first frame.
  static async openInFrame(url, frame) {
    const browser = await launch();
    const context = await browser.newContext({ viewport: { width: 760, height: 560 } });
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    const messages = [];
    page.on("console", (message) => messages.push(message.type() + ": " + message.text()));
    await page.goto(url);
    const quizFrame = page.frame({ name: frame });
    await quizFrame.waitForFunction(() => window.quizFramesPainted > 0);
    const opened = new QuizPage(browser, page, url, quizFrame);
    opened.errors = errors;
    opened.messages = messages;
    return opened;
  }

  async close() {
    await this.browser.close();
  }

  // The page point of a client point, the middle of that pixel as the page scales the window.
  async at(place) {
    const box = await this.frame.locator("#form").boundingBox();
    const scale = box.width / (await this.frame.evaluate(() => document.getElementById("form").offsetWidth));
    return { x: box.x + (place.x + 0.5) * scale, y: box.y + (place.y + 0.5) * scale };
  }

  // Lets the program handle what was sent and paint, then gives its canvas's pixel (the one in the
  // middle of the client pixel, whatever the canvas's pixels to a client pixel).
  async pixel(x, y) {
    await this.settle();
    return this.frame.evaluate(([x, y]) => {
      const canvas = document.getElementById("form");
      const k = canvas.width / canvas.offsetWidth;
      return Array.from(canvas.getContext("2d").getImageData(Math.floor((x + 0.5) * k), Math.floor((y + 0.5) * k), 1, 1)
        .data.slice(0, 3));
    }, [x, y]);
  }

  // Two animation frames: the program has taken every queued event and painted.
  async settle() {
    await this.frame.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  }

  // The four strips' colours, S sky blue, G money green, Y yellow (? for any other), and
  // whether the button's arrow is green (on) or grey (off).
  async seen() {
    await this.settle();
    return this.frame.evaluate(([colours]) => {
      const canvas = document.getElementById("form");
      const context = canvas.getContext("2d");
      // The canvas's pixel in the middle of a client pixel, and the canvas's box of a client box.
      const k = canvas.width / canvas.offsetWidth;
      const at = (v) => Math.floor((v + 0.5) * k);
      let strips = "";
      for (let i = 1; i <= 4; ++i) {
        const p = context.getImageData(at(620), at(50 * i + 130 + 3), 1, 1).data;
        const letter = Object.keys(colours).find((k) => colours[k].every((c, n) => c === p[n]));
        strips += letter === undefined ? "?" : letter;
      }
      const button = context.getImageData(Math.round(456 * k), Math.round(400 * k), Math.round(217 * k),
        Math.round(33 * k)).data;
      let green = false;
      for (let n = 0; n < button.length; n += 4)
        if (button[n] < 40 && button[n + 1] > 100 && button[n + 2] < 40) green = true;
      return strips + (green ? " on" : " off");
    }, [Colours]);
  }

  // A fingerprint of a part of the canvas, to tell whether it changed.
  async region(x, y, width, height) {
    await this.settle();
    return this.frame.evaluate(([x, y, width, height]) => {
      const canvas = document.getElementById("form");
      const k = canvas.width / canvas.offsetWidth;
      const data = canvas.getContext("2d").getImageData(Math.round(x * k), Math.round(y * k), Math.round(width * k),
        Math.round(height * k)).data;
      let hash = 0;
      for (let n = 0; n < data.length; ++n) hash = (hash * 31 + data[n]) >>> 0;
      return hash;
    }, [x, y, width, height]);
  }

  async move(place) {
    const p = await this.at(place);
    await this.page.mouse.move(p.x, p.y);
  }

  async press(place, button = "left") {
    await this.move(place);
    await this.page.mouse.down({ button });
  }

  async release(place, button = "left") {
    await this.move(place);
    await this.page.mouse.up({ button });
  }

  async click(place, button = "left") {
    await this.press(place, button);
    await this.page.mouse.up({ button });
  }

  // A finger's tap (the context made with hasTouch).
  async tap(place) {
    const p = await this.at(place);
    await this.page.touchscreen.tap(p.x, p.y);
  }

  async doubleClick(place) {
    const p = await this.at(place);
    await this.page.mouse.dblclick(p.x, p.y);
  }

  async key(name) {
    await this.page.keyboard.press(name);
  }

  // Answers the question on screen with strip Answer and presses the button.
  async answer(answer) {
    await this.click(Places["Strip" + answer]);
    await this.click(Places.Button);
    await this.move(Places.Surface);
  }

  async hint() {
    return this.frame.evaluate(() => {
      const hint = document.getElementById("hint");
      return hint.style.display === "block" ? hint.textContent : null;
    });
  }

  async errorBox() {
    return this.frame.evaluate(() => {
      const box = document.getElementById("error");
      return box.open ? { title: document.getElementById("error-title").textContent,
        message: document.getElementById("error-message").textContent } : null;
    });
  }
}

module.exports = { QuizPage, Places, Colours, sampleQuiz, sampleRightAnswers, pageCarrying, launch };
