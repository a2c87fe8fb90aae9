"use strict";
// A school's learning platform as the browser suite plays it: a server of the test's own on
// 127.0.0.1 whose page offers scorm-again's SCORM 1.2 API (as package.json pins it) and shows the
// quiz page in its frame "quiz", keeping scorm-again's log of the calls the quiz made and each
// call's answer.
const http = require("node:http");
const fs = require("node:fs");
const path = require("node:path");

const scormAgain = fs.readFileSync(path.resolve(__dirname, "../../node_modules/scorm-again/dist/scorm12.js"));

// The platform's page; a platform that refuses LMSSetValue answers "false" with error 405 to each.
function platformPage({ refuseSetValue, quizUrl }) {
  return `<!DOCTYPE html>
<html><head><meta charset="utf-8"><script src="/scorm12.js"></script><script>
"use strict";
window.API = new Scorm12API({ logLevel: 5 });
window.platformLog = [];
window.platformAnswers = [];
for (const name of ["LMSInitialize", "LMSCommit", "LMSFinish"])
  API.on(name, () => platformLog.push([name]));
API.on("LMSSetValue.cmi.*", (element, value) => platformLog.push(["LMSSetValue", element, value]));
API.on("LMSGetValue.cmi.*", (element) => platformLog.push(["LMSGetValue", element]));
for (const name of ["LMSInitialize", "LMSSetValue", "LMSGetValue", "LMSCommit", "LMSFinish"]) {
  const call = API[name].bind(API);
  API[name] = (...values) => {
    const answer = call(...values);
    platformAnswers.push([name, ...values, answer]);
    return answer;
  };
}
if (${refuseSetValue}) {
  API.LMSSetValue = (...values) => {
    platformAnswers.push(["LMSSetValue", ...values, "false"]);
    return "false";
  };
  const lastError = API.LMSGetLastError.bind(API);
  API.LMSGetLastError = () => (platformAnswers.at(-1)[0] === "LMSSetValue" ? "405" : lastError());
}
</script></head>
<body style="margin: 0"><iframe name="quiz" src="${quizUrl}" width="740" height="540" style="border: 0"></iframe></body></html>`;
}

// Serves the platform's page at / and the quiz page (a file) at /quiz.html until stopped; the
// platform's frame shows that page, or the one at quizUrl.
async function startPlatform(quizPage, { refuseSetValue = false, quizUrl = "/quiz.html" } = {}) {
  const files = {
    "/": ["text/html", platformPage({ refuseSetValue, quizUrl })],
    "/scorm12.js": ["text/javascript", scormAgain],
    "/quiz.html": ["text/html", fs.readFileSync(quizPage)],
  };
  const server = http.createServer((request, response) => {
    // The browser asks for an icon of its own accord: there is none, and that is no fault.
    if (request.url === "/favicon.ico") return response.writeHead(204).end();
    const file = files[request.url];
    response.writeHead(file ? 200 : 404, { "Content-Type": file ? file[0] : "text/plain" });
    response.end(file ? file[1] : "");
  });
  await new Promise((listening) => server.listen(0, "127.0.0.1", listening));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    stop: () => new Promise((stopped) => server.close(stopped)),
  };
}

module.exports = { startPlatform };
