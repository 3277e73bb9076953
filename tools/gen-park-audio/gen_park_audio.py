#!/usr/bin/env python3
"""Writes the Park's sound package: assets/StreamingAssets/field_audio_03_01_park/ with
manifest.json and three short mono 16-bit WAV files made from sine tones (a music
phrase, an ambient hum, a bell). Deterministic: running it again gives the same bytes.
"""
import json
import math
import pathlib
import struct
import wave

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "StreamingAssets" / "field_audio_03_01_park"
RATE = 22050

# name -> list of (frequency Hz, seconds, volume 0..1); frequency 0 is silence.
CLIPS = {
    "snd_03_01_bgm_Park": [(523.25, 0.2, 0.3), (659.25, 0.2, 0.3), (783.99, 0.2, 0.3), (659.25, 0.4, 0.3)],
    "snd_03_01_env_Park": [(110.0, 1.0, 0.15)],
    "snd_03_01_se_Park_Bell": [(1318.5, 0.3, 0.4)],
}


def samples(notes):
    out = []
    for freq, secs, vol in notes:
        n = int(RATE * secs)
        for i in range(n):
            # Short fades at both ends keep the notes from clicking.
            env = min(1.0, i / 200.0, (n - i) / 200.0)
            v = vol * env * math.sin(2.0 * math.pi * freq * i / RATE) if freq else 0.0
            out.append(int(round(v * 32767)))
    return out


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    assets = []
    for name, notes in CLIPS.items():
        path = OUT / f"{name}.wav"
        with wave.open(str(path), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            data = samples(notes)
            w.writeframes(struct.pack(f"<{len(data)}h", *data))
        assets.append({"name": name, "kind": "audio", "file": path.name})
    (OUT / "manifest.json").write_text(json.dumps({"assets": assets}, indent=1) + "\n")


if __name__ == "__main__":
    main()
