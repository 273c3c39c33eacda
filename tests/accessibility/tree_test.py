#!/usr/bin/python3
"""The program's windows as a screen reader sees them over AT-SPI.

Usage: tree_test.py PID APP_ID LANGUAGE
Reads the accessibility tree of the running program PID, moves its scroll
bars through the Value interface and by key, and clicks its buttons through
the Action interface, as an assistive technology does, and checks what the controls
say in LANGUAGE (cs or en). Ends with a click on Konec (Quit); run_atspi.sh
checks the exit status.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = 20  # seconds for each expected state to appear

# What the windows say in each language the test runs in; "steps" names a
# count as a screen reader is told it.
TEXTS = {
    "cs": {
        "quit": "Konec",
        "to second": "Nenulová počáteční rychlost",
        "to main": "Nulová počáteční rychlost",
        "show formula": "Zobrazit vzorec",
        "scroll bar": "Počet schodů",
        "main picture": "Graf rychlosti",
        "second picture": "Graf rychlosti s nenulovou počáteční rychlostí",
        "steps": {1: "1 schod", 3: "3 schody", 12: "12 schodů"},
        "formula": "vzorec",
        "menu hint": "Nabídka: pravé tlačítko myši nebo Shift+F10",
    },
    "en": {
        "quit": "Quit",
        "to second": "Non-zero initial velocity",
        "to main": "Zero initial velocity",
        "show formula": "Show formula",
        "scroll bar": "Number of steps",
        "main picture": "Velocity graph",
        "second picture": "Velocity graph with non-zero initial velocity",
        "steps": {1: "1 step", 3: "3 steps", 12: "12 steps"},
        "formula": "formula",
        "menu hint": "Menu: right mouse button or Shift+F10",
    },
}
T = TEXTS["cs"]  # the language of this run, set by main()


def described(what):
    """A picture's description: what it shows, then how its menu opens."""
    return f"{what}\n{T['menu hint']}"


class Failure(Exception):
    pass


# The change events a screen reader listens to: (event type, source). The
# source's role and name are asked later, in until(), which retries: asked
# here, a busy program (under the sanitizers, on a loaded machine) may not
# answer within the bus's timeout, and the event would be lost.
heard = []


def hear(event):
    heard.append((event.type, event.source))


def heard_from(kind, role, name=None):
    """Whether an event of this kind came from an object of this role (and
    name)."""
    return any(k == kind and source.getRole() == role and (name is None or source.name == name)
               for k, source in heard)


def take_events():
    """Hands the events that have come in to hear()."""
    while GLib.MainContext.default().iteration(False):
        pass


def until(what, probe):
    """Polls probe() until it returns something true; the probes read
    afresh from the program, not from this client's cache."""
    end = time.monotonic() + DEADLINE
    last = None
    while True:
        take_events()
        try:
            result = probe()
        except Exception as error:  # the tree may be half built
            result, last = None, error
        if result:
            return result
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}" + (f" ({last})" if last else ""))
        time.sleep(0.05)


def fresh(accessible):
    accessible.clear_cache()
    return accessible


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in fresh(desktop):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def frames(app):
    return [child for child in fresh(app) if child.getRole() == pyatspi.ROLE_FRAME]


def children(frame):
    return list(fresh(frame))


def one(frame, role, name):
    found = [c for c in children(frame) if c.getRole() == role and c.name == name]
    if len(found) != 1:
        raise Failure(f"{len(found)} controls of role {role} named {name!r}, expected one")
    return found[0]


def counter(frame):
    """The label that shows the step count: the one whose text is a number."""
    labels = [c for c in children(frame)
              if c.getRole() == pyatspi.ROLE_LABEL and c.name.isdigit()]
    return labels[0] if len(labels) == 1 else None


def click(button):
    action = button.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        raise Failure(f"{button.name!r} offers no press action, only {names}")
    action.doAction(names.index("press"))


def print_tree(title, accessible, depth=0):
    if depth == 0:
        print(f"--- {title} ---")
    line = f"{'  ' * depth}[{accessible.getRoleName()}] {accessible.name!r}"
    if accessible.description:
        line += f" description={accessible.description!r}"
    if "Value" in pyatspi.listInterfaces(accessible):
        value = accessible.queryValue()
        line += f" value={value.currentValue:g} ({value.minimumValue:g}..{value.maximumValue:g})"
    print(line)
    for child in accessible:
        print_tree(title, child, depth + 1)


def check_window(frame, buttons, picture):
    """The controls every window has, with the step count at 1."""
    if frame.name != "Velmora":
        raise Failure(f"frame named {frame.name!r}, expected 'Velmora'")
    for caption in buttons:
        one(frame, pyatspi.ROLE_PUSH_BUTTON, caption)
    bar = one(frame, pyatspi.ROLE_SCROLL_BAR, T["scroll bar"])

    def at_one():
        value = fresh(bar).queryValue()
        return (value.currentValue, value.minimumValue, value.maximumValue) == (1, 1, 200)

    until("the scroll bar at 1 in 1..200", at_one)
    until("the counter label '1'", lambda: counter(frame) and counter(frame).name == "1")
    image = one(frame, pyatspi.ROLE_IMAGE, picture)
    until(f"the picture described as {picture}: {T['steps'][1]}",
          lambda: fresh(image).description == described(f"{picture}: {T['steps'][1]}"))
    return bar, image


