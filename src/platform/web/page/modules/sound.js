// The picture's sound through Web Audio. The context is made, or woken, as
// the program asks for a sound; the first ask comes from the user's own
// click or key, which is when browsers let a page start sound.

import { liveRegion } from "./controls.js";

let context = null;
let playing = null;

export const soundOutput = () => [typeof AudioContext === "function" ? 1 : 0];

export function playSound(samples, rate) {
  stopSound();
  context ??= new AudioContext();
  // A browser that refuses stays silent; the picture is shown all the same.
  if (context.state === "suspended") context.resume().catch(() => {});
  const buffer = context.createBuffer(1, samples.length, rate);
  buffer.copyToChannel(samples, 0);
  const source = context.createBufferSource();
  source.buffer = buffer;
  source.connect(context.destination);
  source.onended = () => {
    if (playing === source) playing = null;
  };
  source.start();
  playing = source;
}

export function stopSound() {
  if (!playing) return;
  playing.onended = null;
  playing.stop();
  playing = null;
}

export function announce(text) {
  liveRegion().textContent = text;
}
