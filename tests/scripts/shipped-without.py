#!/usr/bin/env python3
"""A copy of the shipped data with some archive entries taken out, for scripts that play the app
over missing material: shipped-without.py SHIPPED COPY ARCHIVE/ENTRY ... Everything else of the
copy links to the real shipped data."""
import os
import shutil
import sys
import zipfile


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: shipped-without.py SHIPPED COPY ARCHIVE/ENTRY ...")
    shipped, copy, removals = sys.argv[1], sys.argv[2], sys.argv[3:]
    dropped = {}
    for removal in removals:
        archive, _, entry = removal.partition("/")
        dropped.setdefault(archive, set()).add(entry)
    shutil.rmtree(copy, ignore_errors=True)
    os.makedirs(copy)
    for name in os.listdir(shipped):
        source = os.path.join(shipped, name)
        target = os.path.join(copy, name)
        if name not in dropped:
            os.symlink(source, target)
            continue
        with zipfile.ZipFile(source) as original, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as reduced:
            names = original.namelist()
            missing = dropped[name] - set(names)
            if missing:
                sys.exit(f"{name} has no entries {sorted(missing)}")
            for entry in names:
                if entry not in dropped[name]:
                    reduced.writestr(entry, original.read(entry))
    for archive in dropped:
        if not os.path.exists(os.path.join(copy, archive)):
            sys.exit(f"the shipped data has no archive {archive}")


if __name__ == "__main__":
    main()
