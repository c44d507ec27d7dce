#!/usr/bin/env python3
"""Writes audio/background.wav: an 8-second loop of soft chords (mono, 16-bit, 11025 Hz).

Run from anywhere: python3 content/audio/tools/background.py
"""

import math
import os
import struct
import wave

RATE = 11025
SECONDS = 8
# Four chords of two seconds each (frequencies in Hz), ending where the loop begins.
CHORDS = [(261.63, 329.63, 392.00), (220.00, 261.63, 329.63), (174.61, 220.00, 261.63), (196.00, 246.94, 293.66)]

OUT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "background.wav"))


def main():
    frames = bytearray()
    per_chord = RATE * SECONDS // len(CHORDS)
    fade = RATE // 10
    for chord in CHORDS:
        for i in range(per_chord):
            t = i / RATE
            env = min(1.0, i / fade, (per_chord - i) / fade)
            v = sum(math.sin(2 * math.pi * f * t) for f in chord) / len(chord)
            frames += struct.pack("<h", int(v * env * 0.3 * 32767))
    with wave.open(OUT, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


if __name__ == "__main__":
    main()
