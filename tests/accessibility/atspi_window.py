"""Asks the running app over AT-SPI what a screen reader asks: which application this is, the
title of its window, the controls on it with their names and roles, and what has the focus after
Tab. In English with the desktop's accessibility turned on, in Spanish with the bridge forced on,
and once with accessibility off, when the app must not reach the accessibility bus at all. Runs
inside a private session bus and an X display."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

TIDEWELL, SEED, WORK = sys.argv[1:4]
USER = '{"gender":"female","age":"25-34","role":"patient"}'
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def settle():
    # Lets libatspi read what the app announced, and forget what it kept from before.
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def until(find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        settle()
        found = find()
        if found:
            return found
        time.sleep(0.2)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clear_cache()
    for app in desktop:
        if app is not None and app.name == "Tidewell":
            app.clear_cache()
            return app
    return None


def frame_named(app, title):
    def find():
        app.clear_cache()
        if app.childCount < 1:
            return None
        frame = app[0]
        frame.clear_cache()
        return frame if frame.name == title else None
    return find


def children(frame):
    frame.clear_cache()
    found = []
    for child in frame:
        if child is not None:
            child.clear_cache()
            found.append(child)
    return found


def focused(frame):
    return [c for c in children(frame) if c.getState().contains(pyatspi.STATE_FOCUSED)]


def desktop_accessibility(on):
    # What a desktop's accessibility switch (or Orca starting) sets on the accessibility bus.
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", on))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def start(name, lang, forced):
    data = os.path.join(WORK, name)
    subprocess.run([SEED, data, "user", "string", USER], check=True)
    env = dict(os.environ, LANG=lang, SDL_AUDIODRIVER="dummy")
    for variable in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "TIDEWELL_ACCESSIBILITY"):
        env.pop(variable, None)
    if forced:
        env["TIDEWELL_ACCESSIBILITY"] = "on"
    return subprocess.Popen([TIDEWELL, "--data-dir", data, "--size", "450x800"], env=env)


heard = []


def hear(event):
    heard.append((event.type, event.source_name, event.detail1))


pyatspi.Registry.registerEventListener(hear, "object:state-changed:focused", "window:activate")


def press(key):
    windows = subprocess.run(["xdotool", "search", "--name", "Tidewell"], capture_output=True,
                             text=True).stdout.split()
    if not check(windows, "the window is on the display"):
        return
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=False)
    subprocess.run(["xdotool", "key", "--window", windows[0], key], check=True)


def read_home(lang, title, urge_name, next_title, forced, by_action):
    heard.clear()
    app_process = start(lang.split("_")[0], lang, forced)
    try:
        app = until(application)
        if not check(app is not None, f"{lang}: an application named Tidewell is on the desktop"):
            return
        check(app.get_toolkit_name() == "Tidewell", f"{lang}: the toolkit is Tidewell")
        frame = until(frame_named(app, title))
        if not check(frame is not None,
                     f"{lang}: the window is named {title!r} (it is {app[0].name!r})"):
            return
        check(frame.getRole() == pyatspi.ROLE_FRAME, f"{lang}: the window is a frame")
        for child in children(frame):
            print(f"  {lang}: {child.getRoleName()} {child.name!r}", flush=True)
        urge = [c for c in children(frame) if c.name == urge_name]
        if not check(len(urge) == 1, f"{lang}: one control is named {urge_name!r}; the "
                     f"window holds {[c.name for c in children(frame)]}"):
            return
        check(urge[0].getRole() == pyatspi.ROLE_PUSH_BUTTON, f"{lang}: the urge button is a button")
        check(urge[0].getState().contains(pyatspi.STATE_FOCUSABLE),
              f"{lang}: the urge button takes the focus")
        extents = urge[0].queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        check(extents.width > 0 and extents.height > 0 and extents.x >= 0,
              f"{lang}: the urge button has a place in the window ({extents})")
        check(not focused(frame), f"{lang}: nothing has the focus before a key is pressed")
        # Tab walks the controls in reading order; the urge button is the first on home.
        heard.clear()
        press("Tab")
        now = until(lambda: focused(frame), 10) or []
        check([c.name for c in now] == [urge_name],
              f"{lang}: after Tab the urge button has the focus (focused: {[c.name for c in now]})")
        # What a screen reader hears, and reads out: the focus arriving on the urge button.
        focus_event = ("object:state-changed:focused", urge_name, 1)
        check(until(lambda: focus_event in heard, 5),
              f"{lang}: the focus moving to the urge button is announced (heard {heard})")
        # Enter, or the screen reader's own "click", presses it: the new screen is announced as
        # a window coming forward, by its title.
        if by_action:
            action = urge[0].queryAction()
            check(action.getName(0) == "click", f"{lang}: the urge button's action is a click")
            action.doAction(0)
        else:
            press("Return")
        opened = ("window:activate", next_title, 0)
        check(until(lambda: opened in heard, 10),
              f"{lang}: the screen the urge button opens is announced as {next_title!r} "
              f"(heard {heard})")
        frame.clear_cache()
        check(frame.name == next_title, f"{lang}: the window is now named {next_title!r}")
    finally:
        app_process.terminate()
        app_process.wait(timeout=20)


def stays_off():
    app_process = start("off", "en_GB.UTF-8", False)
    try:
        # Home shows two seconds after the start; the bridge would start within the next poll.
        time.sleep(5)
        check(app_process.poll() is None, "the app runs with accessibility off")
        check(application() is None, "with accessibility off the app stays off the bus")
    finally:
        app_process.terminate()
        app_process.wait(timeout=20)


settle()
desktop_accessibility(False)
stays_off()
desktop_accessibility(True)
read_home("en_GB.UTF-8", "Home", "I need a calm moment", "Calming activities", forced=False,
          by_action=False)
desktop_accessibility(False)
read_home("es_ES.UTF-8", "Inicio", "Necesito un respiro", "Actividades para calmarte",
          forced=True, by_action=True)
if failures:
    print(f"{len(failures)} checks failed")
    sys.exit(1)
print("every check passed")
