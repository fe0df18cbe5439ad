"""Table-protocol frames: 32-byte header, body, 17-byte trailer, and their digests."""

import hashlib
import struct
from dataclasses import dataclass

HEADER_SIZE = 32
TRAILER_SIZE = 17
# Largest length field accepted from a client: the longest client message (a chat line, 48 + 400
# bytes) with room to spare. Anything larger cannot be a genuine frame.
MAX_CLIENT_LENGTH = 4096 + TRAILER_SIZE

SESSION_SIGNED = "session"
FIXED_SIGNED = "fixed"


def _u32(value):
    return struct.pack(">I", value & 0xFFFFFFFF)


def header_digest(keys, message_id, length, sequence):
    """MD5 of {id (2), length (4), sequence (4), header tag (4)}, all big-endian."""
    block = struct.pack(">HII", message_id, length, sequence) + keys.header_tag
    return hashlib.md5(block).digest()


def session_body_digest(keys, body, sequence, session_value):
    """MD5 of {body, sequence, shared constant, session value}."""
    return hashlib.md5(body + _u32(sequence) + _u32(keys.shared_constant) + _u32(session_value)).digest()


def fixed_body_digest(keys, body):
    """MD5 of {body, opening constant, shared constant, closing constant}."""
    return hashlib.md5(body + _u32(keys.opening_constant) + _u32(keys.shared_constant)
                       + _u32(keys.closing_constant)).digest()


def body_digest(keys, kind, body, sequence, session_value):
    if kind == FIXED_SIGNED:
        return fixed_body_digest(keys, body)
    return session_body_digest(keys, body, sequence, session_value)


def encode_header(keys, message_id, length, sequence):
    digest = header_digest(keys, message_id, length, sequence)
    return struct.pack(">HHII", message_id, 0, length, sequence) + digest + bytes(4)


def encode_frame(keys, message_id, body, sequence, session_value, kind=SESSION_SIGNED,
                 header_only=False):
    """A whole frame. header_only gives the length-0 form that has neither body nor trailer."""
    if header_only:
        return encode_header(keys, message_id, 0, sequence)
    length = len(body) + TRAILER_SIZE
    trailer = body_digest(keys, kind, body, sequence, session_value) + b"\0"
    return encode_header(keys, message_id, length, sequence) + body + trailer


@dataclass
class FrameHeader:
    message_id: int
    length: int
    sequence: int
    digest: bytes

    @property
    def body_length(self):
        return self.length - TRAILER_SIZE if self.length else 0


def decode_header(data):
    message_id, _unused, length, sequence = struct.unpack_from(">HHII", data, 0)
    return FrameHeader(message_id, length, sequence, bytes(data[12:28]))


def header_digest_ok(keys, header):
    return header.digest == header_digest(keys, header.message_id, header.length, header.sequence)


def split_body(header, rest):
    """Body and the 16 digest bytes from the length bytes that follow a header."""
    body_length = header.body_length
    return bytes(rest[:body_length]), bytes(rest[body_length:body_length + 16])
