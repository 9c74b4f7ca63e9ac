#!/usr/bin/env python3
"""A puzzle's web page in a real browser: headless Chromium, driven through
chromedriver's WebDriver interface, loads the page from a file, types the
solution with key events, verifies and reads "solved"; a wrong letter is
crossed out first; the letters are still there after a reload (local
storage); and no request leaves the page.

    web-page.py BIN_DIR WORK_DIR
"""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

BIN, WORK = sys.argv[1], sys.argv[2]
PUZZLE = 5
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def expand(text):
    for code, run in (("#", 21), ("%", 5), ("^", 4), ("&", 3), ("*", 2)):
        text = text.replace(code, "." * run)
    return text


def solution_of(record, cols):
    fields = expand(record).split(";")
    grid = fields[1]
    letters = {}
    for i, ch in enumerate(grid):
        if ch != ".":
            letters["%d-%d" % (i // cols + 1, i % cols + 1)] = ch
    return letters


class Driver:
    def __init__(self, port):
        self.base = "http://127.0.0.1:%d" % port
        self.session = None

    def call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        req = urllib.request.Request(self.base + path, data=data, method=method,
                                     headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(req, timeout=60) as answer:
            return json.loads(answer.read().decode() or "{}").get("value")

    def s(self, method, path, body=None):
        return self.call(method, "/session/%s%s" % (self.session, path), body)

    def run(self, script, *args):
        return self.s("POST", "/execute/sync", {"script": script, "args": list(args)})

    def element(self, css):
        found = self.s("POST", "/element", {"using": "css selector", "value": css})
        return list(found.values())[0]

    def click(self, css):
        self.s("POST", "/element/%s/click" % self.element(css), {})

    def keys(self, *values):
        actions = []
        for v in values:
            actions += [{"type": "keyDown", "value": v}, {"type": "keyUp", "value": v}]
        self.s("POST", "/actions", {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})
        self.s("DELETE", "/actions")

    def wait_for(self, script, deadline=30):
        end = time.time() + deadline
        while time.time() < end:
            value = self.run(script)
            if value:
                return value
            time.sleep(0.1)
        return self.run(script)


def main():
    work = tempfile.mkdtemp(dir=WORK if os.path.isdir(WORK) else None)
    page = os.path.join(work, "page.html")
    subprocess.run([os.path.join(BIN, "qvtool"), "html", os.path.join(BIN, "puzzles.txt"),
                    str(PUZZLE), "--solution-check", "--out", page], check=True)
    with open(os.path.join(BIN, "puzzles.txt"), encoding="latin-1") as f:
        for _ in range(PUZZLE):
            record = f.readline().rstrip("\r\n")
    size = int(record.split(";")[0])
    cols = {22: 17, 17: 17, 10: 11, 7: 11}[size]
    solution = solution_of(record, cols)

    port = free_port()
    driver_log = open(os.path.join(work, "chromedriver.log"), "w")
    chromedriver = subprocess.Popen(["chromedriver", "--port=%d" % port], stdout=driver_log,
                                    stderr=subprocess.STDOUT)
    driver = Driver(port)
    try:
        end = time.time() + 30
        while True:
            try:
                if driver.call("GET", "/status").get("ready"):
                    break
            except OSError:
                pass
            if time.time() > end:
                raise RuntimeError("chromedriver did not start")
            time.sleep(0.1)
        args = ["--headless=new", "--disable-gpu", "--window-size=1200,1000",
                "--user-data-dir=" + os.path.join(work, "profile")]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium's sandbox does not run as root
        caps = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {"binary": shutil.which("chromium") or "/usr/bin/chromium",
                                   "args": args},
            "goog:loggingPrefs": {"performance": "ALL", "browser": "ALL"}}}}
        answer = driver.call("POST", "/session", caps)
        driver.session = answer["sessionId"]
        url = "file://" + page
        driver.s("POST", "/url", {"url": url})
        check(driver.run("return document.title;").startswith("Puzzle %d of puzzles.txt" % PUZZLE),
              "the page is loaded from the file")
        open_cells = driver.run(
            "return Array.from(document.querySelectorAll('rect.cell:not(.given)'))"
            ".map(c => [+c.dataset.r, +c.dataset.c]).sort((a, b) => a[0] - b[0] || a[1] - b[1])"
            ".map(p => p[0] + '-' + p[1]);")
        check(len(open_cells) > 0 and all(p in solution for p in open_cells),
              "every open cell is a letter cell of the record (%d cells)" % len(open_cells))

        # Clicking a clue outlines its hexagon.
        driver.click("#ci3")
        check(driver.run("return document.getElementById('hex3').classList.contains('linked');"),
              "a clue click outlines its hexagon")

        # A wrong first letter, then the rest right: typing moves on by itself.
        first = open_cells[0]
        wrong = "Q" if solution[first] != "Q" else "X"
        driver.click("#c" + first)
        driver.keys(wrong)
        driver.keys(*[solution[p] for p in open_cells[1:]])
        driver.click("#verify")
        said = driver.wait_for("return document.getElementById('status').textContent;")
        check("not right" in said, "one wrong letter: verify says so (%r)" % said)
        hexagon = driver.run("return document.getElementById('c%s').dataset.h;" % first)
        check(driver.run("return document.getElementById('x%s').classList.contains('shown');" % hexagon),
              "its hexagon is crossed out")
        # A picture of the page with its cross, to look at.
        with open(os.path.join(WORK, "web-page-verify.png"), "wb") as shot:
            shot.write(base64.b64decode(driver.s("GET", "/screenshot")))
        crossed = driver.run("return document.querySelectorAll('.cross.shown').length;")
        check(crossed == 1, "only that hexagon is crossed out (%d)" % crossed)

        # The arrow keys: back to the first cell from the second, then the right letter.
        driver.click("#c" + open_cells[1])
        selected = driver.run("return document.querySelector('rect.selected').id;")
        driver.keys("\ue012")  # ArrowLeft
        moved = driver.run("return document.querySelector('rect.selected').id;")
        check(moved != selected, "an arrow key moves the selection (%s -> %s)" % (selected, moved))
        driver.click("#c" + first)
        driver.keys(solution[first])
        driver.click("#verify")
        said = driver.wait_for(
            "var s = document.getElementById('status').textContent; return s === 'solved' ? s : '';")
        check(said == "solved", "verify reads 'solved' (%r)" % said)

        # Kept in the browser's storage: a reload shows the same letters.
        driver.s("POST", "/refresh", {})
        kept = driver.wait_for("return document.getElementById('t%s').textContent;" % first)
        check(kept == solution[first], "the letters are kept over a reload (%r)" % kept)
        driver.click("#verify")
        said = driver.wait_for(
            "var s = document.getElementById('status').textContent; return s === 'solved' ? s : '';")
        check(said == "solved", "still solved after the reload")

        # Reveal shows the solution in every open cell.
        driver.click("#clear")
        driver.click("#reveal")
        shown = driver.run("return Array.from(document.querySelectorAll('rect.cell:not(.given)'))"
                           ".every(c => document.getElementById('t' + c.dataset.r + '-' + c.dataset.c)"
                           ".textContent.length === 1);")
        check(shown, "reveal fills every open cell")

        # No request leaves the page: what the page asked for is its own file
        # alone, and nothing at all went to the network. (The browser's own
        # start page asks for chrome:// resources before the page is loaded.)
        urls, foreign = set(), []
        for entry in driver.s("POST", "/se/log", {"type": "performance"}):
            message = json.loads(entry["message"])["message"]
            if message.get("method") != "Network.requestWillBeSent":
                continue
            params = message["params"]
            asked = params["request"]["url"]
            if params.get("documentURL") == url:
                urls.add(asked)
                if asked != url and not asked.startswith("data:"):
                    foreign.append(asked)
            elif not asked.startswith(("chrome://", "data:")):
                foreign.append(asked)
        check(url in urls and not foreign, "no request but the page itself (%s)" % (foreign or "none"))
        resources = driver.run("return performance.getEntriesByType('resource').length;")
        check(resources == 0, "the page loads no resources (%d)" % resources)
        driver.s("DELETE", "")
    finally:
        chromedriver.terminate()
        chromedriver.wait(timeout=30)
        shutil.rmtree(work, ignore_errors=True)
    passed = 11 - len(failures)
    print("%d passed, %d failed" % (passed, len(failures)))
    return 1 if failures else 0


sys.exit(main())
