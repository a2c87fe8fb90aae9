"use strict";
// The form's controls as real page elements for assistive technology, over the canvas that draws
// them (hidden from it): a fieldset of radios, a button, an image, text, and a live region for
// what the program announces. They are clipped out of sight, yet each keeps its control's box, so
// that a screen reader's highlight and focus land on what the canvas shows there. What a screen
// reader or the keyboard does with them goes to the program as the form's own input would (Post);
// the program tells back what they must then show (update), so the elements never hold a state of
// their own. Positions are the form's client coordinates.
function AccessibleLayer(canvas, layer, post) {
  const status = document.createElement("div");
  status.setAttribute("role", "status");
  status.setAttribute("aria-live", "polite");
  layer.append(status);
  // Input to the program: Activate does what a click does, Focus gives the control the focus (id
  // 0: the focus has left the window).
  const Activate = 1;
  const Focus = 2;
  const elements = new Map();
  let clientWidth = 0;
  let clientHeight = 0;
  let focusedId = 0;
  // Set while the program's focus is being given to an element, which must not report it back,
  // and while the focus leaves for another element of the page, which keeps it.
  let focusing = false;
  let leaving = false;

  const make = (id, role) => {
    let element;
    let text;
    if (role === "group") {
      element = document.createElement("fieldset");
      element.tabIndex = -1;
      text = element.appendChild(document.createElement("legend"));
    } else if (role === "radio") {
      element = document.createElement("label");
      const input = element.appendChild(document.createElement("input"));
      input.type = "radio";
      input.tabIndex = -1;
      input.addEventListener("click", () => post(Activate, id));
      text = element.appendChild(document.createElement("span"));
      element.input = input;
    } else if (role === "button") {
      element = document.createElement("button");
      element.type = "button";
      element.addEventListener("click", () => post(Activate, id));
      element.addEventListener("focus", () => { if (!focusing) post(Focus, id); });
      element.addEventListener("blur", (e) => {
        if (focusing || layer.contains(e.relatedTarget)) return;
        leaving = true;
        post(Focus, 0);
        leaving = false;
      });
      text = element;
    } else if (role === "image") {
      element = document.createElement("div");
      element.setAttribute("role", "img");
    } else {
      element = document.createElement("p");
      text = element;
    }
    return { role, element, text, name: null };
  };

  const show = (entry, node, parentBox) => {
    const { element } = entry;
    if (entry.name !== node.name) {
      entry.name = node.name;
      if (entry.text !== undefined) entry.text.textContent = node.name;
      else element.setAttribute("aria-label", node.name);
    }
    const [x, y, width, height] = node.box;
    const style = element.style;
    style.left = x - parentBox[0] + "px";
    style.top = y - parentBox[1] + "px";
    style.width = width + "px";
    style.height = height + "px";
    const input = element.input ?? (entry.role === "button" ? element : null);
    if (input !== null) input.disabled = !node.enabled;
    // A radio shows the program's choice, whatever a click on it did.
    if (element.input !== undefined) {
      element.input.checked = node.checked;
      element.input.name = "answers-" + node.parent;
    }
  };

  // The form's element boxes follow the canvas, however the page sizes it.
  const place = () => {
    if (clientWidth === 0 || clientHeight === 0) return;
    layer.style.left = canvas.offsetLeft + "px";
    layer.style.top = canvas.offsetTop + "px";
    layer.style.width = clientWidth + "px";
    layer.style.height = clientHeight + "px";
    const scaleX = canvas.offsetWidth / clientWidth;
    const scaleY = canvas.offsetHeight / clientHeight;
    layer.style.transform = scaleX === 1 && scaleY === 1 ? "" : "scale(" + scaleX + "," + scaleY + ")";
  };
  new ResizeObserver(place).observe(canvas);

  return {
    setClientSize(width, height) {
      clientWidth = width;
      clientHeight = height;
      place();
    },
    // Nodes are the form's controls in reading order, each { id, parent (0: the form), role,
    // name, box: [x, y, width, height], checked, enabled, focused }; what is not among them goes.
    // News ({ id, text }, or null) is said in the live region, unless the focus just went to
    // the element of its control, which says it already.
    update(nodes, news) {
      const present = new Set(nodes.map((n) => n.id));
      for (const [id, entry] of elements) {
        if (!present.has(id)) {
          entry.element.remove();
          elements.delete(id);
        }
      }
      let focused = null;
      const placed = new Map();
      for (const node of nodes) {
        let entry = elements.get(node.id);
        if (entry !== undefined && entry.role !== node.role) {
          entry.element.remove();
          entry = undefined;
        }
        if (entry === undefined) {
          entry = make(node.id, node.role);
          elements.set(node.id, entry);
        }
        const parent = elements.get(node.parent);
        const container = parent === undefined ? layer : parent.element;
        const parentBox = parent === undefined ? [0, 0] : parent.box;
        entry.box = node.box;
        show(entry, node, parentBox);
        // Reading order is the model's, each element after the one before it in its container
        // (the legend first in a group); the live region stays last.
        const previous = placed.get(container);
        const next = previous !== undefined ? previous.nextSibling
          : container === layer ? layer.firstChild : container.firstChild.nextSibling;
        if (next !== entry.element) container.insertBefore(entry.element, next);
        placed.set(container, entry.element);
        if (node.focused) focused = entry.element;
      }
      const hadFocus = focusedId !== 0;
      focusedId = focused === null ? 0 : nodes.find((n) => n.focused).id;
      const active = document.activeElement;
      let focusedNow = null;
      if (focused !== null && active !== focused) {
        focusedNow = focused;
      } else if (focused === null && hadFocus && !leaving && (active === document.body || layer.contains(active))) {
        // The control that had the focus took none with it: a screen reader goes on from the
        // question's group rather than from the top of the page.
        const group = [...elements.values()].find((e) => e.role === "group");
        if (group !== undefined) focusedNow = group.element;
      }
      if (focusedNow !== null) {
        focusing = true;
        focusedNow.focus({ preventScroll: true });
        focusing = false;
      }
      if (news !== null && elements.get(news.id)?.element !== focusedNow) {
        // The same words again are news too: the region is emptied first.
        if (status.textContent === news.text) status.textContent = "";
        status.textContent = news.text;
      }
    },
    // Whether Tab (with Shift: Backwards) from the focused element leaves the window, as from its
    // last tab stop (its first) the page's next element takes the focus: the window is no trap.
    tabLeaves(backwards) {
      const stops = [...layer.querySelectorAll("button:enabled")];
      const at = stops.indexOf(document.activeElement);
      return at !== -1 && at === (backwards ? 0 : stops.length - 1);
    },
  };
}
