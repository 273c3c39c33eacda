// The application: its start, its title, the error box, and the end of the
// program.

// The rest of the program's start (the second window, the lesson's extras)
// waits until the main window's first picture is painted and the browser
// is idle, or until the page has anything to ask of the program.
let startPending = false;

function afterFirstPaint() {
  startPending = true;
  requestAnimationFrame(() => requestIdleCallback(finishStart, { timeout: 200 }));
}

function finishStart() {
  if (!startPending) return;
  startPending = false;
  Module._velmora_started();
  document.documentElement.dataset.state = "running";
}

const title = (value) => { document.title = value; };

function error(title, message) {
  const box = document.getElementById("error");
  box.querySelector("[data-part=title]").textContent = title;
  box.querySelector("[data-part=message]").textContent = message;
  box.showModal();
}

function end() {
  setTimeout(() => {
    for (const form of forms.values()) form.element.style.display = "none";
    document.getElementById("ended").hidden = false;
    document.documentElement.dataset.state = "ended";
    document.querySelector("[data-velmora=restart]").focus();
  });
}
