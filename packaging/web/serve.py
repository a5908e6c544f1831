#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the browser build's folder on this machine only, as a school's web server would:
# the .wasm as application/wasm, and a file's precompressed copy (NAME.gz) to a browser
# that accepts gzip. Prints the address to open on one line.
#   usage: serve.py FOLDER [PORT]     (PORT 0 picks a free one)
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".html": "text/html; charset=utf-8"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        compressed = path + ".gz"
        accepts = self.headers.get("Accept-Encoding", "")
        if "gzip" in accepts and os.path.isfile(compressed):
            body = open(compressed, "rb")
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return body
        return super().send_head()

    def log_message(self, *args):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8035
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"Open http://127.0.0.1:{server.server_address[1]}/ in a web browser "
          "(Ctrl+C stops the server).", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


main()
