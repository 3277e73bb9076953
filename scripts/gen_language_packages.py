#!/usr/bin/env python3
"""Builds the six language packages from the table files under assets/src/lang.

A table file has two sections:
  [messages]   one line per message in id order:  ID = text
  [hints]      one line per hint entry:            H stage question step subStep = hint || answer
"\\n" in a text is a line break; a text whose edge spaces matter is written in double quotes.
Lines starting with "#" are comments.
Every language must hold the same message ids in the same order and the same hint keys
as English. Output: assets/StreamingAssets/language_<code>/ with manifest.json,
LanguageCommonData.xml and HintStage01.xml .. HintStage10.xml.
"""
import json
import pathlib
import sys
from xml.sax.saxutils import escape

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "assets" / "src" / "lang"
OUT = ROOT / "assets" / "StreamingAssets"
LANGUAGES = ["ja", "en", "es", "ch_kan", "ch_han", "ko"]
MESSAGE_COUNT = 339
STAGES = range(1, 11)


def fail(msg):
    sys.exit(f"gen_language_packages: {msg}")


def unescape(text):
    text = text.strip()
    if len(text) >= 2 and text[0] == '"' and text[-1] == '"':
        text = text[1:-1]
    return text.replace("\\n", "\n")


def read_table(code):
    path = SRC / f"{code}.txt"
    messages, hints, section = [], {}, None
    for no, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.rstrip()
        if not line or line.startswith("#"):
            continue
        if line in ("[messages]", "[hints]"):
            section = line
            continue
        if " =" not in line:
            fail(f"{path.name}:{no}: no ' = ' in line")
        key, _, text = line.partition(" =")
        key, text = key.strip(), unescape(text)
        if section == "[messages]":
            messages.append((key, text))
        elif section == "[hints]":
            parts = key.split()
            if len(parts) != 5 or parts[0] != "H" or not all(p.isdigit() for p in parts[1:]):
                fail(f"{path.name}:{no}: bad hint key '{key}'")
            texts = [t.strip() for t in text.split("||")]
            if len(texts) != 2 or not all(texts):
                fail(f"{path.name}:{no}: a hint needs a hint and an answer")
            k = tuple(int(p) for p in parts[1:])
            if k in hints:
                fail(f"{path.name}:{no}: hint {k} given twice")
            hints[k] = texts
        else:
            fail(f"{path.name}:{no}: text outside a section")
    return messages, hints


def message_xml(messages):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<ArrayOfLanguageCommonData>"]
    for key, text in messages:
        out += ["  <LanguageCommonData>", f"    <m_Id>{escape(key)}</m_Id>",
                f"    <m_Text>{escape(text)}</m_Text>", "  </LanguageCommonData>"]
    out.append("</ArrayOfLanguageCommonData>")
    return "\n".join(out) + "\n"


def hint_xml(entries):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<ArrayOfHintData>"]
    for (q, step, sub), texts in entries:
        out += ["  <HintData>", f"    <m_QuestionNo>{q}</m_QuestionNo>", f"    <m_Step>{step}</m_Step>",
                f"    <m_SubStep>{sub}</m_SubStep>", "    <m_ImageId>-1</m_ImageId>", "    <m_HintList>"]
        out += [f"      <string>{escape(t)}</string>" for t in texts]
        out += ["    </m_HintList>", "  </HintData>"]
    out.append("</ArrayOfHintData>")
    return "\n".join(out) + "\n"


def write_package(code, messages, hints):
    folder = OUT / f"language_{code}"
    folder.mkdir(parents=True, exist_ok=True)
    files = {"LanguageCommonData": message_xml(messages)}
    for s in STAGES:
        entries = sorted(((k[1], k[2], k[3]), v) for k, v in hints.items() if k[0] == s)
        files[f"HintStage{s:02d}"] = hint_xml(entries)
    assets = []
    for name, text in files.items():
        (folder / f"{name}.xml").write_text(text, encoding="utf-8")
        assets.append({"name": name, "kind": "text", "file": f"{name}.xml"})
    manifest = {"assets": assets, "scenes": []}
    (folder / "manifest.json").write_text(json.dumps(manifest, indent=1) + "\n", encoding="utf-8")


def main():
    tables = {code: read_table(code) for code in LANGUAGES}
    ref_ids = [k for k, _ in tables["en"][0]]
    ref_hints = set(tables["en"][1])
    if len(ref_ids) != MESSAGE_COUNT:
        fail(f"en: {len(ref_ids)} messages, expected {MESSAGE_COUNT}")
    if {k[0] for k in ref_hints} != set(STAGES):
        fail("en: every stage needs at least one hint")
    for code, (messages, hints) in tables.items():
        ids = [k for k, _ in messages]
        if ids != ref_ids:
            bad = next((i for i, (a, b) in enumerate(zip(ids, ref_ids)) if a != b), min(len(ids), len(ref_ids)))
            fail(f"{code}: message ids differ from en at position {bad}")
        for key, text in messages:
            if not text and not key.startswith("RESERVED_"):
                fail(f"{code}: {key} has no text")
        if set(hints) != ref_hints:
            fail(f"{code}: hint keys differ from en: {sorted(set(hints) ^ ref_hints)[:5]}")
    for code, (messages, hints) in tables.items():
        write_package(code, messages, hints)


if __name__ == "__main__":
    main()
