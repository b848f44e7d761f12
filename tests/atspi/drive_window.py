"""The window as a screen reader meets it over AT-SPI.

Reads the name of every control and caption and which caption labels which control, enters the
worked example (Nitrogen, 70 °F, 10 L, 100 g) through EditableText, presses Calculate and reads
the gauge pressure back, then draws a chart with a stop chosen from the list and reads the
readout sentence and the chart's description. Each task a blind user does with the keyboard is
checked for what the window tells a screen reader: the announcements it sends, the names,
states, values and texts. Run by run.sh with the window's process id; exits non-zero on the
first check that fails.
"""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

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


def pump(seconds=0.0):
    """Lets the window's events arrive, for a while at least."""
    end = time.monotonic() + seconds
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, probe):
    end = time.monotonic() + TIMEOUT
    while True:
        pump()
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            fail(f"timed out waiting for {what}")
        time.sleep(0.05)


class Heard:
    """What the window sends a screen reader: announcements (a notification showing, by its
    name) and value changes (by the name of the object whose value changed)."""

    def __init__(self):
        self.announced = []
        self.values = []
        self.texts = []  # (event, name) of focus, caret and selection events, in order
        pyatspi.Registry.registerEventListener(
            self._hear, "object:state-changed:showing", "object:property-change:accessible-value",
            "object:state-changed:focused", "object:text-caret-moved",
            "object:text-selection-changed")

    def _hear(self, event):
        try:
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1:
                    self.texts.append(("focused", event.source.name))
            elif event.type.startswith("object:text"):
                self.texts.append((event.type.split(":")[1], event.source.name))
            elif event.type.startswith("object:state-changed:showing"):
                if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    self.announced.append(event.source.name)
            else:
                self.values.append(event.source.name)
        except Exception:  # an object gone before it was read
            pass

    def clear(self):
        pump(0.3)
        self.announced.clear()
        self.values.clear()
        self.texts.clear()

    def expect(self, wanted):
        """Waits for announcements matching the patterns `wanted`, in order, and no other."""
        wait_for(f"the announcements {wanted} (heard {self.announced})",
                 lambda: len(self.announced) >= len(wanted))
        pump(0.5 if wanted else 1.0)
        check(len(self.announced) == len(wanted)
              and all(re.fullmatch(p, a) for p, a in zip(wanted, self.announced)),
              f"announced {self.announced}, as {wanted}")
        said = list(self.announced)
        self.announced.clear()
        return said


KEYS = {"Tab": 0xff09, "Return": 0xff0d, "Right": 0xff53, "Down": 0xff54, "F1": 0xffbe,
        "Escape": 0xff1b, "space": 0x20, "F10": 0xffc7}


def press(*keys):
    for k in keys:
        pyatspi.Registry.generateKeyboardEvent(KEYS[k], None, pyatspi.KEY_SYM)
        pump(0.15)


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

    def focus(self, node):
        check(node.queryComponent().grabFocus(), f"'{name(node)}' takes the focus")
        wait_for(f"the focus on '{name(node)}'", lambda: has(node, pyatspi.STATE_FOCUSED))

    def focused(self):
        return [name(n) for n in self.nodes() if has(n, pyatspi.STATE_FOCUSED)]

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
    ("text", "Pressure in psi gauge", 1),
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
    ("slider", "Chart temperature in degrees Fahrenheit", 1),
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
    "Pressure in psi gauge": ["Pressure :", "psi"],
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
        if n.getRoleName() in ("text", "combo box", "push button", "slider"):
            check(name(n) != "", f"the {n.getRoleName()} at {n.getIndexInParent()} has a name")


def units_are_heard(w):
    """A field is labelled by its captions, yet names none of them as its own label: a screen
    reader reads the first label it finds in place of the name, and that is the row's caption,
    without the unit. The name says both."""
    for field, captions in LABELS.items():
        node = w.find("text", field)
        labels = [name(t) for t in related(node, pyatspi.RELATION_LABELLED_BY)]
        check(not set(labels) & set(captions), f"'{field}' reads its name, not {labels}")
        for caption in captions:
            found = [n for n in w.nodes() if n.getRoleName() == "label" and name(n) == caption
                     and field in [name(t) for t in related(n, pyatspi.RELATION_LABEL_FOR)]]
            check(len(found) == 1, f"'{caption}' is the label for '{field}'")
            check(not has(found[0], pyatspi.STATE_FOCUSABLE), f"'{caption}' takes no focus")
    stop = w.find("combo box", "Stop temperature in degrees Fahrenheit")
    for caption in ("Stop Temperature:", "°F"):
        labels = [n for n in w.nodes() if n.getRoleName() == "label" and name(n) == caption
                  and stop.name in [name(t) for t in related(n, pyatspi.RELATION_LABEL_FOR)]]
        check(len(labels) == 1, f"'{caption}' is the label for the stop list")


