// The application: its title, the error box, and the end of the program.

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
