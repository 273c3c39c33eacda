// The page's link to a picture: its address handed to the program once it
// has started, the one line about what of it was ignored, and the address
// of what is shown copied for a class.

import { liveRegion } from "./controls.js";
import { languageCode, pageText } from "./language.js";

// The language is part of a copied link where it is not the program's own.
const SOURCE_LANGUAGE = "cs";

// The line stays until dismissed; a later one takes its place. Its text is
// the link's own words: only ever text, never markup. The live region says
// it, so the line itself is no live region: it would be said twice.
export function linkNotice(text) {
  let line = document.getElementById("velmora-link-notice");
  if (!line) {
    line = document.createElement("div");
    line.id = "velmora-link-notice";
    const words = document.createElement("span");
    words.className = "text";
    const dismiss = document.createElement("button");
    dismiss.type = "button";
    dismiss.className = "dismiss";
    dismiss.textContent = "\u00d7";
    dismiss.setAttribute("aria-label", pageText("Zavřít"));
    dismiss.addEventListener("click", () => line.remove());
    line.append(words, dismiss);
    document.body.appendChild(line);
  }
  line.querySelector(".text").textContent = text;
  liveRegion().textContent = text;
}

// A text on the clipboard, where the browser lets the page put one there.
export function copyText(text) {
  if (!navigator.clipboard?.writeText) {
    console.warn("Velmora: this browser lets the page copy no text");
    return;
  }
  navigator.clipboard.writeText(text)
    .catch((reason) => console.warn("Velmora: the text was not copied:", reason));
}

// The page's own address, without its query and fragment, then `query`.
export function copyLink(query) {
  const address = new URL(location.href);
  address.search = query;
  if (languageCode !== SOURCE_LANGUAGE) {
    address.searchParams.set("lang", languageCode);
  }
  address.hash = "";
  copyText(address.href);
}