def focus_is_told_first(w, heard):
    """Tab into a field: its focus is told before its caret moves or its text is selected. A
    reader that hears of the caret first takes the field as focused already and says nothing of
    it when the focus is told; for an empty field that is nothing at all."""
    for start, field in (("Gas", "Pressure in psi gauge"),
                         ("Pressure in pascals", "Temperature in degrees Celsius")):
        w.focus(w.find("text", start))
        heard.clear()
        press("Tab")
        wait_for(f"the focus on '{field}'", lambda: ("focused", field) in heard.texts)
        pump(0.3)
        told = [kind for kind, who in heard.texts if who == field]
        check(told[0] == "focused", f"Tab into '{field}' tells {told}, the focus first")


def empty_fields_say_so(w):
    for field in ("Temperature in degrees Fahrenheit", "Temperature in degrees Celsius",
                  "Last Newton step of the molar volume, in liters per mole",
                  "Start temperature in degrees Fahrenheit"):
        node = w.find("text", field)
        check(text(node) == "" and fresh(node).description.startswith("empty"),
              f"the empty '{field}' says so: {node.description!r}")


def refuses_edits(w):
    newton = w.find("text", "Last Newton step of the molar volume, in liters per mole")
    check(has(newton, pyatspi.STATE_READ_ONLY), "the Newton step is read-only")
    newton.queryEditableText().setTextContents("1")
    check(text(newton) == "", "the Newton step refuses a text from outside")
    caption = w.find("label", "Pressure :")
    check("EditableText" not in pyatspi.listInterfaces(caption),
          "a caption offers no editable text")


PSI_IN_PA = 6894.757293168  # one psi in pascals, by definition of the pound and the inch
PRESSURE_SAID = r"Pressure (\d+\.\d+) psi gauge, (\d+\.\d+) pascals"


def pascals_follow_psi(said):
    psi, pascals = (float(x) for x in re.fullmatch(PRESSURE_SAID, said).groups())
    check(abs(pascals / PSI_IN_PA - psi) < 1e-5, f"{pascals} Pa is {psi} psi")


def arrowed_gas_says_itself(w, heard):
    """Down on the closed gas list writes the next gas into its text part, whose change a
    screen reader reads: no announcement says it a second time."""
    gas_text = w.find("text", "Gas")
    w.focus(gas_text)
    heard.clear()
    press("Down")
    wait_for("a gas in the gas text", lambda: text(gas_text) != "")
    heard.expect([])
    check(name(w.find("combo box", "Gas")) == "Gas", "the gas box keeps its name")


def fill_in_the_worked_example(w, heard):
    """Calculate comes into view, and says so, once the gas, 70 °F, 10 L and 100 g are in."""
    gas = w.find("combo box", "Gas")
    gas_text = w.find("text", "Gas")
    w.choose(gas, "Helium")
    wait_for("the gas text to read Helium", lambda: text(gas_text) == "Helium")
    entries = next(n for n in gas if n.getRoleName() == "list")
    check(entries.queryTable().addRowSelection(2), "the gas list takes a row selection")
    wait_for("the gas text to read Argon", lambda: text(gas_text) == "Argon")
    w.type_into(gas_text, "Nitrogen")
    check(name(gas) == "Gas", "the gas box keeps its name")
    w.type_into(w.find("text", "Temperature in degrees Fahrenheit"), "70")
    celsius = w.find("text", "Temperature in degrees Celsius")
    wait_for("°C to follow °F", lambda: text(celsius).startswith("21.1"))
    w.type_into(w.find("text", "Volume in liters"), "10")
    cubic = w.find("text", "Volume in cubic inches")
    wait_for("cu.in. to follow liters", lambda: text(cubic).startswith("610."))
    heard.clear()
    w.type_into(w.find("text", "Mass in grams"), "100")
    heard.expect(["Calculate pressure available"])
    return wait_for("Calculate to be named after the pressure", lambda: next(
        (n for n in w.nodes() if n.getRoleName() == "push button"
         and name(n) == "Calculate pressure" and has(n, pyatspi.STATE_VISIBLE)), None))


