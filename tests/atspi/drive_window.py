"""The window as a screen reader meets it over AT-SPI.

Reads the name of every control and caption and which caption labels which control, enters the
worked example (Nitrogen, 70 °F, 10 L, 100 g) through EditableText, presses Calculate through
its Action and reads the gauge pressure back, then draws a chart with a stop chosen from the
list and reads the readout sentence and the chart's description. Run by run.sh with the
window's process id; exits non-zero on the first check that fails.
"""

import sys
import time

import pyatspi

TIMEOUT = 20.0
checks = 0


def fail(message):
    print(f"not ok - {message}")
    sys.exit(1)


def check(condition, message):
    global checks
    if not condition:
        fail(message)
    checks += 1
    print(f"ok - {message}")


def wait_for(what, probe):
    end = time.monotonic() + TIMEOUT
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            fail(f"timed out waiting for {what}")
        time.sleep(0.05)


def fresh(node):
    """The client caches names and descriptions; the window changes them as it goes."""
    node.clear_cache()
    return node


def name(node):
    return fresh(node).name


def text(node):
    return node.queryText().getText(0, -1)


def has(node, state):
    return fresh(node).getState().contains(state)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def related(node, relation):
    targets = []
    for r in node.getRelationSet():
        if r.getRelationType() == relation:
            targets += [r.getTarget(i) for i in range(r.getNTargets())]
    return targets


def find_window(pid):
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app[0]
        return None

    return wait_for(f"the window of process {pid} on the accessibility bus", probe)


class Window:
    def __init__(self, frame):
        self.frame = frame

    def nodes(self):
        return list(walk(fresh(self.frame)))

    def find(self, role, wanted):
        found = [n for n in self.nodes() if n.getRoleName() == role and name(n) == wanted]
        check(len(found) == 1, f"one {role} named '{wanted}' (found {len(found)})")
        return found[0]

    def type_into(self, node, contents):
        check(node.queryEditableText().setTextContents(contents),
              f"'{name(node)}' accepts '{contents}' through EditableText")
        wait_for(f"'{name(node)}' to read '{contents}'", lambda: text(node) == contents)

    def act(self, node, action):
        a = node.queryAction()
        names = [a.getName(i) for i in range(a.nActions)]
        check(action in names, f"'{name(node)}' offers {action} (it offers {names})")
        a.doAction(names.index(action))

    def choose(self, box, entry):
        def item():
            items = [n for n in walk(fresh(box)) if n.getRoleName() == "list item"]
            return next((n for n in items if name(n) == entry), None)

        self.act(wait_for(f"the entry '{entry}' of '{name(box)}'", item), "Toggle")


# role, name, how many: every control a screen reader reaches, and every caption box.
NAMES = [
    ("combo box", "Gas", 1),
    ("text", "Gas", 1),
    ("text", "Temperature in degrees Celsius", 1),
    ("text", "Temperature in degrees Fahrenheit", 1),
    ("text", "Pressure in pascals", 1),
    ("text", "Gauge pressure in psi", 1),
    ("text", "Volume in liters", 1),
    ("text", "Volume in cubic inches", 1),
    ("text", "Mass in grams", 1),
    ("text", "Mass in pounds", 1),
    ("text", "Last Newton step of the molar volume, in liters per mole", 1),
    ("text", "Start temperature in degrees Fahrenheit", 1),
    ("combo box", "Stop temperature in degrees Fahrenheit", 1),
    ("push button", "Calculate", 1),
    ("push button", "Calculate range", 1),
    ("push button", "Exit", 1),
    ("scroll bar", "Chart temperature in degrees Fahrenheit", 1),
    ("filler", "Chart of gauge pressure in psi against temperature in degrees Fahrenheit", 1),
    ("label", "Gas :", 1),
    ("label", "Temperature :", 1),
    ("label", "°C", 1),
    ("label", "°F", 3),
    ("label", "Pressure :", 1),
    ("label", "pascals", 1),
    ("label", "psi", 2),  # the unit caption and the end of the readout sentence
    ("label", "Volume :", 1),
    ("label", "liters", 1),
    ("label", "cu.in.", 1),
    ("label", "Mass :", 1),
    ("label", "grams", 1),
    ("label", "lb", 1),
    ("label", "Difference by Newton method =", 1),
    ("label", "Start Temperature:", 1),
    ("label", "Stop Temperature:", 1),
]

# The captions each control is labelled by, and which it is the label for.
LABELS = {
    "Gas": ["Gas :"],
    "Temperature in degrees Celsius": ["Temperature :", "°C"],
    "Temperature in degrees Fahrenheit": ["Temperature :", "°F"],
    "Pressure in pascals": ["Pressure :", "pascals"],
    "Gauge pressure in psi": ["Pressure :", "psi"],
    "Volume in liters": ["Volume :", "liters"],
    "Volume in cubic inches": ["Volume :", "cu.in."],
    "Mass in grams": ["Mass :", "grams"],
    "Mass in pounds": ["Mass :", "lb"],
    "Last Newton step of the molar volume, in liters per mole": ["Difference by Newton method ="],
    "Start temperature in degrees Fahrenheit": ["Start Temperature:", "°F"],
}
FRAME = "For range of temperature"


def read_every_name(w):
    nodes = w.nodes()
    for role, wanted, count in NAMES:
        found = [n for n in nodes if n.getRoleName() == role and name(n) == wanted]
        check(len(found) == count, f"{count} {role} named '{wanted}' (found {len(found)})")
    for n in nodes:
        if n.getRoleName() in ("text", "combo box", "push button", "scroll bar"):
            check(name(n) != "", f"the {n.getRoleName()} at {n.getIndexInParent()} has a name")


