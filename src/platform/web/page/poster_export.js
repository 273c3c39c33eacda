// Run by make_poster.py in the page without posters, once its program has
// started: the main window as the poster shows it, as JSON text,
// { box: {left, top, width, height}, html, pictures: [{width, height, runs}] }.
// The window's copy keeps its look, the focus's mark too (class "focused"),
// and drops what makes it a control (ids, roles, names, focus); each canvas
// in it names its picture (data-pixels), whose pixels are runs of one
// colour, [RGBA, count, ...].
"use strict";

(() => {
  function runs(canvas) {
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const out = [];
    let last = -1;
    for (let k = 0; k < data.length; k += 4) {
      const rgba = ((data[k] << 24) | (data[k + 1] << 16) | (data[k + 2] << 8) | data[k + 3]) >>> 0;
      if (rgba === last) ++out[out.length - 1];
      else out.push((last = rgba), 1);
    }
    return out;
  }

  function exported() {
    const main = document.querySelector("#desktop > .window");
    const oneToOne = document.getElementById("desktop").style.transform.endsWith("scale(1)");
    if (window.devicePixelRatio !== 1 || !oneToOne) {
      throw new Error("the poster is made where the windows are one to one");
    }
    const copy = main.cloneNode(true);
    // The control with the focus keeps its mark (the shell's style).
    const focused = [...main.querySelectorAll("*")].indexOf(document.activeElement);
    if (focused >= 0) copy.querySelectorAll("*")[focused].classList.add("focused");
    for (const element of [copy, ...copy.querySelectorAll("*")]) {
      for (const name of element.getAttributeNames()) {
        if (/^(id|role|tabindex|aria-.*|data-.*)$/.test(name)) element.removeAttribute(name);
      }
    }
    const pictures = [...main.querySelectorAll("canvas")].map((canvas) => (
      { width: canvas.width, height: canvas.height, runs: runs(canvas) }));
    copy.querySelectorAll("canvas").forEach((canvas, index) => { canvas.dataset.pixels = index; });
    return {
      box: { left: main.offsetLeft, top: main.offsetTop,
             width: main.offsetWidth, height: main.offsetHeight },
      html: copy.outerHTML,
      pictures,
    };
  }

  return JSON.stringify(exported());
})();
