"""The start-up benchmark's driver; bench/startup/startup.sh checks the build and runs it."""
import glob
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
runs = int(os.environ.get("RUNS", "11"))
entries = int(os.environ.get("HISTORY", "100000"))
cpus = os.environ.get("CPUS", "")
work = os.path.join(build, "bench", "startup", "run")
reference = os.path.join(build, "bench", "startup", "tovrel_reference_window")
fill_history = os.path.join(build, "bench", "startup", "tovrel_fill_history")
testhost = os.path.join(build, "tests", "Hosts", "testhost.so")
ping = os.path.join(build, "bench", "startup", "tovrel_channel_ping")
fake_portal = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "capture",
                           "fake_portal.py")


def program_copy(name, extra_hosts=()):
    """A portable program folder of its own (hard links where the file system allows), so that
    each case keeps its own settings and history and the build's own folder is left alone."""
    folder = os.path.join(work, name)
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    bin_dir = os.path.join(build, "bin")

    def link(src, dst):
        try:
            os.link(src, dst)
        except OSError:
            shutil.copy2(src, dst)

    # The program's own files only: what a use of the build's folder left there (history,
    # settings, caches, a plug-in's own files) is that folder's, and a hard-linked SQLite file
    # would be written through two names with two journals.
    def not_the_programs(directory, names):
        return [n for n in names if os.path.isfile(os.path.join(directory, n))
                and not (n.endswith(".so") or n in ("tovrel", "tovrel-cli", "tovrel-clipboard-keeper", "portable.txt")
                         or os.path.basename(directory) in ("watermarks", "borders", "help", "translations")
                         or os.path.basename(os.path.dirname(directory)) == "help")]

    shutil.copytree(bin_dir, folder, copy_function=link, symlinks=True, ignore=not_the_programs)
    for host in extra_hosts:
        link(host, os.path.join(folder, "Hosts", os.path.basename(host)))
    return folder


def small_picture():
    path = os.path.join(work, "small.png")
    if not os.path.exists(path):
        # A 64x48 PNG, written by hand so that the benchmark needs no imaging module.
        import struct
        import zlib

        rows = b"".join(b"\0" + bytes(v for x in range(64) for v in (x * 4, y * 5, 128)) for y in range(48))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 64, 48, 8, 2, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)
    return path


def ldd_files(executable):
    out = subprocess.run(["ldd", executable], capture_output=True, text=True).stdout
    return [w for line in out.splitlines() for w in line.split() if w.startswith("/")]


def qt_plugin_files():
    for lib in ldd_files(reference):
        if "libQt6Core" in lib:
            plugins = os.path.join(os.path.dirname(os.path.realpath(lib)), "qt6", "plugins")
            return [f for f in glob.glob(plugins + "/**", recursive=True) if os.path.isfile(f)]
    return []


def evict(files):
    """Drops the files' pages from the page cache (those no running process maps), which is
    what a cold start after a while finds; dropping the whole cache needs more rights."""
    for path in files:
        try:
            fd = os.open(path, os.O_RDONLY)
        except OSError:
            continue
        try:
            os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        finally:
            os.close(fd)


def taskset(command):
    return (["taskset", "-c", cpus] if cpus else []) + command


def first_expose_ms(command, env):
    start = time.monotonic_ns()
    done = subprocess.run(taskset(command), env=env, capture_output=True, text=True, timeout=60)
    for line in done.stdout.splitlines():
        word = line.split()
        if len(word) == 2 and word[0] == "first-expose":
            return (int(word[1]) - start) / 1e6
    raise RuntimeError("%s showed no window: %s" % (command[0], done.stderr.strip()[-500:]))


def whole_ms(command, env, check=True):
    start = time.monotonic_ns()
    done = subprocess.run(taskset(command), env=env, capture_output=True, text=True, timeout=60)
    took = (time.monotonic_ns() - start) / 1e6
    if check and done.returncode != 0:
        raise RuntimeError("%s failed (%d): %s" % (" ".join(command), done.returncode, done.stderr.strip()[-500:]))
    return took


