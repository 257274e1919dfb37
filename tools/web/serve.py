#!/usr/bin/env python3
"""Serves the web build on this machine, with the headers a game page needs.

    tools/web/serve.py [--port 8080] [--dir build/web/page] [--no-isolation]

Cross-origin isolation (Cross-Origin-Opener-Policy: same-origin, Cross-Origin-Embedder-Policy:
require-corp) lets the page use threads, and the loader then picks the threaded build where the
folder has one; --no-isolation serves the page as a plain static host would. Only the loopback
address is listened on: this is for trying the game, not for serving it to a network.
"""
import argparse
import functools
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".html": "text/html; charset=utf-8"}


class GameHandler(http.server.SimpleHTTPRequestHandler):
    isolation = True

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

    def end_headers(self):
        if self.isolation:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        # A rebuilt game is seen on the next reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


def main():
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080, help="port on 127.0.0.1 (0 picks a free one)")
    parser.add_argument("--dir", default=os.path.join(repo, "build", "web", "page"), help="the page's folder")
    parser.add_argument("--no-isolation", action="store_true", help="leave out the cross-origin isolation headers")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        sys.exit(f"serve.py: no index.html in {args.dir}: build the web preset first")
    GameHandler.isolation = not args.no_isolation
    handler = functools.partial(GameHandler, directory=args.dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    server.quiet = args.quiet
    print(f"Meadow House: http://127.0.0.1:{server.server_address[1]}/ "
          f"({'cross-origin isolated' if GameHandler.isolation else 'no isolation headers'})", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
