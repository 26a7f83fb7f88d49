#!/usr/bin/env python3
"""Time from starting Signalwerk to its main window shown on an X server.

Starts the program again and again on a display (an Xvfb of its own when
none runs there), waits for the X server to map the top-level window named
"Signalwerk" (an event from the server, no polling) and ends the program.
Prints every time and the median in milliseconds.

    bench/startzeit.py [--programm build/signalwerk] [--anzeige :99] [--runden 21]
"""
import argparse
import ctypes
import ctypes.util
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TITEL = b"Signalwerk"

# The few Xlib calls needed, through ctypes (libX11 comes with every X server).
x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

MAP_NOTIFY = 19
PROPERTY_NOTIFY = 28
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
PROPERTY_CHANGE_MASK = 1 << 22


class XEvent(ctypes.Structure):
    # type, serial, send_event, display, then the event's own fields; for
    # MapNotify and PropertyNotify the window concerned is the first of them
    # after `event` (MapNotify) or right after the display (PropertyNotify).
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("w1", ctypes.c_ulong), ("w2", ctypes.c_ulong),
                ("pad", ctypes.c_long * 20)]


def name_von(anzeige, fenster):
    name = ctypes.c_char_p()
    if x11.XFetchName(anzeige, fenster, ctypes.byref(name)) and name.value is not None:
        wert = name.value
        x11.XFree(name)
        return wert
    return None


def warte_auf_fenster(anzeige, zeitlimit):
    """Seconds until the main window is mapped, or None after zeitlimit."""
    import select
    ende = time.monotonic() + zeitlimit
    gemappt = set()
    ereignis = XEvent()
    fd = x11.XConnectionNumber(anzeige)
    while time.monotonic() < ende:
        if not x11.XPending(anzeige):
            select.select([fd], [], [], 0.05)
            continue
        x11.XNextEvent(anzeige, ctypes.byref(ereignis))
        if ereignis.type == MAP_NOTIFY:
            fenster = ereignis.w2  # MapNotify: event, window
            if name_von(anzeige, fenster) == TITEL:
                return time.monotonic()
            # The title may come after the mapping.
            gemappt.add(fenster)
            x11.XSelectInput(anzeige, fenster, PROPERTY_CHANGE_MASK)
        elif ereignis.type == PROPERTY_NOTIFY and ereignis.w1 in gemappt:
            if name_von(anzeige, ereignis.w1) == TITEL:
                return time.monotonic()
    return None


def starte_xvfb(nummer):
    xvfb = subprocess.Popen(["Xvfb", nummer, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        anzeige = x11.XOpenDisplay(nummer.encode())
        if anzeige:
            x11.XCloseDisplay(anzeige)
            return xvfb
        time.sleep(0.05)
    xvfb.kill()
    sys.exit(f"Xvfb startet nicht auf {nummer}")


def main():
    teiler = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    teiler.add_argument("--programm", default="build/signalwerk")
    teiler.add_argument("--anzeige", default=":99")
    teiler.add_argument("--runden", type=int, default=21)
    args = teiler.parse_args()
    programm = os.path.abspath(args.programm)

    xvfb = None
    anzeige = x11.XOpenDisplay(args.anzeige.encode())
    if not anzeige:
        xvfb = starte_xvfb(args.anzeige)
        anzeige = x11.XOpenDisplay(args.anzeige.encode())
    wurzel = x11.XDefaultRootWindow(anzeige)
    x11.XSelectInput(anzeige, wurzel, SUBSTRUCTURE_NOTIFY_MASK)
    x11.XSync(anzeige, 1)

    # A fresh configuration and cache, so that no earlier run's files count.
    ordner = tempfile.mkdtemp(prefix="signalwerk-start-")
    umgebung = dict(os.environ, DISPLAY=args.anzeige, QT_QPA_PLATFORM="xcb",
                    XDG_CONFIG_HOME=os.path.join(ordner, "config"), XDG_CACHE_HOME=os.path.join(ordner, "cache"))
    zeiten = []
    try:
        for _ in range(args.runden):
            beginn = time.monotonic()
            prozess = subprocess.Popen([programm], env=umgebung, cwd=ordner,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            gezeigt = warte_auf_fenster(anzeige, 20)
            prozess.send_signal(signal.SIGTERM)
            prozess.wait()
            # Events of the window going away are of no interest.
            x11.XSync(anzeige, 1)
            if gezeigt is None:
                sys.exit("Das Hauptfenster erschien nicht innerhalb von 20 s")
            zeiten.append((gezeigt - beginn) * 1000)
    finally:
        x11.XCloseDisplay(anzeige)
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(ordner, ignore_errors=True)
    print("Start bis Hauptfenster [ms]:", " ".join(f"{z:.0f}" for z in zeiten))
    print(f"Median: {statistics.median(zeiten):.1f} ms  (min {min(zeiten):.1f}, max {max(zeiten):.1f}, "
          f"{len(zeiten)} Starts)")


if __name__ == "__main__":
    main()
