"""The sounds, synthesised and encoded by lame."""

import subprocess
import wave
from array import array
from math import exp, pi, sin
from tempfile import NamedTemporaryFile

RATE = 44100
# multiple of the pitch, loudness
BELL = ((1, 1), (2, 0.35), (3, 0.12), (4.2, 0.05))
PIANO = ((1, 1), (2, 0.4), (3, 0.18), (4, 0.08))


def struck(notes, seconds, overtones, decay):
    """`notes` are (start in seconds, MIDI note); the higher overtones die sooner."""
    samples = [0.0] * int(seconds * RATE)
    for start, note in notes:
        pitch = 440 * 2 ** ((note - 69) / 12)
        first = int(start * RATE)
        for i in range(min(len(samples) - first, int(7 / decay * RATE))):
            t = i / RATE
            samples[first + i] += min(1, t / 0.005) * sum(
                level * exp(-decay * multiple * t) * sin(2 * pi * pitch * multiple * t)
                for multiple, level in overtones)
    return samples


def siren(seconds):
    samples, phase = [], 0
    for i in range(seconds * RATE):
        phase += 2 * pi * (900 + 280 * sin(2 * pi * 1.5 * i / RATE)) / RATE
        samples.append(sin(phase) + 0.25 * sin(3 * phase))
    return samples


def melody():
    chords = [(48, 64, 67, 74), (45, 64, 69, 72), (41, 65, 69, 76), (43, 62, 67, 71)]
    notes = [(bar * 2.4 + beat * 0.3, chord[voice]) for bar, chord in enumerate(chords)
             for beat, voice in enumerate((0, 1, 2, 3, 2, 1, 3, 2))]
    notes += [(9.6, note) for note in (48, 64, 67, 72)]
    return struck(notes, 12, PIANO, 2)


def encode(samples, path):
    gain = 0.7 * 32767 / max(map(abs, samples))
    fade = RATE // 20
    pcm = array("h", (int(sample * gain * min(1, i * 10 / fade, (len(samples) - i) / fade))
                      for i, sample in enumerate(samples)))
    with NamedTemporaryFile(suffix=".wav") as raw:
        with wave.open(raw.name, "wb") as file:
            file.setparams((1, pcm.itemsize, RATE, len(pcm), "NONE", ""))
            file.writeframes(pcm.tobytes())
        subprocess.run(["lame", "--quiet", "-b", "64", raw.name, path], check=True)


def write_all(folder):
    encode(struck([(0, 81), (0.13, 88)], 1.2, BELL, 5), folder / "message.mp3")
    encode(struck([(0, 76), (0.6, 72)], 2.8, BELL, 2), folder / "campanello.mp3")
    encode(melody(), folder / "melodia.mp3")
    encode(siren(4), folder / "alarm.mp3")
