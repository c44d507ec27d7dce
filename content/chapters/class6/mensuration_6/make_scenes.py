#!/usr/bin/env python3
"""Grade 6 "Mensuration" shares its grid scene's generator with grade 7 "Perimeter and Area".

Run from anywhere: python3 content/chapters/class6/mensuration_6/make_scenes.py
"""

import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
runpy.run_path(os.path.join(HERE, "..", "..", "class7", "perimeter_and_area", "make_scenes.py"), run_name="__main__")
