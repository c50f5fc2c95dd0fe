"""Lists the trading screen as a screen reader finds it over AT-SPI and checks what a player must be able to hear.

Usage: atspi-tree.py TREE_FILE [press NAME]. Writes every node of the game's window to TREE_FILE, one a line (role,
name, text, actions); fails unless the buttons are there by their captions with a press action and the account
shows its six values. With "press NAME" it then presses that button and waits until the clock counts down and a
listener has heard the clock's text change.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

BUTTONS = ["开始", "停止", "退出", "买入开仓", "卖出开仓", "买入平仓", "卖出平仓", "最小化", "关闭"]
# The idle account as the screen shows it, each value with the unit drawn after it.
ACCOUNT = {"买持仓": "0手", "卖持仓": "0手", "可用资金": "1000000元", "客户权益": "1000000元", "浮动盈亏": "0元",
           "保证金": "0元"}


def game_window(seconds):
    """The frame of the application named Kivora, once it lists children."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in filter(None, (desktop.getChildAtIndex(i) for i in range(desktop.childCount))):
            if app.name != "Kivora":
                continue
            for frame in filter(None, (app.getChildAtIndex(i) for i in range(app.childCount))):
                if frame.childCount > 0:
                    return frame
        time.sleep(0.5)
    return None


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def nodes(frame):
    return [c for c in (frame.getChildAtIndex(i) for i in range(frame.childCount)) if c is not None]


def main():
    frame = game_window(20)
    if frame is None:
        sys.exit("no window of Kivora with named controls over AT-SPI")
    found = nodes(frame)
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write(f"{frame.getRoleName()} {frame.name!r}: {len(found)} nodes\n")
        for node in found:
            shown = node.getState().contains(pyatspi.STATE_SHOWING)
            out.write(f"  {node.getRoleName()} {node.name!r} text={text_of(node)!r} actions={actions_of(node)}"
                      f"{'' if shown else ' (hidden)'}\n")
    by_name = {node.name: node for node in found}
    problems = []
    for name in BUTTONS:
        node = by_name.get(name)
        if node is None or node.getRole() != pyatspi.ROLE_PUSH_BUTTON or not actions_of(node):
            problems.append(f"no push button {name} with a press action")
    for name, value in ACCOUNT.items():
        node = by_name.get(name)
        if node is None or text_of(node) != value:
            problems.append(f"{name} shows {text_of(node) if node else None!r}, not {value!r}")
    if problems:
        sys.exit("; ".join(problems))
    print(f"AT-SPI lists {len(found)} nodes under the window")
    if len(sys.argv) > 3 and sys.argv[2] == "press":
        press(by_name[sys.argv[3]], by_name["剩余时间："])


def press(button, clock):
    """Presses `button` and listens for a text change of the clock for up to ten seconds."""
    before = text_of(clock)
    heard = []

    def changed(event):
        if event.source is not None and event.source.name == clock.name:
            heard.append(event.any_data)
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(changed, "object:text-changed:insert")
    GLib.timeout_add_seconds(10, lambda: pyatspi.Registry.stop())
    button.queryAction().doAction(0)
    pyatspi.Registry.start()
    if not heard:
        sys.exit(f"pressing {button.name} over AT-SPI: no text change of the clock heard, it shows {text_of(clock)}")
    if text_of(clock) == before:
        sys.exit(f"pressing {button.name} over AT-SPI left the clock at {before}")
    print(f"pressed {button.name}: the clock went from {before} to {text_of(clock)}, heard {heard[0]!r} inserted")


main()
