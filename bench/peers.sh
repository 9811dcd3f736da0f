#!/bin/sh
# Times the picture preparation beside other image tools on this machine, each as one whole
# command, in alternation, and prints medians, ratios and peak memory.
#   bench/peers.sh [BUILD_DIR]     (default: build; needs its bench/tovrel_peer_driver)
# RUNS (default 5) sets the rounds; FILTERS (default "0 1 2 3 4 5 6") the resize filters.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
driver=$build/bench/tovrel_peer_driver
if [ ! -x "$driver" ]; then
  echo "No $driver: build it first (cmake --build $build --target tovrel_peer_driver)" >&2
  exit 1
fi

# Debian's tools; /usr/bin/python3 because python3-pil is installed for it.
need=""
command -v vips >/dev/null || need="$need libvips-tools"
command -v gm >/dev/null || need="$need graphicsmagick"
[ -x /usr/bin/convert-im6.q16 ] || need="$need imagemagick"
/usr/bin/python3 -c 'import PIL' 2>/dev/null || need="$need python3-pil"
command -v cjpeg >/dev/null || need="$need libjpeg-turbo-progs"
command -v cwebp >/dev/null || need="$need webp"
command -v avifenc >/dev/null || need="$need libavif-bin"
command -v heif-enc >/dev/null || need="$need libheif-examples"
command -v cjxl >/dev/null || need="$need libjxl-tools"
[ -x /usr/bin/time ] || need="$need time"
if [ -n "$need" ]; then
  echo "Installing:$need" >&2
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y --no-install-recommends $need >&2
fi

work=${TMPDIR:-/tmp}/tovrel-peers
mkdir -p "$work"
exec /usr/bin/python3 - "$driver" "$work" "$build/bin/tovrel-cli" <<'PY'
import os, statistics, subprocess, sys, time
from PIL import Image, ImageDraw, ImageFilter
import random

driver, work, cli = sys.argv[1], sys.argv[2], sys.argv[3]
if not os.access(cli, os.X_OK):
    cli = None  # the driver stands in for the command line
runs = int(os.environ.get("RUNS", "5"))
filters = [int(f) for f in os.environ.get("FILTERS", "0 1 2 3 4 5 6").split()]
P = lambda name: os.path.join(work, name)

