// The presentation view: the picture alone on the whole screen, in the
// browser's full screen where it lets the page have it, else over the page.
// Its keys go to the program; leaving the full screen by the browser's own
// way (Esc) leaves the view.

let presentation = null; // {element, canvas, caption, form, full}

function showPresentation(caption) {
  if (presentation) dropPresentation();
  const element = document.createElement("div");
  element.id = "velmora-presentation";
  element.tabIndex = -1;
  element.setAttribute("role", "dialog");
  element.setAttribute("aria-modal", "true");
  element.innerHTML = '<canvas role="img"></canvas><p class="caption" id="velmora-presentation-caption"></p>';
  element.setAttribute("aria-labelledby", "velmora-presentation-caption");
  presentation = {
    element, canvas: element.querySelector("canvas"), caption: element.querySelector("p"),
    form: focusedForm(), full: false, // the window in use keeps its focus for after
  };
  element.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    event.stopPropagation();
    callWithText("velmora_presentation_key", event.key.length === 1 ? event.key.toLowerCase() : event.key);
  });
  document.body.appendChild(element);
  presentationCaption(caption);
  element.focus();
  if (element.requestFullscreen) {
    element.requestFullscreen().then(() => { if (presentation) presentation.full = true; },
                                      () => {});
  }
}

// The caption, and the picture anew: it changes with it.
function presentationCaption(caption) {
  if (!presentation) return;
  presentation.caption.textContent = caption;
  presentation.canvas.setAttribute("aria-label", caption);
  queueMicrotask(paintPresentation);
}

// The picture fills the screen above the caption's band, in device pixels.
function paintPresentation() {
  if (!presentation) return;
  const ratio = window.devicePixelRatio || 1;
  const band = presentation.caption.offsetHeight;
  call("velmora_presentation_paint", Math.round(innerWidth * ratio),
       Math.max(1, Math.round((innerHeight - band) * ratio)));
}

function presentationPicture(image) {
  const canvas = presentation.canvas;
  const ratio = window.devicePixelRatio || 1;
  canvas.width = image.width;
  canvas.height = image.height;
  canvas.style.width = image.width / ratio + "px";
  canvas.style.height = image.height / ratio + "px";
  canvas.getContext("2d").putImageData(image, 0, 0);
}

function dropPresentation() {
  const { element, form, full } = presentation;
  presentation = null;
  element.remove();
  if (full && document.fullscreenElement) document.exitFullscreen().catch(() => {});
  if (form) takeFocus(form);
}

const closePresentation = () => { if (presentation) dropPresentation(); };

addEventListener("resize", () => { if (presentation) paintPresentation(); });
document.addEventListener("fullscreenchange", () => {
  if (presentation && presentation.full && !document.fullscreenElement) {
    dropPresentation();
    call("velmora_presentation_closed");
  }
});
