// Worksheet actions, made in the page: the picture copied through the
// Clipboard API, saved as a download of PNG or SVG, and printed alone from
// its shapes.

const canCopyImages = () =>
  !!(navigator.clipboard && navigator.clipboard.write && window.ClipboardItem);

export const clipboardImages = () => [canCopyImages() ? 1 : 0];

// The picture's pixels as a PNG, encoded by the browser from a canvas.
function pngOf(image) {
  const canvas = document.createElement("canvas");
  canvas.width = image.width;
  canvas.height = image.height;
  canvas.getContext("2d").putImageData(image, 0, 0);
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no PNG"))), "image/png"));
}

// The blob is promised, so that the copy keeps the user's gesture.
export function copyPicture(image) {
  if (!canCopyImages()) return;
  navigator.clipboard.write([new ClipboardItem({ "image/png": pngOf(image) })])
    .catch((reason) => console.warn("Velmora: the picture was not copied:", reason));
}

function download(blob, fileName) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = fileName;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// Asks PNG or SVG in a small dialog of the page, then downloads it.
export function offerSave(image, svg, fileName, title, png, svgType, cancel) {
  const dialog = document.createElement("dialog");
  dialog.className = "save";
  dialog.setAttribute("aria-label", title);
  dialog.innerHTML = '<p class="title"></p><div class="choices">' +
    '<button type="button" data-type="png"></button><button type="button" data-type="svg"></button>' +
    '<button type="button" data-type="cancel"></button></div>';
  dialog.querySelector(".title").textContent = title;
  const labels = { png, svg: svgType, cancel };
  for (const button of dialog.querySelectorAll("button")) {
    button.textContent = labels[button.dataset.type];
    button.addEventListener("click", () => {
      dialog.close();
      if (button.dataset.type === "png") {
        pngOf(image).then((blob) => download(blob, fileName + ".png"));
      } else if (button.dataset.type === "svg") {
        download(new Blob([svg], { type: "image/svg+xml" }), fileName + ".svg");
      }
    });
  }
  const returnFocus = document.activeElement;
  dialog.addEventListener("close", () => {
    dialog.remove();
    returnFocus?.focus();
  });
  document.body.appendChild(dialog);
  dialog.showModal();
}

// The print shows this alone (the page's print style): the caption line and
// the picture's own SVG at the paper's width.
export function printPicture(svg, caption) {
  let sheet = document.getElementById("velmora-print");
  if (!sheet) {
    sheet = document.createElement("div");
    sheet.id = "velmora-print";
    document.body.appendChild(sheet);
  }
  sheet.innerHTML = '<p class="caption"></p>' + svg.replace(/^<\?xml[^>]*>\s*/, "");
  sheet.querySelector(".caption").textContent = caption;
  document.body.classList.add("velmora-printing");
  window.print();
}
