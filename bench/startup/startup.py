"""The start-up benchmark's driver; bench/startup/startup.sh checks the build and runs it."""
import glob
import os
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

    shutil.copytree(bin_dir, folder, copy_function=link, symlinks=True)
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

    # One-step rows. The floor of the hand-over is the program started and ended without a
    # display (`tovrel --version`), the same libraries loaded.
    helps = subprocess.run([tovrel["empty"], "--help"], capture_output=True, text=True, env=env).stdout
    one_step = {k: [] for k in ("cli upload", "cli version", "hand-over", "tovrel version")}
    cli_upload = [os.path.join(cli, "tovrel-cli"), "upload", "--host", "Test host", picture]
    have_cli_upload = os.path.exists(testhost)
    window = subprocess.Popen([tovrel["empty"]], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 30
        while not any(os.path.exists(p) and not os.path.isdir(p) for p in glob.glob(runtime + "/*")):
            if time.monotonic() > deadline or window.poll() is not None:
                raise RuntimeError("the window's instance channel did not open")
            time.sleep(0.05)
        for r in range(runs):
            if have_cli_upload:
                one_step["cli upload"].append(whole_ms(cli_upload, env))
                one_step["cli version"].append(whole_ms([os.path.join(cli, "tovrel-cli"), "--help"], env))
            one_step["hand-over"].append(whole_ms([tovrel["empty"], picture], env))
            one_step["tovrel version"].append(whole_ms([tovrel["empty"], "--version"], env))
    finally:
        window.terminate()
        window.wait(timeout=30)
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
print("One step, whole command, ms (median of %d)" % runs)
if have_cli_upload:
    print("%-40s %8.1f  (tovrel-cli --help: %.1f)" % ("tovrel-cli upload, one 64x48 PNG, test host",
                                                     med(one_step["cli upload"]), med(one_step["cli version"])))
else:
    print("tovrel-cli upload: skipped, no tests/Hosts/testhost.so (build the target testhost)")
hand, floor = med(one_step["hand-over"]), med(one_step["tovrel version"])
print("%-40s %8.1f  floor (tovrel --version) %.1f, ratio %.2f" % ("hand-over of a file to the open window", hand,
                                                                   floor, hand / floor))
for option in ("--upload", "--capture"):
    if option not in helps:
        print("tovrel %s: skipped, this tovrel has no %s" % (option, option))
    else:
        print("tovrel %s: not timed yet (add its row here)" % option)
