#!/usr/bin/env python3
"""Serves picture addresses and their failures on 127.0.0.1 for the fetch tests.

Usage: picture_server.py PICTURE_FILE. Prints the port, then serves until its standard
input closes (the test ends it with itself)."""
import http.server
import sys
import threading
import time

picture = open(sys.argv[1], "rb").read()


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send(self, status, body, content_type="image/png", headers=()):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, where):
        self.send(302, b"", "text/plain", [("Location", where)])

    def do_GET(self):
        path = self.path
        if path == "/pictures/cat%20photo.png":
            self.send(200, picture)
        elif path == "/redirect":
            self.redirect("/pictures/cat%20photo.png")
        elif path == "/loop":
            self.redirect("/loop")
        elif path == "/to-file":
            self.redirect("file:///etc/passwd")
        elif path == "/to-ftp":
            self.redirect("ftp://127.0.0.1/x.png")
        elif path == "/big.png":
            # No length given: the limit must stop the reading itself.
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.end_headers()
            try:
                self.wfile.write(picture[:8])
                for _ in range(64):
                    self.wfile.write(b"\0" * 65536)
            except OSError:
                pass
        elif path == "/fake.png":
            self.send(200, b"<html><body>not a picture</body></html>")
        elif path == "/stall.png":
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(picture[:16])
            self.wfile.flush()
            time.sleep(30)
        elif path == "/credentials":
            self.send(200, self.headers.get("Authorization", "none").encode(), "text/plain")
        else:
            self.send(404, b"not here", "text/plain")


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
