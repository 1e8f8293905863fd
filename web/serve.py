#!/usr/bin/env python3
"""Serves Bling Road's site (build-web/site) on 127.0.0.1 only, with the types a
browser needs (application/wasm for the game's code, so that it compiles while
it streams in). Every answer says no-cache: the browser asks again at each start
and gets a new build when there is one (the service worker keeps the offline copy).

  web/serve.py --root build-web/site --port 8123
"""
import argparse
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
        ".json": "application/json",
        ".png": "image/png",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        sys.stderr.write("serve: %s\n" % (fmt % args))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", required=True, help="the site's folder")
    parser.add_argument("--port", type=int, default=8123, help="port on 127.0.0.1 (default 8123)")
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    args = parser.parse_args()

    class Site(Handler):
        def __init__(self, *a, **k):
            super().__init__(*a, directory=args.root, **k)

        def log_message(self, fmt, *a):
            if not args.quiet:
                super().log_message(fmt, *a)

    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Site)
    except OSError as e:
        sys.exit("serve: cannot listen on 127.0.0.1:%d: %s" % (args.port, e.strerror))
    print("serve: http://127.0.0.1:%d/ serves %s" % (args.port, args.root), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
