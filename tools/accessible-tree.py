"""Lists the accessible tree of the game's window whose title contains the given text.

Each line: role, name in quotes, then the description, the text a box holds, the actions, and
the states a screen reader cares about. Controls that are not showing are counted, not listed.
"""

import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Newer libatspi marks the action-name call deprecated; Debian 12's lacks its replacement.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def describe(node):
    parts = [node.get_role_name(), repr(node.get_name() or "")]
    description = node.get_description()
    if description:
        parts.append("description=" + repr(description))
    interfaces = node.get_interfaces()
    if "Text" in interfaces and node.get_role() == Atspi.Role.TEXT:
        parts.append("text=" + repr(Atspi.Text.get_text(node, 0, -1)))
    if "Action" in interfaces:
        names = [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
        if names:
            parts.append("actions=" + ",".join(names))
    states = node.get_state_set()
    flags = [name for name, state in (("focusable", Atspi.StateType.FOCUSABLE),
                                      ("focused", Atspi.StateType.FOCUSED),
                                      ("editable", Atspi.StateType.EDITABLE))
             if states.contains(state)]
    if flags:
        parts.append("[" + " ".join(flags) + "]")
    return "  ".join(parts)


def walk(node, depth, hidden):
    for child in children(node):
        if not child.get_state_set().contains(Atspi.StateType.SHOWING):
            hidden[0] += 1
            continue
        print("  " * depth + describe(child))
        walk(child, depth + 1, hidden)


def find_window(title):
    desktop = Atspi.get_desktop(0)
    for application in children(desktop):
        # A window's title changes as the game sets it: ask afresh, not from the cache.
        application.clear_cache()
        for window in children(application):
            if title in (window.get_name() or ""):
                return application, window
    return None, None


def main():
    title = sys.argv[1] if len(sys.argv) > 1 else ""
    for _ in range(20):
        application, window = find_window(title)
        if window is not None:
            break
        time.sleep(0.25)
    else:
        print(f"no window titled {title!r}", file=sys.stderr)
        return 1
    print(f"application {application.get_name()!r}")
    print(describe(window))
    hidden = [0]
    walk(window, 1, hidden)
    print(f"({hidden[0]} controls not showing are left out)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
