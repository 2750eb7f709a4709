#!/usr/bin/python3
"""Lays pages out in a real browser and reports every absolutely placed box.

Usage: browserprobe.py chromium|firefox OUT.json FILE.html...

One browser is started for all the pages: headless Chromium driven over its
DevTools pipe, or headless Firefox ESR driven over Marionette on 127.0.0.1.
For each page, in the order given, OUT.json gets the list of the elements whose
computed position is absolute, in document order, with their box in page
pixels, their computed font size in pixels, and scrollHeight/clientHeight.
Exit status 0 when every page was probed, 1 otherwise (the reason on stderr).
"""

import fcntl
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

VIEWPORT = (1280, 1024)
PAGE_SECONDS = 30  # at most, for one page to load and answer

PROBE = """
var out = [];
document.querySelectorAll('*').forEach(function (e) {
  var s = getComputedStyle(e);
  if (s.position != 'absolute') return;
  var r = e.getBoundingClientRect();
  out.push({tag: e.tagName, x: r.left + window.scrollX, y: r.top + window.scrollY,
            w: r.width, h: r.height, fontPx: parseFloat(s.fontSize),
            scrollHeight: e.scrollHeight, clientHeight: e.clientHeight});
});
return JSON.stringify(out);
"""

QUIET = ["--no-first-run", "--disable-background-networking", "--disable-component-update",
         "--disable-sync", "--disable-gpu", "--no-sandbox", "--headless"]


def file_url(path):
    return "file://" + os.path.abspath(path)


class Chromium:
    """Chromium over --remote-debugging-pipe: JSON messages ended by NUL, sent
    on the child's descriptor 3 and read from its descriptor 4."""

    def __init__(self, profile):
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        # Copies above the low numbers, so that placing them on 3 and 4 in the
        # child never overwrites one with the other.
        ends = [fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 10), fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 10)]

        def in_child():
            os.setsid()
            os.dup2(ends[0], 3)
            os.dup2(ends[1], 4)

        exe = shutil.which("chromium") or shutil.which("chromium-browser")
        self.proc = subprocess.Popen(
            [exe, *QUIET, "--remote-debugging-pipe", "--user-data-dir=" + profile,
             "--window-size=%d,%d" % VIEWPORT, "about:blank"],
            pass_fds=(3, 4), preexec_fn=in_child, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for fd in [to_browser_r, from_browser_w, *ends]:
            os.close(fd)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable", session=True)
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": VIEWPORT[0], "height": VIEWPORT[1], "deviceScaleFactor": 1, "mobile": False},
                  session=True)

    def read_message(self, deadline):
        while b"\0" not in self.buffer:
            if time.monotonic() > deadline:
                raise TimeoutError("chromium did not answer")
            chunk = os.read(self.from_browser, 65536)
            if not chunk:
                raise RuntimeError("chromium closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=False):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + PAGE_SECONDS
        while True:
            reply = self.read_message(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def wait_for_event(self, method):
        deadline = time.monotonic() + PAGE_SECONDS
        while True:
            for i, event in enumerate(self.events):
                if event.get("method") == method:
                    del self.events[: i + 1]
                    return
            self.events.append(self.read_message(deadline))

    def probe(self, path):
        self.events.clear()
        self.call("Page.navigate", {"url": file_url(path)}, session=True)
        self.wait_for_event("Page.loadEventFired")
        result = self.call("Runtime.evaluate",
                           {"expression": "(function(){%s})()" % PROBE, "returnByValue": True},
                           session=True)
        return json.loads(result["result"]["value"])

    def close(self):
        try:
            self.call("Browser.close")
        except Exception:
            pass


class Firefox:
    """Firefox ESR over Marionette: length-prefixed JSON on a TCP port of
    127.0.0.1 chosen for this run."""

    def __init__(self, profile):
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
        prefs = {
            "marionette.port": port,
            "browser.shell.checkDefaultBrowser": False,
            "browser.startup.homepage_override.mstone": "ignore",
            "datareporting.policy.dataSubmissionEnabled": False,
            "toolkit.telemetry.reportingpolicy.firstRun": False,
            "app.update.disabledForTesting": True,
            "browser.safebrowsing.update.enabled": False,
            "network.dns.disableIPv6": True,
            # Classic scroll bars, which take room from the text as the canvas's do.
            "widget.gtk.overlay-scrollbars.enabled": False,
            "layout.testing.overlay-scrollbars.always-visible": False,
        }
        with open(os.path.join(profile, "user.js"), "w") as f:
            for key, value in prefs.items():
                f.write("user_pref(%s, %s);\n" % (json.dumps(key), json.dumps(value)))
        exe = shutil.which("firefox-esr") or shutil.which("firefox")
        env = dict(os.environ, MOZ_HEADLESS="1", MOZ_HEADLESS_WIDTH=str(VIEWPORT[0]),
                   MOZ_HEADLESS_HEIGHT=str(VIEWPORT[1]))
        self.proc = subprocess.Popen(
            [exe, "--headless", "--marionette", "--no-remote", "--profile", profile, "about:blank"],
            env=env, preexec_fn=os.setsid, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 60
        while True:
            try:
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=PAGE_SECONDS)
                break
            except OSError:
                if time.monotonic() > deadline or self.proc.poll() is not None:
                    raise RuntimeError("firefox did not open its Marionette port")
                time.sleep(0.2)
        self.buffer = b""
        self.next_id = 0
        self.read_message()  # the server's greeting
        self.call("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"pageLoadStrategy": "normal"}}})
        self.call("WebDriver:SetWindowRect", {"width": VIEWPORT[0], "height": VIEWPORT[1]})

    def read_message(self):
        while b":" not in self.buffer:
            self.receive()
        length, rest = self.buffer.split(b":", 1)
        while len(rest) < int(length):
            self.receive()
            length, rest = self.buffer.split(b":", 1)
        self.buffer = rest[int(length):]
        return json.loads(rest[: int(length)])

    def receive(self):
        chunk = self.sock.recv(65536)
        if not chunk:
            raise RuntimeError("firefox closed its Marionette connection")
        self.buffer += chunk

    def call(self, command, params=None):
        self.next_id += 1
        body = json.dumps([0, self.next_id, command, params or {}]).encode()
        self.sock.sendall(str(len(body)).encode() + b":" + body)
        while True:
            reply = self.read_message()
            if reply[0] == 1 and reply[1] == self.next_id:
                if reply[2]:
                    raise RuntimeError("%s: %s" % (command, reply[2]))
                return reply[3]

    def probe(self, path):
        self.call("WebDriver:Navigate", {"url": file_url(path)})
        return json.loads(self.call("WebDriver:ExecuteScript", {"script": PROBE, "args": []})["value"])

    def close(self):
        try:
            self.call("Marionette:Quit", {"flags": ["eForceQuit"]})
        except Exception:
            pass


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in ("chromium", "firefox"):
        sys.stderr.write(__doc__)
        return 2
    kind, out_path, pages = sys.argv[1], sys.argv[2], sys.argv[3:]
    profile = tempfile.mkdtemp(prefix="velorin-probe-")
    browser = None
    try:
        browser = (Chromium if kind == "chromium" else Firefox)(profile)
        results = [browser.probe(page) for page in pages]
        with open(out_path, "w") as f:
            json.dump(results, f)
        return 0
    except Exception as e:  # noqa: BLE001 - any failure ends the probe with its reason
        sys.stderr.write("browserprobe %s: %s\n" % (kind, e))
        return 1
    finally:
        if browser is not None:
            browser.close()
            try:
                browser.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
            # The browser's helpers run in its process group: end them all.
            try:
                os.killpg(browser.proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
