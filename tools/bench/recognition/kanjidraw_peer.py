#!/usr/bin/python3
"""The kanjidraw peer of the recognition benchmark.

Reads a stroke file (CHAR<TAB>x,y x,y ...;x,y ...; 1024 box, y down) and, for each line, hands
kanjidraw's matcher the start and end point of every stroke in its 255 box. Prints one line per
input line: CHAR<TAB>CANDIDATES<TAB>MILLISECONDS, candidates best first.
"""
import sys
import time

from kanjidraw import lib

CANDIDATES = 10


def stroke_ends(text):
    ends = []
    for stroke in text.split(";"):
        points = [p.split(",") for p in stroke.split()]
        if not points:
            continue
        (x1, y1), (x2, y2) = points[0], points[-1]
        ends.append([int(v) * 255 / 1024 for v in (x1, y1, x2, y2)])
    return ends


def main(path):
    # The first match loads kanjidraw's data; keep that out of the timings.
    next(iter(lib.matches([[0, 0, 200, 200]])), None)
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if "\t" not in line:
                continue
            character, strokes = line.split("\t", 1)
            ends = stroke_ends(strokes)
            start = time.perf_counter()
            found = []
            if ends:
                for _score, kanji in lib.matches(ends):
                    found.append(kanji)
                    if len(found) == CANDIDATES:
                        break
            elapsed = (time.perf_counter() - start) * 1000
            print(f"{character}\t{''.join(found)}\t{elapsed:.3f}", flush=False)


if __name__ == "__main__":
    main(sys.argv[1])