def result_is_spoken(w, heard):
    """Space on Calculate: the result is one announcement, and the focus goes to the field that
    received it rather than on to the empty Newton box."""
    calculate = fill_in_the_worked_example(w, heard)
    w.focus(calculate)
    heard.clear()
    press("space")
    said = heard.expect([PRESSURE_SAID])
    check(said[0].startswith("Pressure 111.70184 psi gauge, "), f"the worked example: {said}")
    pascals_follow_psi(said[0])
    psi = w.find("text", "Pressure in psi gauge")
    check(text(psi) == "111.70184", f"the psi field reads 111.70184 (it reads {text(psi)})")
    wait_for("Calculate to go", lambda: not has(calculate, pyatspi.STATE_VISIBLE))
    wait_for("the focus on the psi field", lambda: w.focused() == ["Pressure in psi gauge"])
    check(True, "the focus is on the psi field")


def return_in_a_field_speaks_the_result(w, heard):
    """Return in a field calculates as Calculate does, and the focus stays in the field."""
    fahrenheit = w.find("text", "Temperature in degrees Fahrenheit")
    w.focus(fahrenheit)
    w.type_into(w.find("text", "Pressure in psi gauge"), "0")
    wait_for("Calculate again", lambda: any(
        name(n) == "Calculate pressure" and has(n, pyatspi.STATE_VISIBLE) for n in w.nodes()))
    heard.clear()
    press("Return")
    heard.expect([r"Pressure 111\.70184 psi gauge, \d+\.\d+ pascals"])
    check(w.focused() == ["Temperature in degrees Fahrenheit"], f"the focus stays: {w.focused()}")


def no_dropped_characters(w):
    """Every field's text, its character count and its one attribute run agree with what the
    field holds, however the focus came there."""
    fields = [n for n in w.nodes() if n.getRoleName() == "text" and "EditableText"
              in pyatspi.listInterfaces(n)]
    check(len(fields) == 11, f"eleven text fields ({len(fields)})")

    def agree(when):
        for node in fields:
            t = node.queryText()
            whole = t.getText(0, -1)
            count = t.characterCount
            ends = [t.getAttributeRun(i, False)[2] for i in range(count)]
            check(len(whole) == count and whole == t.getText(0, count)
                  and all(end == count for end in ends),
                  f"{when}: '{name(node)}' reads '{whole}' to its end ({count}, runs to {ends})")
    agree("after the calculation")
    menu = next(n for n in w.nodes() if n.getRoleName() == "menu item" and name(n) == "File")
    w.act(menu, "ShowMenu")
    wait_for("the File menu open", lambda: any(
        n.getRoleName() == "popup menu" and has(n, pyatspi.STATE_SHOWING) for n in walk(menu)))
    press("Escape", "Escape")
    pump(0.5)
    agree("after a menu")
    psi = w.find("text", "Pressure in psi gauge")
    w.focus(psi)
    agree("back in the psi field")


def invalid_is_flagged(w, heard):
    """A refused entry: the failure is announced, the field's description holds it, its warning
    mark stays out of the tree, and the status icon is named."""
    grams = w.find("text", "Mass in grams")
    heard.clear()
    w.type_into(grams, "12,5")
    message = ("grams: '12,5' is not a number: write decimals with a point (12.5) and no "
               "thousands separators")
    heard.expect([re.escape(message)])
    check(message in fresh(grams).description, f"the grams field describes it: {grams.description}")
    check(grams.childCount == 0, "the grams field's warning mark is no object of its own")
    icons = [n for n in w.nodes() if n.getRoleName() in ("label", "image", "icon")
             and has(n, pyatspi.STATE_SHOWING) and name(n) == "Error"]
    check(len(icons) == 1, "the status line's icon is called Error")
    unnamed = [n.getRoleName() for n in w.nodes() if n.getRoleName() == "push button"
               and name(n) == "" and has(n, pyatspi.STATE_SHOWING)]
    check(not unnamed, f"no push button without a name ({unnamed})")
    w.type_into(grams, "100")
    wait_for("the failure to go", lambda: message not in fresh(grams).description)


