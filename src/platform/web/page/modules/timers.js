// The program's timers: each a setTimeout armed anew before the program
// runs, so that the program may stop it or start it anew meanwhile.

import { velmoraTimer } from "./program_entries.js";

const timers = new Map(); // the program's number -> the browser's timeout

export function startTimer(id, interval) {
  clearTimeout(timers.get(id));
  const fire = () => {
    timers.set(id, setTimeout(fire, interval));
    velmoraTimer(id);
  };
  timers.set(id, setTimeout(fire, interval));
}

export function stopTimer(id) {
  clearTimeout(timers.get(id));
  timers.delete(id);
}

// The user's wish for little motion on the screen, as the browser says.
export const reducedMotion = () => [matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0];
