"""The plain board that every player owns: nothing to export, only its pictures for the menus."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402
import preview  # noqa: E402

c.reset()
preview.render("Classic", [], [], [], facing=())
