"use strict";
// What a screen reader is given of a page: Chromium's own accessibility tree, read through the
// DevTools protocol from outside the page, reduced as screen readers and puppeteer's snapshot
// reduce it (no generic containers, no text runs, no text repeated under the control it names).
// Each node is { role, name, checked, disabled, focused, children }.

// The roles that only carry layout or text runs: their children take their place.
const passThrough = new Set(["generic", "none", "InlineTextBox", "LineBreak", "LabelText", "Legend", "paragraph"]);

function property(node, name) {
  const found = (node.properties || []).find((p) => p.name === name);
  return found === undefined ? undefined : found.value.value;
}

// Text that names its control (a group's legend, a radio's label) is the control's name alone.
function namesItsControl(node, parentName, previous) {
  return node.role === "StaticText"
    && (node.name === parentName || (previous !== undefined && previous.name === node.name));
}

function reduce(raw, byId, parentName) {
  const role = raw.role?.value;
  const name = raw.name?.value ?? "";
  const skipped = raw.ignored || passThrough.has(role);
  const children = [];
  for (const id of raw.childIds || []) {
    const child = byId.get(id);
    if (child === undefined) continue;
    for (const node of reduce(child, byId, skipped ? parentName : name))
      if (!namesItsControl(node, skipped ? parentName : name, children.at(-1))) children.push(node);
  }
  if (skipped) return children;
  const node = { role, name, children };
  const checked = property(raw, "checked");
  if (checked !== undefined) node.checked = checked === "true";
  if (property(raw, "disabled") === true) node.disabled = true;
  if (property(raw, "focused") === true) node.focused = true;
  return [node];
}

// The reduced tree of Page's document.
async function accessibilityTree(page) {
  const session = await page.context().newCDPSession(page);
  try {
    const { nodes } = await session.send("Accessibility.getFullAXTree");
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const root = nodes.find((n) => n.parentId === undefined);
    return reduce(root, byId, undefined)[0];
  } finally {
    await session.detach();
  }
}

// The tree as lines of text, two spaces a level: role "name" and its states.
function outline(node, depth = 0) {
  const states = ["checked", "disabled", "focused"].filter((s) => node[s] !== undefined)
    .map((s) => (s === "checked" ? (node.checked ? "checked" : "unchecked") : s));
  const line = "  ".repeat(depth) + node.role + ' "' + node.name + '"' + (states.length ? " " + states.join(" ") : "");
  return [line, ...node.children.flatMap((child) => outline(child, depth + 1))];
}

module.exports = { accessibilityTree, outline };
