// The screen: whole-factor enlargement on high-density screens.

// On a high-density screen the windows are enlarged by a whole factor,
// the device pixel ratio rounded, so that each pixel of a picture is a
// square of device pixels: never blurred, never uneven.
function fitToScreen() {
  const ratio = window.devicePixelRatio || 1;
  desktop().style.zoom = Math.max(1, Math.round(ratio)) / ratio;
  matchMedia(`(resolution: ${ratio}dppx)`)
    .addEventListener("change", fitToScreen, { once: true });
}
fitToScreen();
