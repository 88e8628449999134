#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1 (the browser build's --serve).

Each file goes out compressed when the browser takes it so and a compressed copy lies beside it
(FILE.br for brotli, FILE.gz for gzip), with the type a browser wants for it (application/wasm
for the program, application/manifest+json for the manifest). Only files inside the folder are
served: a path that leaves it, names a folder or a hidden file, is not found. Each answer is
logged on standard error with the bytes of its body, so a test can count a visit's download.

usage: web_serve.py DIR [--port PORT]   (port 0 takes a free one; the address is printed)
"""

import argparse
import email.utils
import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q above zero)."""
    codings = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q="):
            try:
                if float(q[2:]) <= 0:
                    continue
            except ValueError:
                continue
        codings.add(name.strip().lower())
    return codings


class PageHandler(http.server.BaseHTTPRequestHandler):
    root = ""
    protocol_version = "HTTP/1.1"

    def file_for(self):
        """The file inside the folder the request names, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        parts = [p for p in path.split("/") if p]
        if any(p.startswith(".") or "\\" in p or "\0" in p for p in parts):
            return None
        if not parts:
            parts = ["index.html"]
        file = os.path.realpath(os.path.join(self.root, *parts))
        if os.path.commonpath([file, self.root]) != self.root or not os.path.isfile(file):
            return None
        return file

    def answer(self, with_body):
        file = self.file_for()
        if file is None:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            self.log_sent(404, "", 0)
            return
        coding, sent_file = "", file
        allowed = accepted(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in allowed and os.path.isfile(file + suffix):
                coding, sent_file = name, file + suffix
                break
        status = os.stat(sent_file)
        tag = f'"{status.st_size:x}-{status.st_mtime_ns:x}{coding}"'
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            self.log_sent(304, coding, 0)
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(file)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(status.st_size))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        # The service worker keeps the page offline; the browser asks again each time.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(status.st_mtime, usegmt=True))
        self.end_headers()
        if with_body:
            with open(sent_file, "rb") as fh:
                while chunk := fh.read(1 << 16):
                    self.wfile.write(chunk)
        self.log_sent(200, coding, status.st_size if with_body else 0)

    def do_GET(self):
        self.answer(True)

    def do_HEAD(self):
        self.answer(False)

    def log_request(self, code="-", size="-"):
        pass  # each answer is logged once it is sent, with its bytes

    def log_sent(self, code, coding, body):
        path = self.path.replace("\n", " ")
        sys.stderr.write(f"serve: {self.command} {path} {code} {coding or 'identity'} {body}\n")
        sys.stderr.flush()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("--port", type=int, default=8080)
    args = ap.parse_args()
    PageHandler.root = os.path.realpath(args.folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), PageHandler)
    print(f"serving on http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
