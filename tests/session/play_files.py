"""Reads the play files of a collection as the store writes them: Windows-1252 text, CR LF line
ends, labelled header lines, then per sequence its text, its focus and a block of lines per object."""
import os
import re
from dataclasses import dataclass, field

PART_FIELDS = ("graphic", "type", "x1", "y1", "x2", "y2", "thickness", "rotation", "arrow", "color", "color2",
               "text", "font", "tag", "level", "transparent", "extra3", "extra4")
NUMBER_FIELDS = {"graphic", "x1", "y1", "x2", "y2", "thickness", "rotation", "arrow", "color", "color2", "tag",
                 "level", "transparent"}
HEADER_TAIL_LINES = 13


@dataclass
class Sequence:
    animation_only: bool
    text: str
    parts: list = field(default_factory=list)

    def objects(self):
        """The drawn objects: every part but the field."""
        return [p for p in self.parts if p["type"] != "Court"]


@dataclass
class Play:
    type: str
    category: str
    name: str
    sequences: list


def label_value(line, label):
    if not line.startswith(label.ljust(9)[:9]):
        raise ValueError(f"expected the label {label!r}, read {line!r}")
    return line[11:]


def read_play(path):
    with open(path, "rb") as file:
        lines = file.read().decode("cp1252").split("\r\n")
    at = iter(lines)
    if not next(at).startswith("Version"):
        raise ValueError(f"{path}: not a play file")
    line = next(at)
    if line.startswith("Intro"):
        while not line.startswith("Type"):
            line = next(at)
    play_type = label_value(line, "Type")
    category = label_value(next(at), "Category")
    name = label_value(next(at), "Playname")
    count = int(label_value(next(at), "Nr_seq"))
    for _ in range(HEADER_TAIL_LINES):
        next(at)
    sequences = []
    for _ in range(count):
        animation_only = next(at) == "Yes"
        label_value(next(at), "Text")
        text = []
        line = next(at)
        while not line.startswith("Focus"):
            text.append(line)
            line = next(at)
        line = next(at)
        while not line.startswith("Nr_parts"):
            line = next(at)
        part_count = int(label_value(line, "Nr_parts"))
        next(at)  # a spare line of the sequence
        sequence = Sequence(animation_only, "\n".join(text))
        for _ in range(part_count):
            part = {}
            for name_ in PART_FIELDS:
                value = next(at)
                part[name_] = int(value) if name_ in NUMBER_FIELDS else value
            sequence.parts.append(part)
        sequences.append(sequence)
    return Play(play_type, category, name, sequences)


def store_folder(collection):
    return os.path.join(collection, "data")


def stored_plays(collection):
    """{(type, category, name): path} of every play file in the collection's store."""
    plays = {}
    folder = store_folder(collection)
    if not os.path.isdir(folder):
        return plays
    for category_folder in sorted(os.listdir(folder)):
        play_type, _, category = category_folder.partition("_")
        for file_name in sorted(os.listdir(os.path.join(folder, category_folder))):
            if file_name.endswith(".dat"):
                plays[(play_type, category, file_name[:-4])] = os.path.join(folder, category_folder, file_name)
    return plays


def plain_text(rtf):
    """The words of a stored rich text, its control words and groups left out."""
    text = re.sub(r"\{\\fonttbl[^}]*\}+", "", rtf)
    text = re.sub(r"\\'[0-9a-fA-F]{2}", "?", text)
    text = re.sub(r"\\[a-zA-Z]+-?\d* ?", "", text)
    return re.sub(r"[{}]", "", text).strip()
