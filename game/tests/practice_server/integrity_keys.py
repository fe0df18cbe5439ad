"""Reads the table-protocol integrity keys from the same settings file the game program reads."""

import re
from dataclasses import dataclass

SECTION = "integrity"
KEY_NAMES = ("header_tag", "shared_constant", "opening_constant", "closing_constant")

_SECTION_LINE = re.compile(r"^\[([^\]]*)\]\s*$")
_KEY_LINE = re.compile(r"^([^=\s][^=]*?)\s*=\s*(.*?)\s*$")
_HEX_CONSTANT = re.compile(r"^0x[0-9A-Fa-f]{1,8}$")
_DECIMAL_CONSTANT = re.compile(r"^(0|[1-9][0-9]{0,9})$")


class KeysFileError(Exception):
    """The file is missing or does not follow the rules; the message never holds a key's value."""


@dataclass(frozen=True)
class IntegrityKeys:
    header_tag: bytes        # four printable characters, last 4 bytes of the header digest block
    shared_constant: int     # in both body-digest kinds
    opening_constant: int    # first word after the body in the fixed-signed digest
    closing_constant: int    # last word of the fixed-signed digest

    def __repr__(self):  # keys stay out of logs and tracebacks
        return "IntegrityKeys(<hidden>)"


def _parse_constant(text, line_number, key):
    if _HEX_CONSTANT.match(text):
        return int(text[2:], 16)
    if _DECIMAL_CONSTANT.match(text) and int(text) <= 0xFFFFFFFF:
        return int(text)
    raise KeysFileError(f"line {line_number}: {key} is not a 32-bit constant (0x + 1-8 hex digits or decimal)")


def _parse_header_tag(text, line_number):
    if len(text) != 4 or any(not ("!" <= ch <= "~") for ch in text):
        raise KeysFileError(f"line {line_number}: header_tag must be exactly four characters from '!' to '~'")
    return text.encode("ascii")


def parse_integrity_keys(text):
    """Parses the file's text under the rules of the game program's reader (one key = value a line,
    ';' or '#' comment lines, lower-case names, each of the four keys exactly once)."""
    values = {}
    section = None
    seen_section = False
    for line_number, raw in enumerate(text.splitlines(), start=1):
        line = raw.rstrip("\r")
        if not line.strip() or line.startswith(";") or line.startswith("#"):
            continue
        if line[0].isspace():
            raise KeysFileError(f"line {line_number}: indented lines are not allowed")
        match = _SECTION_LINE.match(line)
        if match:
            section = match.group(1)
            if section == SECTION:
                if seen_section:
                    raise KeysFileError(f"line {line_number}: second [{SECTION}] section")
                seen_section = True
            continue
        match = _KEY_LINE.match(line)
        if not match:
            raise KeysFileError(f"line {line_number}: expected 'key = value'")
        if section != SECTION:
            continue
        key, value = match.group(1), match.group(2)
        if key not in KEY_NAMES:
            raise KeysFileError(f"line {line_number}: unknown key '{key}' in [{SECTION}]")
        if key in values:
            raise KeysFileError(f"line {line_number}: {key} appears twice")
        if key == "header_tag":
            values[key] = _parse_header_tag(value, line_number)
        else:
            values[key] = _parse_constant(value, line_number, key)
    if not seen_section:
        raise KeysFileError(f"no [{SECTION}] section")
    missing = [key for key in KEY_NAMES if key not in values]
    if missing:
        raise KeysFileError("missing key(s): " + ", ".join(missing))
    return IntegrityKeys(**values)


def load_integrity_keys(path):
    try:
        with open(path, "rb") as file:
            data = file.read(64 * 1024 + 1)
    except OSError as error:
        raise KeysFileError(f"cannot read {path}: {error.strerror}") from None
    if len(data) > 64 * 1024:
        raise KeysFileError(f"{path} is too large for a keys file")
    text = data.decode("latin-1")  # comments may hold any bytes; keys are checked as ASCII
    try:
        return parse_integrity_keys(text)
    except KeysFileError as error:
        raise KeysFileError(f"{path}: {error}") from None