def read_every_label(w):
    for field, captions in LABELS.items():
        node = w.find("text", field)
        labels = [t for t in related(node, pyatspi.RELATION_LABELLED_BY) if name(t) != FRAME]
        check([name(t) for t in labels] == captions,
              f"'{field}' is labelled by {captions} (by {[name(t) for t in labels]})")
        for caption in labels:
            check(caption.getRoleName() == "label", f"'{name(caption)}' is a label")
            check(not has(caption, pyatspi.STATE_FOCUSABLE), f"'{name(caption)}' takes no focus")
            targets = [name(t) for t in related(caption, pyatspi.RELATION_LABEL_FOR)]
            check(field in targets, f"'{name(caption)}' is the label for '{field}'")
    stop = w.find("combo box", "Stop temperature in degrees Fahrenheit")
    for caption in ("Stop Temperature:", "°F"):
        labels = [n for n in w.nodes() if n.getRoleName() == "label" and name(n) == caption
                  and stop.name in [name(t) for t in related(n, pyatspi.RELATION_LABEL_FOR)]]
        check(len(labels) == 1, f"'{caption}' is the label for the stop list")


def refuses_edits(w):
    newton = w.find("text", "Last Newton step of the molar volume, in liters per mole")
    check(has(newton, pyatspi.STATE_READ_ONLY), "the Newton step is read-only")
    newton.queryEditableText().setTextContents("1")
    check(text(newton) == "", "the Newton step refuses a text from outside")
    caption = w.find("label", "Pressure :")
    check("EditableText" not in pyatspi.listInterfaces(caption),
          "a caption offers no editable text")


def calculate_the_worked_example(w):
    gas = w.find("combo box", "Gas")
    gas_text = w.find("text", "Gas")
    w.choose(gas, "Helium")
    wait_for("the gas text to read Helium", lambda: text(gas_text) == "Helium")
    entries = next(n for n in gas if n.getRoleName() == "list")
    check(entries.queryTable().addRowSelection(2), "the gas list takes a row selection")
    wait_for("the gas text to read Argon", lambda: text(gas_text) == "Argon")
    w.type_into(gas_text, "Nitrogen")
    check(name(gas) == "Nitrogen", "the gas box is called by the gas it holds")
    fahrenheit = w.find("text", "Temperature in degrees Fahrenheit")
    w.type_into(fahrenheit, "70")
    celsius = w.find("text", "Temperature in degrees Celsius")
    wait_for("°C to follow °F", lambda: text(celsius).startswith("21.1"))
    w.type_into(w.find("text", "Volume in liters"), "10")
    cubic = w.find("text", "Volume in cubic inches")
    wait_for("cu.in. to follow liters", lambda: text(cubic).startswith("610."))
    w.type_into(w.find("text", "Mass in grams"), "100")

    calculate = wait_for("Calculate to be named after the pressure", lambda: next(
        (n for n in w.nodes() if n.getRoleName() == "push button"
         and name(n) == "Calculate pressure" and has(n, pyatspi.STATE_VISIBLE)), None))
    w.act(calculate, "Press")
    psi = w.find("text", "Gauge pressure in psi")
    wait_for("the psi field to read the result", lambda: text(psi) != "0")
    check(text(psi) == "111.70184", f"the psi field reads 111.70184 (it reads {text(psi)})")
    pascals = w.find("text", "Pressure in pascals")
    check(text(pascals) not in ("", "0"), f"the pascals field holds the result ({text(pascals)})")
    wait_for("Calculate to go", lambda: not has(calculate, pyatspi.STATE_VISIBLE))


def draw_a_chart(w):
    w.type_into(w.find("text", "Start temperature in degrees Fahrenheit"), "32")
    stop = w.find("combo box", "Stop temperature in degrees Fahrenheit")
    w.choose(stop, "192")
    wait_for("the stop list to hold 192", lambda: name(stop) == "192")
    w.act(w.find("push button", "Calculate range"), "Press")
    chart = w.find("filler",
                   "Chart of gauge pressure in psi against temperature in degrees Fahrenheit")
    summary = ("Pressure vs. Temperature for 100 grams of Nitrogen in a 10 liter tank. "
               "From 32 °F to 192 °F the gauge pressure goes from 102.437 psi to ")
    wait_for("the chart's description", lambda: fresh(chart).description != "")
    check(chart.description.startswith(summary), f"the chart is described: {chart.description}")
    sentence = "At 32 °F the pressure is 102.437 psi"
    w.find("label", sentence)
    slider = w.find("scroll bar", "Chart temperature in degrees Fahrenheit")
    check(fresh(slider).description == sentence, f"the slider is described: {slider.description}")
    slider.queryValue().currentValue = 133
    wait_for("the readout at 33 °F", lambda: fresh(slider).description.startswith(
        "At 33 °F the pressure is 102."))
    check(True, f"moving the slider says: {slider.description}")


def main():
    w = Window(find_window(int(sys.argv[1])))
    wait_for("the window's controls", lambda: len(w.nodes()) > 50)
    read_every_name(w)
    read_every_label(w)
    refuses_edits(w)
    calculate_the_worked_example(w)
    draw_a_chart(w)
    print(f"{checks} passed, 0 failed")


if __name__ == "__main__":
    main()
