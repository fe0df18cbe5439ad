#!/usr/bin/env python3
"""Writes the seed corpus of socket_proxy_fuzzer (run from any folder).

An input is: the handshake kind (0 SOCKS4, 1 SOCKS5, 2 HTTP CONNECT), the cut byte (bit 0: the
target is an IPv4 address, bit 1: a user and password are given; the whole byte, modulo the
reply's size + 1, is where the reply is split in two deliveries), then the proxy's reply. Each
handshake kind has its granted, refused and malformed replies here, most followed by the first
bytes of the game server's stream.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SOCKS4, SOCKS5, HTTP = 0, 1, 2
NUMERIC, CREDENTIALS = 1, 2
# The start of a frame header: what the game server sends first once the tunnel is open.
STREAM = struct.pack(">HHII", 3011, 0, 0, 1) + bytes(8)


def cut_byte(flags, split, reply):
    """The smallest cut byte with these flag bits that splits the reply after split bytes."""
    for cut in range(256):
        if cut & 3 == flags and cut % (len(reply) + 1) == split:
            return cut
    raise ValueError("no cut byte with flags %d splits %d bytes after %d"
                     % (flags, len(reply), split))


def seed(kind, flags, split, reply):
    return bytes([kind, cut_byte(flags, split, reply)]) + reply


def socks5_reply(status, address_type, address):
    return bytes([5, status, 0, address_type]) + address + struct.pack(">H", 4000)


def http(head):
    return head.encode("ascii") + b"\r\n\r\n"


SEEDS = {
    "socks4_granted": seed(SOCKS4, NUMERIC, 3, bytes([0, 0x5A]) + bytes(6) + STREAM),
    "socks4a_granted": seed(SOCKS4, 0, 8, bytes([0, 0x5A, 0x0F, 0xA0, 0, 0, 0, 1])),
    "socks4_refused": seed(SOCKS4, NUMERIC, 0, bytes([0, 0x5B]) + bytes(6)),
    "socks4_not_socks": seed(SOCKS4, 0, 2, b"HTTP/1.0 400 Bad\r\n"),
    "socks5_ipv4": seed(SOCKS5, NUMERIC, 2,
                        bytes([5, 0]) + socks5_reply(0, 1, bytes([127, 0, 0, 1])) + STREAM),
    "socks5_name": seed(SOCKS5, 0, 7,
                        bytes([5, 0]) + socks5_reply(0, 3, bytes([11]) + b"proxy.local")),
    "socks5_ipv6": seed(SOCKS5, NUMERIC, 13, bytes([5, 0]) + socks5_reply(0, 4, bytes(15) + b"\1")),
    "socks5_password": seed(SOCKS5, NUMERIC | CREDENTIALS, 3,
                            bytes([5, 2, 1, 0]) + socks5_reply(0, 1, bytes(4)) + STREAM),
    "socks5_password_refused": seed(SOCKS5, CREDENTIALS, 1, bytes([5, 2, 1, 1])),
    "socks5_password_unasked": seed(SOCKS5, 0, 0, bytes([5, 2])),
    "socks5_no_method": seed(SOCKS5, CREDENTIALS, 1, bytes([5, 0xFF])),
    "socks5_connect_refused": seed(SOCKS5, NUMERIC, 4,
                                   bytes([5, 0]) + socks5_reply(5, 1, bytes(4))),
    "socks5_bad_address_type": seed(SOCKS5, 0, 2, bytes([5, 0]) + socks5_reply(0, 9, bytes(4))),
    "socks5_not_socks": seed(SOCKS5, 0, 1, bytes([4, 0x5A]) + bytes(6)),
    "http_established": seed(HTTP, NUMERIC, 21,
                             http("HTTP/1.1 200 Connection established\r\nProxy-Agent: p")
                             + STREAM),
    "http_authorised": seed(HTTP, CREDENTIALS, 10, http("HTTP/1.0 200 OK")),
    "http_auth_refused": seed(HTTP, CREDENTIALS, 10,
                              http("HTTP/1.1 407 Proxy Authentication Required\r\n"
                                   "Proxy-Authenticate: Basic realm=\"p\"")),
    "http_forbidden": seed(HTTP, 0, 12, http("HTTP/1.1 403 Forbidden")),
    "http_bad_status": seed(HTTP, NUMERIC, 5, http("HTTP/1.1 20x Odd")),
    "http_not_http": seed(HTTP, 0, 4, http("SSH-2.0-server")),
}


def main():
    folder = os.path.join(HERE, "corpus")
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
