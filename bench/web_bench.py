# SPDX-License-Identifier: MIT
"""The web page's start-up against its floor, in headless Chromium: the time
from navigation to the first complete frame (board drawn, solution list
filled, texts laid out), for the page and for bench/web-floor.html, the
same first frame written plainly with no WebAssembly; rounds in turn, each
page opened anew from file:// in the same browser. Then the size of each of
the page's files, plain and gzipped. No figure here fails anything.

    /usr/bin/python3 bench/web_bench.py build-web"""

import gzip
import pathlib
import shutil
import statistics
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

ROUNDS = 40
WARM_UP = 3
PAGE_FILES = ("index.html", "form.css", "form.js", "hexlace.js", "fonts/LiberationSans-Regular.woff2",
              "fonts/LiberationSans-Bold.woff2")

# Installed before the page's own scripts: on every animation frame, until
# the frame that shows the solution list filled, a board drawn and the
# fonts laid out, whose time it keeps.
WATCH = """
(() => {
  const check = (now) => {
    const memo = document.getElementById('SolutionMemo'), canvas = document.getElementById('Image1Canvas');
    const drawn = canvas && canvas.getContext('2d').getImageData(200, 0, 1, 1).data[3] > 0;
    if (memo && memo.value.split('\\n').length === 2 && drawn && document.fonts.status === 'loaded') {
      window.benchFirstFrame = now;
      return;
    }
    requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
})();
"""


def main(folder):
    folder = pathlib.Path(folder).resolve()
    shutil.copy(pathlib.Path(__file__).with_name("web-floor.html"), folder / "floor.html")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1000,800"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
    times = {"page": [], "floor": []}
    try:
        for round_ in range(WARM_UP + ROUNDS):
            for name, page in (("page", "index.html"), ("floor", "floor.html")):
                driver.get("about:blank")
                driver.get((folder / page).as_uri())
                frame = WebDriverWait(driver, 60, poll_frequency=0.01).until(
                    lambda d: d.execute_script("return window.benchFirstFrame"))
                if round_ >= WARM_UP:
                    times[name].append(frame)
    finally:
        driver.quit()
        (folder / "floor.html").unlink()
    ratios = sorted(p / f for p, f in zip(times["page"], times["floor"]))
    quarter = len(ratios) // 4
    print("| measure | value |\n|---|---|")
    for name in ("page", "floor"):
        ordered = sorted(times[name])
        print(f"| navigation to first complete frame, {name} (median of {ROUNDS}, middle half) | "
              f"{statistics.median(ordered):.1f} ms ({ordered[quarter]:.1f} to {ordered[-quarter - 1]:.1f}) |")
    print(f"| time ratio page / floor (median of rounds, middle half) | {statistics.median(ratios):.3f} "
          f"({ratios[quarter]:.3f} to {ratios[-quarter - 1]:.3f}) |")
    print("\n| file | bytes | gzipped |\n|---|---|---|")
    total = zipped_total = 0
    for name in PAGE_FILES:
        data = (folder / name).read_bytes()
        zipped = len(gzip.compress(data, 9))
        total, zipped_total = total + len(data), zipped_total + zipped
        print(f"| {name} | {len(data)} | {zipped} |")
    print(f"| all | {total} | {zipped_total} |")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build-web")