os.makedirs(work, exist_ok=True)
runtime = tempfile.mkdtemp(prefix="tovrel-startup-")  # private: the instance channel's folder
xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
try:
    display = ":" + xvfb.stdout.readline().decode().strip()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
    env.pop("WAYLAND_DISPLAY", None)
    probe_env = dict(env, TOVREL_EXIT_AT_FIRST_EXPOSE="1")

    empty = program_copy("empty")
    full = program_copy("full")
    cli = program_copy("cli", [testhost] if os.path.exists(testhost) else [])
    subprocess.run([fill_history, os.path.join(full, "history.sqlite"), str(entries)], check=True)
    picture = small_picture()
    tovrel = {name: os.path.join(folder, "tovrel") for name, folder in (("empty", empty), ("full", full))}

    # What a cold start reads: both programs, their libraries, Qt's plug-ins, the fonts.
    common = qt_plugin_files() + ldd_files(tovrel["empty"]) + ldd_files(reference)
    common += [f for d in ("/var/cache/fontconfig", "/usr/share/fonts") for f in glob.glob(d + "/**", recursive=True)
               if os.path.isfile(f)]
    own = {name: [os.path.join(dp, f) for dp, _, fs in os.walk(folder) for f in fs]
           for name, folder in (("empty", empty), ("full", full))}
    own_reference = [reference]

    # Each folder's first start writes its settings; that start is not timed.
    for name in tovrel:
        first_expose_ms([tovrel[name]], probe_env)
    first_expose_ms([reference], probe_env)

    cases = [(temp, hist) for temp in ("warm", "cold") for hist in ("empty", "full")]
    times = {(case, who): [] for case in cases for who in ("reference", "tovrel")}
    for r in range(runs):
        for case in cases:
            temp, hist = case
            order = [("reference", [reference], own_reference), ("tovrel", [tovrel[hist]], own[hist])]
            if r % 2:
                order.reverse()
            for who, command, files in order:
                if temp == "cold":
                    evict(common + files)
                times[(case, who)].append(first_expose_ms(command, probe_env))

    # One-step rows, each beside its yardstick, the two alternating.
    one_step = {k: [] for k in ("hand-over", "ping", "tovrel version", "upload", "cli upload",
                                "capture", "capture upload", "reference")}
    helps = subprocess.run([tovrel["empty"], "--help"], capture_output=True, text=True, env=env).stdout

    # The hand-over of a file to the open window, beside the same request through the same
    # channel from a program of Qt Core alone; `tovrel --version` is the program's own floor.
    window = subprocess.Popen([tovrel["empty"]], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 30
        while not glob.glob(runtime + "/*.socket"):
            if time.monotonic() > deadline or window.poll() is not None:
                raise RuntimeError("the window's instance channel did not open")
            time.sleep(0.05)
        socket = glob.glob(runtime + "/*.socket")[0]
        for r in range(runs):
            order = [("hand-over", [tovrel["empty"], picture]), ("ping", [ping, socket, picture])]
            for who, command in order if r % 2 == 0 else reversed(order):
                one_step[who].append(whole_ms(command, env))
            one_step["tovrel version"].append(whole_ms([tovrel["empty"], "--version"], env))
    finally:
        window.terminate()
        window.wait(timeout=30)

    # `tovrel --upload` with no window, until it has returned with the link on the clipboard,
    # beside tovrel-cli's upload of the same file to the same host piped to xclip.
    have_testhost = os.path.exists(testhost)
    if have_testhost and "--upload" in helps:
        oneshot = program_copy("oneshot", [testhost])
        with open(os.path.join(oneshot, "setings.ini"), "w", newline="") as f:
            f.write("[Settings]\r\nHostName=\\Test host\\\r\nPictureModify=0\r\n")
        upload = [os.path.join(oneshot, "tovrel"), "--upload", picture]
        cli_upload = ["sh", "-c", '"$0" upload --host "Test host" "$1" | xclip -selection clipboard >/dev/null 2>&1',
                      os.path.join(oneshot, "tovrel-cli"), picture]
        whole_ms(upload, env)  # the folder's first start writes its settings
        got = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=env, capture_output=True,
                             text=True, timeout=10).stdout
        if "example.test" not in got:
            raise RuntimeError("tovrel --upload left no link on the clipboard: %r" % got)
        for r in range(runs):
            order = [("upload", upload), ("cli upload", cli_upload)]
            for who, command in order if r % 2 == 0 else reversed(order):
                one_step[who].append(whole_ms(command, env))

    # `tovrel --capture` (the window opens and takes a screenshot) and `--capture --upload` (no
    # window), from exec until the portal has the request, beside the reference window's
    # first expose. The portal is a stand-in on a private bus that answers "cancelled".
    have_portal = "--capture" in helps and shutil.which("dbus-daemon") and os.path.exists("/usr/bin/python3")
    if have_portal:
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        portal = None
        try:
            bus_env = dict(env, DBUS_SESSION_BUS_ADDRESS=bus.stdout.readline().strip())
            portal = subprocess.Popen(["/usr/bin/python3", fake_portal, "cancel"], env=dict(bus_env, STAMPS="1"),
                                      stdout=subprocess.PIPE, text=True)
            if portal.stdout.readline().strip() != "ready":
                raise RuntimeError("the stand-in portal did not start")
            shooter = program_copy("capture")
            capture = [os.path.join(shooter, "tovrel"), "--capture"]
            capture_upload = capture + ["--upload"]

            def portal_request_ms(command):
                start = time.monotonic_ns()
                proc = subprocess.Popen(taskset(command), env=bus_env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
                try:
                    ready, _, _ = select.select([portal.stdout], [], [], 30)
                    word = portal.stdout.readline().split() if ready else []
                finally:
                    if proc.poll() is None:
                        proc.terminate()
                    proc.wait(timeout=30)
                if len(word) != 2 or word[0] != "screenshot":
                    raise RuntimeError("%s sent the portal no request" % " ".join(command))
                return (int(word[1]) - start) / 1e6

            portal_request_ms(capture)  # the folder's first start writes its settings
            for r in range(runs):
                order = [("capture", lambda: portal_request_ms(capture)),
                         ("capture upload", lambda: portal_request_ms(capture_upload)),
                         ("reference", lambda: first_expose_ms([reference], probe_env))]
                for who, timed in order if r % 2 == 0 else reversed(order):
                    one_step[who].append(timed())
        finally:
            if portal:
                portal.terminate()
                portal.wait()
            bus.terminate()
            bus.wait()
finally:
    xvfb.terminate()
    xvfb.wait()
    shutil.rmtree(runtime, ignore_errors=True)

med = statistics.median
load = os.getloadavg()
print("Start-up: exec to the main window's first expose, ms (median of %d, runs of the two alternating)" % runs)
print("machine: %d processors, load average %.1f %.1f %.1f%s" % (
    os.cpu_count(), load[0], load[1], load[2], ", pinned to " + cpus if cpus else ""))
print("%-28s %10s %10s %8s %8s" % ("case", "reference", "tovrel", "ratio", "target"))
for case in cases:
    ref, tov = med(times[(case, "reference")]), med(times[(case, "tovrel")])
    label = "%s, %s history" % (case[0], "empty" if case[1] == "empty" else "%d-entry" % entries)
    print("%-28s %10.1f %10.1f %8.2f %8s" % (label, ref, tov, tov / ref, "1.20"))
print()
print("One step, ms (median of %d, each row's two alternating)" % runs)
print("%-46s %10s %10s %8s %8s" % ("case", "yardstick", "tovrel", "ratio", "target"))


def row(label, yardstick, ours, target):
    ref, tov = med(one_step[yardstick]), med(one_step[ours])
    print("%-46s %10.1f %10.1f %8.2f %8s" % (label, ref, tov, tov / ref, target))


row("hand-over of a file to the open window [1]", "ping", "hand-over", "1.10")
if one_step["upload"]:
    row("--upload, no window, link on the clipboard [2]", "cli upload", "upload", "1.20")
else:
    print("tovrel --upload: skipped, %s" % ("no tests/Hosts/testhost.so (build the target testhost)"
                                            if not have_testhost else "this tovrel has no --upload"))
if one_step["capture"]:
    row("--capture, its portal request sent [3]", "reference", "capture", "1.20")
    row("--capture --upload, its portal request sent [3]", "reference", "capture upload", "1.20")
else:
    print("tovrel --capture: skipped, no --capture, dbus-daemon or /usr/bin/python3 with dbus")
print("[1] yardstick: the same request from a Qt Core program (tovrel_channel_ping); "
      "tovrel --version: %.1f" % med(one_step["tovrel version"]))
print("[2] yardstick: tovrel-cli upload of the same file to the test host, piped to xclip")
print("[3] yardstick: the reference window's first expose; the portal is a stand-in on a private bus")
