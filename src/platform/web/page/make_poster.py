#!/usr/bin/env python3
"""Makes the posters of the page: its main window as a fresh start shows it,
in each language the page speaks, for the page to show before its program
has started. The page makes them itself: the page without posters is
loaded in headless Chromium once per language, at a size where the windows
are one to one, and once its program has started, poster_export.js reads
the main window out of it.

Chromium is driven through its DevTools protocol on a pair of pipes
(--remote-debugging-pipe: JSON messages, each ended by a NUL byte), so that
no client library is needed at build time.

Writes {"languages": {language: {box, html}}, "pictures": [...]}, each
canvas of a window's copy naming its picture in the common list."""

import argparse
import json
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PIXELS = re.compile(r'data-pixels="(\d+)"')
# Wall time in which the page's program must have started.
START_TIMEOUT_S = 60
POLL_S = 0.05
# Wall time in which Chromium must answer any one call.
ANSWER_TIMEOUT_S = 30


class Failure(Exception):
    pass


class DevTools:
    """One Chromium, spoken to through the pipes it reads (fd 3) and
    writes (fd 4)."""

    def __init__(self, chromium, profile):
        to_browser, self._to_browser = os.pipe()
        self._from_browser, from_browser = os.pipe()
        # The pipes become the browser's fds 3 and 4, in the child after the
        # fork; through copies, as either may be 3 or 4 already.
        def pipes():
            reading, writing = os.dup(to_browser), os.dup(from_browser)
            os.dup2(reading, 3)
            os.dup2(writing, 4)
        self._process = subprocess.Popen(
            [chromium, "--headless", "--remote-debugging-pipe", "--no-sandbox", "--disable-gpu",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", f"--user-data-dir={profile}", "--window-size=1920,1080",
             "--force-device-scale-factor=1", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=pipes, close_fds=True, pass_fds=(3, 4))
        os.close(to_browser)
        os.close(from_browser)
        self._buffer = b""
        self._next_id = 0

    def close(self):
        os.close(self._to_browser)
        os.close(self._from_browser)
        self._process.kill()
        self._process.wait()

    def _message(self, deadline):
        while b"\0" not in self._buffer:
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([self._from_browser], [], [], remaining)[0]:
                raise Failure(f"Chromium did not answer in {ANSWER_TIMEOUT_S} s")
            chunk = os.read(self._from_browser, 65536)
            if not chunk:
                raise Failure("Chromium closed its pipe")
            self._buffer += chunk
        text, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(text)

    def call(self, method, params=None, session=None):
        self._next_id += 1
        request = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            request["sessionId"] = session
        try:
            os.write(self._to_browser, json.dumps(request).encode() + b"\0")
        except OSError as error:
            raise Failure(f"Chromium took no call: {error}") from error
        deadline = time.monotonic() + ANSWER_TIMEOUT_S
        while True:
            answer = self._message(deadline)
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise Failure(f"{method}: {answer['error'].get('message')}")
                return answer["result"]

    def evaluate(self, session, expression):
        """The value of `expression` in the page, or None while the page
        has no document to evaluate it in."""
        try:
            result = self.call("Runtime.evaluate",
                               {"expression": expression, "returnByValue": True}, session)
        except Failure:
            return None
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise Failure(details.get("exception", {}).get("description") or details.get("text"))
        return result["result"].get("value")


def exported(browser, page, language, export):
    """The main window as the page shows it in `language`."""
    url = Path(page).resolve().as_uri() + f"?lang={language}"
    target = browser.call("Target.createTarget", {"url": url})["targetId"]
    session = browser.call("Target.attachToTarget",
                           {"targetId": target, "flatten": True})["sessionId"]
    deadline = time.monotonic() + START_TIMEOUT_S
    state = None
    while state != "running":
        if time.monotonic() > deadline:
            raise Failure(f"the page did not start in {START_TIMEOUT_S} s (its state: {state})")
        time.sleep(POLL_S)
        state = browser.evaluate(session, "document.documentElement?.dataset.state")
    text = browser.evaluate(session, export)
    if text is None:
        raise Failure("the main window could not be read out of the page")
    window = json.loads(text)
    browser.call("Target.closeTarget", {"targetId": target})
    return window


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", required=True, help="the page without posters")
    parser.add_argument("--export", required=True, help="poster_export.js")
    parser.add_argument("--languages", required=True, help="the languages' JSON list")
    parser.add_argument("--chromium", required=True)
    parser.add_argument("-o", "--output", required=True)
    options = parser.parse_args()

    if not os.path.isfile(options.page):
        sys.exit(f"make_poster: no page at {options.page}")
    with open(options.languages, encoding="utf-8") as handle:
        languages = json.load(handle)
    with open(options.export, encoding="utf-8") as handle:
        export = handle.read()
    pictures = []
    index = {}  # a picture's JSON text -> its place in `pictures`
    made = {}
    profile = tempfile.mkdtemp(prefix="velmora-poster-")
    try:
        browser = DevTools(options.chromium, profile)
    except OSError as error:
        shutil.rmtree(profile, ignore_errors=True)
        sys.exit(f"make_poster: cannot start {options.chromium}: {error}")
    try:
        for language in languages:
            try:
                window = exported(browser, options.page, language, export)
            except Failure as error:
                sys.exit(f"make_poster: {options.page} in {language}: {error}")
            places = []
            for picture in window["pictures"]:
                key = json.dumps(picture, separators=(",", ":"))
                if key not in index:
                    index[key] = len(pictures)
                    pictures.append(picture)
                places.append(index[key])
            html = PIXELS.sub(lambda m: f'data-pixels="{places[int(m.group(1))]}"', window["html"])
            made[language] = {"box": window["box"], "html": html}
    finally:
        browser.close()
        shutil.rmtree(profile, ignore_errors=True)

    with open(options.output + ".tmp", "w", encoding="utf-8") as out:
        json.dump({"languages": made, "pictures": pictures}, out, ensure_ascii=False,
                  separators=(",", ":"))
    os.replace(options.output + ".tmp", options.output)


if __name__ == "__main__":
    main()
