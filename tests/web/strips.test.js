"use strict";
// The answer strips' colours through real pointer input in headless Chromium: each row is a
// sequence of moves, presses, releases and clicks with what the student sees on the four strips
// (S sky blue, G money green, Y yellow, strip 1 first) and whether the button can be pressed,
// as the desktop window's table has them (tests/window/StripTransitionsTest.cpp).
const { test, before, after } = require("node:test");
const assert = require("node:assert");
const { QuizPage, Places: P, sampleQuiz } = require("./QuizPageDriver.js");

const Move = (w) => ["move", w];
const Press = (w) => ["press", w, "left"];
const Release = (w) => ["release", w, "left"];
const RightPress = (w) => ["press", w, "right"];
const RightRelease = (w) => ["release", w, "right"];
const MiddlePress = (w) => ["press", w, "middle"];
const MiddleRelease = (w) => ["release", w, "middle"];
const Click = (w) => ["click", w, "left"];
const RightClick = (w) => ["click", w, "right"];
const MiddleClick = (w) => ["click", w, "middle"];
const DoubleClick = (w) => ["doubleClick", w];
const See = (seen) => ["see", seen];

const rows = {
  HoverTurnsAStripGreenAndLeavingTurnsItBack: [Move(P.Strip2), See("SGSS off"), Move(P.Gap2), See("SSSS off")],
  ClickSelectsTheStripAndEnablesTheButton: [Click(P.Strip2), See("SYSS on"), Move(P.Gap2), See("SYSS on")],
  ClickingAnotherStripMovesTheSelection: [Click(P.Strip2), Click(P.Strip4), See("SSSY on"), Move(P.Gap3),
    See("SSSY on")],
  HoverOnOneStripAndClickOnTheNextHighlightsBoth: [Move(P.Strip2), Move(P.Strip3), Click(P.Strip3), See("SGYS on"),
    Move(P.Strip3Left), See("SGYS on"), Move(P.Gap3), See("SSYS on")],
  DragFromStripToStripSelectsNothingAndHoversNothingNew: [Press(P.Strip2), See("SGSS off"), Move(P.Gap2),
    See("SGSS off"), Move(P.Strip3), See("SGSS off"), Move(P.Surface), Move(P.Strip3), Release(P.Strip3),
    See("SGSS off"), Move(P.Strip3Left), See("SGSS off"), Move(P.Gap2), See("SSSS off")],
  DragFromAStripKeepsTheSelectionOfAnother: [Click(P.Strip1), Move(P.Gap1), Press(P.Strip2), See("YGSS on"),
    Move(P.Strip4), Release(P.Strip4), See("YGSS on")],
  DragOutOfAStripAndBackInClicksIt: [Press(P.Strip2), Move(P.Surface), Move(P.Gap2), Move(P.Strip2Left),
    Release(P.Strip2Left), See("SYSS on")],
  ReleaseOutsideThePressedStripClicksNothing: [Press(P.Strip2), Move(P.Surface), Release(P.Surface),
    See("SGSS off"), Move(P.Gap1), See("SSSS off")],
  DragFromTheSurfaceHoversNoStripAndSelectsNothing: [Move(P.Strip1), See("GSSS off"), Press(P.Surface),
    See("SSSS off"), Move(P.Strip1), Move(P.Gap1), Move(P.Strip2), Move(P.Strip3), See("SSSS off"),
    Release(P.Strip3), See("SSSS off"), Move(P.Strip3Left), See("SSGS off")],
  DoubleClickSelectsOnce: [Click(P.Strip2), Move(P.Gap2), DoubleClick(P.Strip3), See("SSYS on"), Move(P.Surface),
    See("SSYS on")],
  RightAndMiddleClicksSelectNothing: [RightClick(P.Strip2), See("SGSS off"), MiddleClick(P.Strip2), See("SGSS off"),
    Move(P.Gap2), RightClick(P.Strip3), MiddleClick(P.Strip3), See("SSGS off")],
  RightDragFromAGreenStripOntoTheSurfaceEndsTheHover: [Move(P.Strip2), See("SGSS off"), RightPress(P.Strip2),
    Move(P.Gap2), See("SSSS off"), Move(P.Strip3), See("SSGS off"), RightRelease(P.Strip3), See("SSGS off")],
  MiddleDragFromAGreenStripOntoTheSurfaceEndsTheHover: [Move(P.Strip2), MiddlePress(P.Strip2), Move(P.Surface),
    See("SSSS off"), MiddleRelease(P.Surface), Move(P.Strip4), See("SSSG off")],
  LeftPressWhileTheRightButtonIsHeldStillCaptures: [RightPress(P.Surface), Press(P.Strip2), See("SGSS off"),
    Move(P.Surface), See("SGSS off"), RightRelease(P.Gap2), Move(P.Strip3), See("SGSS off"), Release(P.Strip2),
    See("SYSS on"), Move(P.Gap2), See("SYSS on"), Move(P.Strip3), See("SYGS on")],
  RightClickKeepsTheSelection: [Click(P.Strip1), Move(P.Gap1), RightClick(P.Strip2), See("YGSS on")],
  QuestionAndCreditNeitherStartNorEndAHover: [Move(P.Question), See("SSSS off"), Move(P.Credit), See("SSSS off"),
    Move(P.Strip1), Move(P.Question), See("GSSS off"), Move(P.Credit), See("GSSS off"), Move(P.Surface),
    See("SSSS off")],
  DragFromTheEnabledButtonHoversNoStripAndPressesNothing: [Click(P.Strip1), Move(P.Gap3), Press(P.Button),
    Move(P.Strip4), Move(P.Strip3), See("YSSS on"), Release(P.Strip3), See("YSSS on"), Move(P.Strip3Left),
    See("YSGS on")],
  DragFromTheSurfaceOverTheEnabledButtonStaysTheSurfaces: [Click(P.Strip1), Move(P.Gap1), Press(P.Surface),
    Move(P.Button), Release(P.Button), See("YSSS on"), Move(P.Strip3), See("YSGS on")],
  DisabledButtonEndsAHover: [Move(P.Strip4), See("SSSG off"), Move(P.Button), See("SSSS off")],
  EnabledButtonDoesNotEndAHover: [Click(P.Strip1), Move(P.Gap3), Move(P.Strip4), See("YSSG on"), Move(P.Button),
    See("YSSG on"), Move(P.Surface), See("YSSS on")],
  HiddenPicturesAreSurface: [Move(P.Strip1), Move(P.HiddenPicture), See("SSSS off")],
};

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
