#!/usr/bin/env python3
"""Prints a language source (.txt) or a compiled language file (.lqt) as "number<TAB>text" lines,
the form the text-reference checker reads. Line breaks inside a text are shown as "\\n".

    tools/langc/to_tsv.py build/game/languages/97.lqt > /tmp/97.tsv
"""
import struct
import sys


def compiled_texts(path):
    data = open(path, "rb").read()
    (count,) = struct.unpack_from("<i", data, 0)
    at = 4
    for _ in range(count):
        _, length = struct.unpack_from("<ii", data, at)
        at += 8
        yield data[at:at + 2 * length].decode("utf-16-le")
        at += 2 * length


def source_texts(path):
    with open(path, encoding="utf-8") as source:
        for line in source:
            yield line.rstrip("\n").rstrip("\r")


path = sys.argv[1]
texts = compiled_texts(path) if path.endswith(".lqt") else source_texts(path)
for number, text in enumerate(texts):
    print(f"{number}\t{text.replace(chr(10), chr(92) + 'n')}")