# Inputs: a 4000x3000 photo-like picture (smooth shapes, gradients, fine noise), a 300x100
# watermark with graded alpha, and the same picture uncompressed.
if not os.path.exists(P("source.jpg")):
    rnd = random.Random(5)
    img = Image.linear_gradient("L").resize((4000, 3000))
    img = Image.merge("RGB", (img, img.rotate(90).resize((4000, 3000)), img.transpose(Image.FLIP_LEFT_RIGHT)))
    d = ImageDraw.Draw(img)
    for _ in range(300):
        x, y, r = rnd.randrange(4000), rnd.randrange(3000), rnd.randrange(20, 400)
        d.ellipse((x - r, y - r, x + r, y + r), fill=tuple(rnd.randrange(256) for _ in range(3)))
    img = img.filter(ImageFilter.GaussianBlur(6))
    noise = Image.effect_noise((4000, 3000), 24).convert("RGB")
    img = Image.blend(img, noise, 0.12)
    img.save(P("source.jpg"), quality=92)
    img.save(P("source.ppm"))
    img.save(P("source.bmp"))
    wm = Image.new("RGBA", (300, 100), (255, 255, 255, 0))
    d = ImageDraw.Draw(wm)
    for x in range(300):
        d.line((x, 0, x, 99), fill=(255, 255, 255 - x // 2, 60 + x // 2))
    d.rectangle((20, 30, 280, 70), fill=(20, 40, 200, 230))
    wm.save(P("watermark.png"))
    # The resized picture the JPEG floor encodes.
    subprocess.run([driver, "resize", P("source.bmp"), "5", P("floor.bmp")], check=True)
    Image.open(P("floor.bmp")).save(P("floor.ppm"))

IM = "/usr/bin/convert-im6.q16"
src, wm = P("source.jpg"), P("watermark.png")
pil_job = """
import sys
from PIL import Image
a = Image.open(sys.argv[1]); a.draft = None
a = a.resize((1024, 1024 * a.height // a.width), Image.LANCZOS)
w = Image.open(sys.argv[2])
a.paste(w, (a.width - w.width - 5, a.height - w.height - 5), w)
a.save(sys.argv[3], quality=90)
"""
pil_resize = """
import sys
from PIL import Image
a = Image.open(sys.argv[1])
a.resize((1024, 1024 * a.height // a.width), getattr(Image, sys.argv[2])).save(sys.argv[3])
"""
vips_job = ("vips resize {s} {o}.v 0.256 --kernel lanczos3 && "
            "vips composite2 {o}.v {w} {o}.jpg[Q=90] over --x 719 --y 663 && rm -f {o}.v")

open(P("settings.ini"), "w").close()  # the command line's defaults, not the user's settings
cli_run = [cli, "--settings", P("settings.ini"), "process"] if cli else None
jobs = {
    "tovrel": cli_run + ["--width", "1024", "--filter", "Lanczos", "--watermark", wm, "--corner", "3",
                         "--offset", "-5,-5", "--no-border", "--quality", "90", "--format", "jpeg", src,
                         "-o", P("out-tovrel.jpg")] if cli else [driver, "job", src, wm, P("out-tovrel.jpg")],
    "tovrel driver": [driver, "job", src, wm, P("out-tovreld.jpg")],
    "driver 1 thread": ["env", "TOVREL_THREADS=1", driver, "job", src, wm, P("out-tovrel1.jpg")],
    "driver AVX2": ["env", "TOVREL_SCALAR=avx2", driver, "job", src, wm, P("out-tovrel2.jpg")],
    "driver scalar": ["env", "TOVREL_SCALAR=1", driver, "job", src, wm, P("out-tovrels.jpg")],
    "libvips": ["sh", "-c", vips_job.format(s=src, w=wm, o=P("out-vips"))],
    "libvips 1 thread": ["sh", "-c", "VIPS_CONCURRENCY=1 " + vips_job.format(s=src, w=wm, o=P("out-vips1"))],
    "GraphicsMagick": ["gm", "convert", src, "-filter", "Lanczos", "-resize", "1024x", "-draw",
                       f"image Over 719,663 300,100 '{wm}'", "-quality", "90", P("out-gm.jpg")],
    "Pillow": ["/usr/bin/python3", "-c", pil_job, src, wm, P("out-pil.jpg")],
    "ImageMagick": [IM, src, "-filter", "Lanczos", "-resize", "1024x", wm, "-gravity", "SouthEast",
                    "-geometry", "+5+5", "-composite", "-quality", "90", P("out-im.jpg")],
    "libjpeg-turbo floor": ["sh", "-c", "djpeg {s} >/dev/null && cjpeg -quality 90 {f} >{o}".format(
        s=src, f=P("floor.ppm"), o=P("out-floor.jpg"))],
}

# Ours, then the nearest kernel each other tool has.
names = ["Box", "Triangle", "Hermite", "Bell", "B-Spline", "Lanczos3", "Mitchell"]
cli_f = ["Box", "Triangle", "Hermite", "Bell", "Spline", "Lanczos", "Mitchell"]
vips_k = ["nearest", "linear", "cubic", "cubic", "cubic", "lanczos3", "mitchell"]
magick_f = ["Box", "Triangle", "Hermite", "Quadratic", "Cubic", "Lanczos", "Mitchell"]
pil_f = ["BOX", "BILINEAR", "BICUBIC", "BICUBIC", "BICUBIC", "LANCZOS", "BICUBIC"]
resizes = {}
ppm = P("source.ppm")
for f in filters:
    resizes[f] = {
        "tovrel": cli_run + ["--width", "1024", "--filter", cli_f[f], "--no-watermark", "--no-border",
                             "--format", "bmp", P("source.bmp"), "-o", P("r-tovrel.bmp")]
                  if cli else [driver, "resize", P("source.bmp"), str(f), P("r-tovrel.bmp")],
        "libvips": ["vips", "resize", ppm, P("r-vips.ppm"), "0.256", "--kernel", vips_k[f]],
        "GraphicsMagick": ["gm", "convert", ppm, "-filter", magick_f[f], "-resize", "1024x", P("r-gm.ppm")],
        "ImageMagick": [IM, ppm, "-filter", magick_f[f], "-resize", "1024x", P("r-im.ppm")],
        "Pillow": ["/usr/bin/python3", "-c", pil_resize, ppm, pil_f[f], P("r-pil.ppm")],
    }

# The peak of each command is measured by /usr/bin/time, which starts it from its own small
# process: the maximum resident set of a child started straight from here would include this
# script's own (a process keeps the peak of the one it replaced when it executes a program),
# so every tool would show the same figure.
peak_file = os.path.join(work, "peak.txt")

def run(cmd):
    t = time.perf_counter()
    status = subprocess.call(["/usr/bin/time", "-f", "%M", "-o", peak_file] + cmd, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)  # djxl reports its speed there
    dt = time.perf_counter() - t
    if status != 0:
        sys.exit("failed (status %d): %s" % (status, " ".join(cmd)))
    with open(peak_file) as f:
        return dt, int(f.read().split()[-1]) / 1024.0

def measure(group):
    times = {k: [] for k in group}
    mem = {k: 0.0 for k in group}
    for k in group:  # warm the page cache
        run(group[k])
    for _ in range(runs):
        for k in group:
            dt, m = run(group[k])
            times[k].append(dt)
            mem[k] = max(mem[k], m)
    return {k: statistics.median(v) for k, v in times.items()}, mem

print("tovrel is", "tovrel-cli process" if cli else "the bench driver")
print(f"Job: decode 4000x3000 JPEG, Lanczos to width 1024, 300x100 alpha watermark, JPEG 90 "
      f"(median of {runs}, {os.cpu_count()} cores)")
med, mem = measure(jobs)
ours = med["tovrel"]
print(f"{'tool':22} {'median s':>9} {'tovrel/tool':>12} {'peak MiB':>9}")
for k in jobs:
    print(f"{k:22} {med[k]:9.3f} {ours / med[k]:12.2f} {mem[k]:9.1f}")
same = all(open(P(f), "rb").read() == open(P("out-tovrel.jpg"), "rb").read()
           for f in ("out-tovreld.jpg", "out-tovrel1.jpg", "out-tovrel2.jpg", "out-tovrels.jpg"))
print("tovrel outputs of every path identical:", "yes" if same else "NO")
print(f"targets: tovrel/libvips {ours / med['libvips']:.2f} (<= 0.60), "
      f"tovrel/floor {ours / med['libjpeg-turbo floor']:.2f} (<= 1.25), "
      f"peak {mem['tovrel']:.1f} MiB (below libvips's {mem['libvips']:.1f})")
print()
print(f"Resize alone: 4000x3000 to width 1024 from BMP (tovrel) / PPM (others), median of {runs}")
print(f"{'filter':10} {'tovrel':>7} {'libvips':>8} {'GM':>7} {'IM':>7} {'Pillow':>7} {'best peer':>15} {'ratio':>6}")
for f in filters:
    med, _ = measure(resizes[f])
    peers = {k: v for k, v in med.items() if k != "tovrel"}
    best = min(peers, key=peers.get)
    print(f"{names[f]:10} {med['tovrel']:7.3f} {med['libvips']:8.3f} {med['GraphicsMagick']:7.3f} "
          f"{med['ImageMagick']:7.3f} {med['Pillow']:7.3f} {best:>15} {med['tovrel'] / peers[best]:6.2f}")

# Today's formats: each reader against its format's own decoder on the 4000x3000 picture
# (both write the pixels uncompressed), the WebP and AVIF writers against cwebp and avifenc
# on the resized picture at the same settings, and the resize job with WebP output against
# the reference tools' decode and encode.
if cli:
    if not os.path.exists(P("floor.png")):
        Image.open(P("floor.bmp")).save(P("floor.png"))
        Image.open(src).save(P("source.png"))
        subprocess.run(["cwebp", "-quiet", "-q", "80", P("source.png"), "-o", P("source.webp")], check=True)
        subprocess.run(["avifenc", "-j", "all", "-s", "8", "-y", "420", "--min", "25", "--max", "25",
                        P("source.png"), P("source.avif")], check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["heif-enc", "-q", "60", P("source.png"), "-o", P("source.heic")], check=True,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["cjxl", "-d", "1", P("source.png"), P("source.jxl")], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Every output is written to memory (tmpfs) where there is one: the program makes every file
    # it writes durable (fsync), the reference tools do not, and the sync would weigh more than
    # a 1024x768 encode, or than the decoders with 36 MB to write.
    mem_dir = "/dev/shm" if os.access("/dev/shm", os.W_OK) else work
    D = lambda name: os.path.join(mem_dir, "tovrel-peers-" + name)
    plain = cli_run + ["--no-modify", "--format", "bmp"]
    as_png = cli_run + ["--no-modify", "--format", "png"]
    decodes = {
        "WebP": (plain + [P("source.webp"), "-o", D("d-t.bmp")], ["dwebp", "-quiet", "-ppm", P("source.webp"), "-o", D("d-r.ppm")]),
        "AVIF": (plain + [P("source.avif"), "-o", D("d-t.bmp")], ["avifdec", "-j", "all", P("source.avif"), D("d-r.y4m")]),
        "HEIC": (plain + [P("source.heic"), "-o", D("d-t.bmp")], ["heif-convert", P("source.heic"), D("d-r.y4m")]),
        "JPEG XL": (plain + [P("source.jxl"), "-o", D("d-t.bmp")], ["djxl", P("source.jxl"), D("d-r.ppm")]),
        # avifdec and heif-convert write Y4M without converting the colours to RGB, so the rows
        # above compare more work with less; to PNG (libpng's default settings on both sides)
        # they do the same work.
        "AVIF to PNG": (as_png + [P("source.avif"), "-o", D("p-t.png")], ["avifdec", "-j", "all", P("source.avif"), D("p-r.png")]),
        "HEIC to PNG": (as_png + [P("source.heic"), "-o", D("p-t.png")], ["heif-convert", "--quiet", P("source.heic"), D("p-r.png")]),
    }
    encodes = {
        "WebP q80": (cli_run + ["--no-modify", "--format", "webp", "--quality", "80", P("floor.png"), "-o", D("e-t.webp")],
                     ["cwebp", "-quiet", "-q", "80", "-m", "4", P("floor.png"), "-o", D("e-r.webp")]),
        "AVIF q60": (cli_run + ["--no-modify", "--format", "avif", "--quality", "60", P("floor.png"), "-o", D("e-t.avif")],
                     ["avifenc", "-j", "all", "-s", "8", "-y", "420", "--min", "25", "--max", "25", P("floor.png"), D("e-r.avif")]),
    }
    job = (cli_run + ["--width", "1024", "--filter", "Lanczos", "--no-watermark", "--no-border", "--format", "webp",
                      "--quality", "80", src, "-o", D("j-t.webp")],
           ["sh", "-c", "djpeg {s} >/dev/null && cwebp -quiet -q 80 -m 4 {f} -o {o}".format(
               s=src, f=P("floor.ppm"), o=D("j-r.webp"))])
    print()
    print(f"Today's formats, median of {runs}: tovrel-cli process against the format's own tool")
    print(f"{'work':34} {'tovrel s':>9} {'tool s':>8} {'ratio':>6} {'target':>7}")
    def row(label, pair, target):
        med, _ = measure({"tovrel": pair[0], "tool": pair[1]})
        ratio = med["tovrel"] / med["tool"]
        aim = f"{target:7.2f}" if target else f"{'-':>7}"
        print(f"{label:34} {med['tovrel']:9.3f} {med['tool']:8.3f} {ratio:6.2f} {aim}")
    # AVIF and HEIC to Y4M are shown for what they are, without a target: the tools leave the
    # colours as YUV there, so only the rows to PNG compare the same work.
    for name, pair in decodes.items():
        row("decode 4000x3000 " + name, pair, None if name in ("AVIF", "HEIC") else 1.1)
    for name, pair in encodes.items():
        row("encode 1024x768 " + name, pair, 1.1)
    row("resize job to WebP q80", job, 1.25)
    sizes = {k: os.path.getsize(D(f)) for k, f in (("t-webp", "e-t.webp"), ("r-webp", "e-r.webp"),
                                                    ("t-avif", "e-t.avif"), ("r-avif", "e-r.avif"))}
    print(f"sizes: WebP {sizes['t-webp']} / cwebp {sizes['r-webp']} bytes, "
          f"AVIF {sizes['t-avif']} / avifenc {sizes['r-avif']} bytes")
PY
