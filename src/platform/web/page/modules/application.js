// The application: its start, its title, the error box, and the end of the
// program.

import { forms } from "./common.js";
import { holdStart } from "./program.js";
import { velmoraLink, velmoraStarted } from "./program_entries.js";

// The program's main window is shown and its first picture is painted in
// this task; the rest of the start waits (program.js). What the address
// links to is shown as soon as the windows are there.
export function afterFirstPaint() {
  holdStart(() => {
    velmoraStarted();
    if (location.search || location.hash) velmoraLink(location.search, location.hash);
    document.documentElement.dataset.state = "running";
  });
}

export const title = (value) => { document.title = value; };

// The page's own controls follow the pictures' colour profile (shell.html's
// [data-colors] rules); the default profile leaves them as designed.
export const chromeColors = (profile) => { document.documentElement.dataset.colors = profile; };

export function error(heading, message) {
  const box = document.getElementById("error");
  box.querySelector("[data-part=title]").textContent = heading;
  box.querySelector("[data-part=message]").textContent = message;
  box.showModal();
}

export function end() {
  setTimeout(() => {
    for (const form of forms.values()) form.element.style.display = "none";
    document.getElementById("ended").hidden = false;
    document.documentElement.dataset.state = "ended";
    document.querySelector("[data-velmora=restart]").focus();
  });
}
