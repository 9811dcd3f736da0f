#!/usr/bin/env python3
"""A stand-in for the desktop portal's Screenshot interface, for the capture tests. It owns
org.freedesktop.portal.Desktop on the bus DBUS_SESSION_BUS_ADDRESS names (the test's own),
prints "ready" and answers every Screenshot call as MODE says:
  file PATH  - success with PATH's address
  cancel     - the user cancelled
  error      - the desktop failed
  silent     - no answer at all
With STAMPS set in the environment it also prints "screenshot NANOSECONDS" (the monotonic
clock) as each call arrives, for the start-up benchmark."""
import os
import sys
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

mode = sys.argv[1]
picture = sys.argv[2] if len(sys.argv) > 2 else ""
PATH = "/org/freedesktop/portal/desktop"


class Request(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Request", in_signature="", out_signature="")
    def Close(self):
        self.remove_from_connection()

    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Portal(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Screenshot", in_signature="sa{sv}", out_signature="o",
                         sender_keyword="sender")
    def Screenshot(self, parent_window, options, sender):
        if os.environ.get("STAMPS"):
            print("screenshot %d" % time.monotonic_ns(), flush=True)
        token = str(options.get("handle_token", "t"))
        path = "%s/request/%s/%s" % (PATH, sender[1:].replace(".", "_"), token)
        request = Request(self.connection, path)

        def answer():
            if mode == "file":
                request.Response(dbus.UInt32(0), {"uri": dbus.String("file://" + picture)})
            elif mode == "cancel":
                request.Response(dbus.UInt32(1), dbus.Dictionary({}, signature="sv"))
            elif mode == "error":
                request.Response(dbus.UInt32(2), dbus.Dictionary({}, signature="sv"))
            return False

        if mode != "silent":
            GLib.timeout_add(20, answer)
        return dbus.ObjectPath(path)


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
Portal(bus, PATH)
print("ready", flush=True)
GLib.MainLoop().run()
