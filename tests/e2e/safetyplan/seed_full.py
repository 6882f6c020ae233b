#!/usr/bin/env python3
"""Fills a data folder with a written safety plan and a hope box of pictures, sounds and
messages, for screenshots of the two screens in use:
  seed_full.py DATA_DIR LANGUAGE   (LANGUAGE is English or Spanish)
"""
import json
import math
import os
import sqlite3
import struct
import sys
import wave
import zlib

data, language = sys.argv[1], sys.argv[2]
spanish = language == "Spanish"
os.makedirs(os.path.join(data, "hope"), exist_ok=True)


def png(path, width, height, top, bottom):
    """A soft vertical gradient between two colours, with a pale sun."""
    rows = []
    for y in range(height):
        t = y / (height - 1)
        base = [int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)]
        row = bytearray(b"\0")
        for x in range(width):
            d = math.hypot(x - width * 0.7, y - height * 0.3)
            glow = max(0.0, 1 - d / (height * 0.22))
            row += bytes(min(255, int(c + (255 - c) * glow)) for c in base)
        rows.append(bytes(row))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(b"".join(rows), 6)))
        out.write(chunk(b"IEND", b""))


def tone(path, seconds=2):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(22050)
        frames = b"".join(
            struct.pack("<h", int(2000 * math.sin(2 * math.pi * 330 * i / 22050)))
            for i in range(22050 * seconds))
        out.writeframes(frames)


pictures = [((255, 196, 140), (69, 97, 255)), ((230, 235, 255), (31, 168, 154)),
            ((255, 230, 200), (255, 140, 120)), ((200, 240, 230), (20, 122, 112))]
items = []
captions_es = ["Playa", "Jardín", "Atardecer", "El lago"]
captions_en = ["Beach", "Garden", "Sunset", "The lake"]
for i, (top, bottom) in enumerate(pictures):
    name = f"17735{i}0000-00000{i}.png"
    png(os.path.join(data, "hope", name), 240, 180, top, bottom)
    items.append({"kind": "picture", "file": name,
                  "caption": (captions_es if spanish else captions_en)[i], "date": 1773500000 + i})
tone(os.path.join(data, "hope", "1773510000-0000aa.wav"))
items.append({"kind": "sound", "file": "1773510000-0000aa.wav",
              "caption": "Canción del verano" if spanish else "Summer song", "date": 1773510000})
items.append({"kind": "message", "file": "",
              "caption": "Has salido adelante otras veces. También hoy." if spanish
              else "You have got through hard days before. You can get through this one.",
              "date": 1773520000})
tone(os.path.join(data, "hope", "1773530000-0000bb.wav"))
items.append({"kind": "voice", "file": "1773530000-0000bb.wav",
              "caption": "Mi voz, 14 marzo" if spanish else "My voice, 14 March", "date": 1773530000})

if spanish:
    steps = [["Dejo de contestar a mis amigos.", "No duermo bien varias noches seguidas."],
             [("Respirar despacio un minuto", "Breath"), "Una ducha caliente"],
             ["Un paseo por el parque con música."],
             [], ["Mi médica de familia, 910 000 000"],
             ["Pedir a mi hermana que me guarde algunas cosas."],
             ["Mi perro Lolo.", "El viaje a la costa en verano."]]
else:
    steps = [["I stop answering my friends.", "I sleep badly for a few nights."],
             [("Slow breathing for a minute", "Breath"), "A warm shower"],
             ["A walk in the park with music."],
             [], ["My doctor, 020 7946 0000"],
             ["Ask my sister to look after some things for me."],
             ["My dog, Biscuit.", "The trip to the coast this summer."]]
plan = {}
for number, entries in enumerate(steps, start=1):
    plan[f"step_{number}"] = [
        {"text": e[0], "link": e[1]} if isinstance(e, tuple) else {"text": e} for e in entries]
plan["step_5"][0]["link"] = "910 000 000" if spanish else "020 7946 0000"

db = sqlite3.connect(os.path.join(data, "prefs.sqlite3"))
db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)")
for key, value in (("safety_plan", plan), ("hope_box", items)):
    db.execute("INSERT OR REPLACE INTO prefs VALUES (?, 'string', ?)",
               (key, json.dumps(value, ensure_ascii=False, separators=(",", ":"))))
db.commit()