def set_steps(frame, bar, image, n, description):
    """Moves the scroll bar to n; the counter and the picture follow, and
    both tell a screen reader that they changed."""
    take_events()  # the earlier changes' events are not this one's
    heard.clear()
    bar.queryValue().currentValue = n
    until(f"the counter label {n}", lambda: counter(frame) and counter(frame).name == str(n))
    until(f"the picture described as {description!r}",
          lambda: fresh(image).description == described(description))
    until("the counter's name change event",
          lambda: heard_from("object:property-change:accessible-name", pyatspi.ROLE_LABEL, str(n)))
    until("the picture's description change event",
          lambda: heard_from("object:property-change:accessible-description", pyatspi.ROLE_IMAGE))


# What a screen reader hears when a value changes.
VALUE_EVENTS = ("object:property-change:accessible-value", "object:value-changed")
KEY_RIGHT = 0xFF53  # the X keysym of the Right arrow key


def value_events():
    return sum(1 for kind, source in heard
               if kind in VALUE_EVENTS and source.getRole() == pyatspi.ROLE_SCROLL_BAR)


def step_by_key(frame, bar, presses):
    """Focuses the scroll bar and presses Right `presses` times, as a user
    does; each press moves it by one, and a screen reader hears one value
    change for each."""
    if not bar.queryComponent().grabFocus():
        raise Failure("the scroll bar refuses the focus")
    until("the focus on the scroll bar",
          lambda: fresh(bar).getState().contains(pyatspi.STATE_FOCUSED))
    start = int(fresh(bar).queryValue().currentValue)
    for n in range(start + 1, start + presses + 1):
        take_events()
        heard.clear()
        pyatspi.Registry.generateKeyboardEvent(KEY_RIGHT, None, pyatspi.KEY_SYM)
        until(f"the scroll bar at {n} after Right",
              lambda: fresh(bar).queryValue().currentValue == n)
        until(f"the counter label {n} after Right",
              lambda: counter(frame) and counter(frame).name == str(n))
        until(f"a value change event for {n}", lambda: value_events() >= 1)
        take_events()
        if value_events() != 1:
            raise Failure(f"{value_events()} value change events for one Right press, expected 1")


def main():
    global T
    pid, app_id, T = int(sys.argv[1]), sys.argv[2], TEXTS[sys.argv[3]]
    main_picture, second_picture = T["main picture"], T["second picture"]
    app = until("the program on the accessibility bus", lambda: find_application(pid))
    if app.name != app_id:
        raise Failure(f"application named {app.name!r}, expected {app_id!r}")

    def main_window():
        shown = frames(app)
        return shown[0] if len(shown) == 1 and counter(shown[0]) else None

    main_frame = until("the main window's frame", main_window)
    # Listening starts once the program is up: Qt asks which events are
    # listened to, then subscribes to news of new listeners; one registered
    # between the two (the program busy starting, under the sanitizers on a
    # loaded machine) would never be sent anything.
    pyatspi.Registry.registerEventListener(hear, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description",
                                           *VALUE_EVENTS)
    bar, image = check_window(main_frame, [T["quit"], T["to second"], T["show formula"]],
                              main_picture)
    print_tree("main window", main_frame)

    step_by_key(main_frame, bar, 3)

    set_steps(main_frame, bar, image, 12, f"{main_picture}: {T['steps'][12]}")
    click(one(main_frame, pyatspi.ROLE_PUSH_BUTTON, T["show formula"]))
    until("the main window's formula in the description",
          lambda: fresh(image).description
          == described(f"{main_picture}: {T['steps'][12]}; {T['formula']} s = ½ v_max t"))
    print_tree("main window after 12 steps and the formula", main_frame)

    click(one(main_frame, pyatspi.ROLE_PUSH_BUTTON, T["to second"]))
    def second_window():
        shown = [f for f in frames(app) if f != main_frame
                 and any(c.name == T["to main"] for c in children(f))]
        return shown[0] if shown else None

    second = until("the second window's frame", second_window)
    bar, image = check_window(second, [T["to main"], T["quit"], T["show formula"]],
                              second_picture)
    print_tree("second window", second)

    click(one(second, pyatspi.ROLE_PUSH_BUTTON, T["show formula"]))
    until("the one step's formula in the description",
          lambda: fresh(image).description
          == described(f"{second_picture}: {T['steps'][1]}; {T['formula']} s = v t"))
    set_steps(second, bar, image, 3, f"{second_picture}: {T['steps'][3]}")
    click(one(second, pyatspi.ROLE_PUSH_BUTTON, T["show formula"]))
    until("the second window's formula in the description",
          lambda: fresh(image).description
          == described(f"{second_picture}: {T['steps'][3]}; {T['formula']} s = ½ (v₂ − v₁) t + v₁ t"))
    print_tree("second window after 3 steps and the formula", second)

    click(one(second, pyatspi.ROLE_PUSH_BUTTON, T["quit"]))
    print(f"clicked {T['quit']}")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"tree_test: {failure}", file=sys.stderr)
        sys.exit(1)
