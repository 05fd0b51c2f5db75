#!/usr/bin/python3
"""Makes everything in client/: the demo house's documents and plans, the energy pictures and the sounds;
and in tests/support/house/ the test server's house, which adds what needs a server.

The results are committed, so the build needs none of this. Edit house.py (devices, scenes, favourites) or
floors.py (rooms, furniture) and run it again.

Debian packages: python3-cairo python3-pil lame fonts-inter
"""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import charts
import documents
import plans
import sounds

STEPS = {"plans": plans, "documents": documents, "charts": charts, "sounds": sounds}

parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
parser.add_argument("--only", choices=STEPS, help="make just these files")
parser.add_argument("--preview", type=Path, metavar="FOLDER",
                    help="instead, draw every plan with its icons' places into FOLDER")
arguments = parser.parse_args()

if arguments.preview:
    arguments.preview.mkdir(parents=True, exist_ok=True)
    plans.write_previews(arguments.preview)
else:
    for name, step in STEPS.items():
        if arguments.only in (None, name):
            step.write_all(Path(__file__).resolve().parents[2] / "client")