def choices_are_spoken(w, heard):
    """Arrowing the closed stop list says each entry; the list keeps its name and holds the
    entry; choosing one clears the failure that asked for it."""
    w.type_into(w.find("text", "Start temperature in degrees Fahrenheit"), "32")
    w.act(w.find("push button", "Calculate range"), "Press")
    status = wait_for("the failure", lambda: next(
        (n for n in w.nodes() if n.getRoleName() == "notification"
         and name(n) == "Choose a stop temperature first"), None))
    stop = w.find("combo box", "Stop temperature in degrees Fahrenheit")
    w.focus(stop)
    heard.clear()
    press(*["Down"] * 10)
    heard.expect([str(t) for t in range(48, 193, 16)])
    check(name(stop) == "Stop temperature in degrees Fahrenheit", "the stop list keeps its name")
    check(text(stop) == "192", f"the stop list's text is its entry ({text(stop)!r})")
    entries = next(n for n in stop if n.getRoleName() == "list")
    chosen = [name(c) for c in entries if has(c, pyatspi.STATE_SELECTED)]
    check(chosen in ([], ["192"]), f"no other entry stands selected ({chosen})")
    wait_for("the failure to be cleared", lambda: name(status) == "")
    check(True, "choosing the stop cleared the failure")


def chart_and_slider_speak_the_readout(w, heard):
    """Drawing says the chart's range; the slider's value is the temperature, and each move of
    the slider or of the chart's keys says the readout sentence and nothing else."""
    heard.clear()
    w.act(w.find("push button", "Calculate range"), "Press")
    said = heard.expect([r"Chart drawn: 32 to 192 °F, 102\.437 to (\d+\.\d+) psi"])
    check(141 < float(re.search(r"to (\d+\.\d+) psi", said[0]).group(1)) < 142,
          f"the chart's end pressure: {said}")
    chart = w.find("filler",
                   "Chart of gauge pressure in psi against temperature in degrees Fahrenheit")
    summary = ("Pressure vs. Temperature for 100 grams of Nitrogen in a 10 liter tank. "
               "From 32 °F to 192 °F the gauge pressure goes from 102.437 psi to ")
    check(fresh(chart).description.startswith(summary), f"the chart is described: {chart.description}")
    slider = w.find("slider", "Chart temperature in degrees Fahrenheit")
    value = slider.queryValue()
    check((value.currentValue, value.minimumValue, value.maximumValue) == (32, 32, 192),
          f"the slider reads 32 in 32 to 192 °F ({value.currentValue}, {value.minimumValue}, "
          f"{value.maximumValue})")
    check(fresh(slider).description.startswith(
        "At 32 °F the pressure is 102.437 psi; the reference equation gives 102."),
          f"the slider describes the readout: {slider.description}")
    w.focus(slider)
    heard.clear()
    press(*["Right"] * 5)
    heard.expect([rf"At {t} °F the pressure is 10[23]\.\d+ psi" for t in range(33, 38)])
    check(not heard.values, f"no bare value change is told ({heard.values})")
    check(slider.queryValue().currentValue == 37, "the slider reads 37")
    w.focus(chart)
    heard.clear()
    press("Right")
    heard.expect([r"At 38 °F the pressure is 103\.\d+ psi"])
    value.currentValue = 40
    wait_for("the readout at 40 °F", lambda: fresh(slider).description.startswith(
        "At 40 °F the pressure is 10"))
    check(True, f"setting the value moves the readout: {slider.description}")


def manual_reads_by_line(w):
    """F1 opens the manual with a caret that the arrow keys move."""
    fields = w.find("text", "Pressure in psi gauge")
    w.focus(fields)
    press("F1")

    def manual():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != int(sys.argv[1]):
                continue
            for node in walk(app):
                if node.name == "User manual" and "Text" in pyatspi.listInterfaces(node):
                    return node
        return None
    text_view = wait_for("the manual", manual)
    wait_for("the manual to have the focus", lambda: has(text_view, pyatspi.STATE_FOCUSED))
    t = text_view.queryText()
    before = t.caretOffset
    press("Down", "Down")
    wait_for("the caret to move", lambda: text_view.queryText().caretOffset > before)
    line = t.getTextAtOffset(t.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
    check(True, f"the caret is on a line of the manual: {line.strip()!r}")
    press("Escape")


def main():
    heard = Heard()
    w = Window(find_window(int(sys.argv[1])))
    wait_for("the window's controls", lambda: len(w.nodes()) > 50)
    read_every_name(w)
    units_are_heard(w)
    empty_fields_say_so(w)
    focus_is_told_first(w, heard)
    refuses_edits(w)
    arrowed_gas_says_itself(w, heard)
    result_is_spoken(w, heard)
    return_in_a_field_speaks_the_result(w, heard)
    no_dropped_characters(w)
    invalid_is_flagged(w, heard)
    choices_are_spoken(w, heard)
    chart_and_slider_speak_the_readout(w, heard)
    manual_reads_by_line(w)
    print(f"{checks} passed, 0 failed")


if __name__ == "__main__":
    main()
