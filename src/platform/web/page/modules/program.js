// The page's side of its calls into the program: the memory that texts are
// handed over in, and the gate that holds the rest of the program's start.
// The calls themselves are program_entries.js, which the build writes from
// bridge.h's table; the two are the only modules that reach the program's
// Module.

// Texts reach the program in memory the page allocates for the call.
export function withTexts(texts, use) {
  const addresses = [];
  try {
    for (const text of texts) {
      const bytes = new TextEncoder().encode(text + "\0");
      const address = Module._malloc(bytes.length);
      addresses.push(address);
      Module.HEAPU8.set(bytes, address);
    }
    return use(addresses);
  } finally {
    for (const address of addresses) Module._free(address);
  }
}

// The rest of the program's start (the second window, the lesson's extras)
// waits until the main window's first picture is painted and the browser
// is idle, or until the page has anything to ask of the program: every call
// but the start's own and a picture's paint finishes it first. Input
// finishes it before any listener of the page sees the event, so that what
// the extras listen with (the picture's menu) is there for it.
let finishing = null; // what finishes the start, while it waits
const START_INPUTS = ["pointerdown", "mousedown", "contextmenu", "keydown", "touchstart", "wheel"];

// WebKit has no requestIdleCallback: there the rest of the start waits for
// the next task after the frame.
const whenIdle = (task) => (typeof requestIdleCallback === "function"
  ? requestIdleCallback(task, { timeout: 200 })
  : setTimeout(task));

// Holds the rest of the start, which `finish` makes, until then.
export function holdStart(finish) {
  finishing = finish;
  for (const type of START_INPUTS) addEventListener(type, finishStart, { capture: true });
  requestAnimationFrame(() => whenIdle(finishStart));
}

export function finishStart() {
  if (!finishing) return;
  const finish = finishing;
  finishing = null;
  for (const type of START_INPUTS) removeEventListener(type, finishStart, { capture: true });
  finish();
}
