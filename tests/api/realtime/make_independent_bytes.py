#!/usr/bin/env python3
"""Writes IndependentBytes.h: wire bytes of realtime records and of a compressed master record, made without the game.

The MessagePack encoder and the LZ4 block compressor below are written from the formats' own descriptions and share
nothing with the game's codecs, so the game's tests can hold its bytes against them. Run it from this folder:
    python3 make_independent_bytes.py > IndependentBytes.h
"""

import struct
import sys

# MessagePack, with the shortest form of every integer and length.


class Float32:
    def __init__(self, value):
        self.value = value


def pack_int(n):
    if 0 <= n <= 0x7F:
        return bytes([n])
    if -32 <= n < 0:
        return struct.pack(">b", n)
    if n > 0:
        for form, fmt, top in ((0xCC, ">B", 0xFF), (0xCD, ">H", 0xFFFF), (0xCE, ">I", 0xFFFFFFFF)):
            if n <= top:
                return bytes([form]) + struct.pack(fmt, n)
        return bytes([0xCF]) + struct.pack(">Q", n)
    for form, fmt, bottom in ((0xD0, ">b", -0x80), (0xD1, ">h", -0x8000), (0xD2, ">i", -0x80000000)):
        if n >= bottom:
            return bytes([form]) + struct.pack(fmt, n)
    return bytes([0xD3]) + struct.pack(">q", n)


def pack_length(n, fix_base, fix_count, forms):
    if n < fix_count:
        return bytes([fix_base + n])
    for form, fmt, top in forms:
        if n <= top:
            return bytes([form]) + struct.pack(fmt, n)
    raise ValueError(n)


def pack(value):
    if value is None:
        return b"\xc0"
    if value is True:
        return b"\xc3"
    if value is False:
        return b"\xc2"
    if isinstance(value, int):
        return pack_int(value)
    if isinstance(value, Float32):
        return b"\xca" + struct.pack(">f", value.value)
    if isinstance(value, str):
        data = value.encode("utf-8")
        head = pack_length(len(data), 0xA0, 32, ((0xD9, ">B", 0xFF), (0xDA, ">H", 0xFFFF), (0xDB, ">I", 0xFFFFFFFF)))
        return head + data
    if isinstance(value, list):
        head = pack_length(len(value), 0x90, 16, ((0xDC, ">H", 0xFFFF), (0xDD, ">I", 0xFFFFFFFF)))
        return head + b"".join(pack(element) for element in value)
    if isinstance(value, dict):
        head = pack_length(len(value), 0x80, 16, ((0xDE, ">H", 0xFFFF), (0xDF, ">I", 0xFFFFFFFF)))
        return head + b"".join(pack(k) + pack(v) for k, v in value.items())
    raise TypeError(value)


# The LZ4 block format: greedy matching over a hash of four bytes. The last five bytes are always literals, and no
# match starts within the last twelve.

MIN_MATCH = 4
LAST_LITERALS = 5
MATCH_LIMIT = 12
MAX_OFFSET = 0xFFFF


def length_bytes(n):
    out = bytearray()
    while n >= 255:
        out.append(255)
        n -= 255
    out.append(n)
    return bytes(out)


def sequence(literals, match_length=None, offset=None):
    literal_nibble = min(len(literals), 15)
    match_nibble = 0 if match_length is None else min(match_length - MIN_MATCH, 15)
    out = bytearray([literal_nibble << 4 | match_nibble])
    if len(literals) >= 15:
        out += length_bytes(len(literals) - 15)
    out += literals
    if match_length is not None:
        out += struct.pack("<H", offset)
        if match_length - MIN_MATCH >= 15:
            out += length_bytes(match_length - MIN_MATCH - 15)
    return bytes(out)


def lz4_block(data):
    out = bytearray()
    seen = {}
    anchor = 0
    position = 0
    last_start = len(data) - MATCH_LIMIT
    while position < last_start:
        key = data[position : position + MIN_MATCH]
        candidate = seen.get(key)
        seen[key] = position
        if candidate is None or position - candidate > MAX_OFFSET:
            position += 1
            continue
        length = MIN_MATCH
        while position + length < len(data) - LAST_LITERALS and data[candidate + length] == data[position + length]:
            length += 1
        out += sequence(data[anchor:position], length, position - candidate)
        position += length
        anchor = position
    out += sequence(data[anchor:])
    return bytes(out)


def lz4_envelope(record):
    block = lz4_block(record)
    return b"\xc9" + struct.pack(">I", len(block) + 5) + bytes([99]) + b"\xd2" + struct.pack(">i", len(record)) + block


# A check of the compressor itself: a plain decoder of the same format.


def read_length(block, i, nibble):
    length = nibble
    if nibble == 15:
        while True:
            extra = block[i]
            i += 1
            length += extra
            if extra != 255:
                break
    return length, i


def lz4_unblock(block, size):
    out = bytearray()
    i = 0
    while i < len(block):
        token = block[i]
        i += 1
        literal_length, i = read_length(block, i, token >> 4)
        out += block[i : i + literal_length]
        i += literal_length
        if i == len(block):
            break
        offset = block[i] | block[i + 1] << 8
        i += 2
        match_length, i = read_length(block, i, token & 15)
        match_length += MIN_MATCH
        for _ in range(match_length):
            out.append(out[-offset])
    assert len(out) == size
    return bytes(out)


# The records, as arrays by key.


def chara(id, dress, level, rarity):
    return [id, dress, level, rarity]


RANKING = [
    7,
    1200,
    [
        [1200, 1, 5400, 9876543210, "リン", chara(10001, 0, 80, 3), 120],
        [34, 2, 0, -40000, None, None, 0],
    ],
]

MEMBER = [chara(10002, 1, 60, 2), 130, 12000, 3400, 2100, 1500, 25, 150, 3, 40001, [[300, 200], [7, 1]], 0]
START = [42, 1200, "1200_0123456789abcdef0123456789abcdef", [MEMBER], [1, 2, 3], 0, 50, 12, 1800]
CREATE = START + [9000000000, [[5, 1, 4]]]
INTERRUPT = START + [17]

FIXTURES = {
    "CreateRequest": ["Rin0123456789abcdef0123456789abcdef", 1, 2, 3001, 1, 300, "リン", chara(10001, 2, 80, 3)],
    "AttackResponse": [5000000000, -5, "7_abc", 2, 123456789012, Float32(0.75), 2, 70000, 128],
    "SyncResponse": [9, 40, -2, -3000000000, Float32(-1.5), 1],
    "JoinResponse": [3, 41, 88, "a name that is longer than thirty-one bytes", 10003, 200],
    "RankingResponse": RANKING,
    "ErrorResponse": [0, 0, "通信が切断されました", 1],
    "LongErrorResponse": [1, 2, "x" * 300, 400],
    "StartParam": START,
    "CreateParam": CREATE,
    "InterruptParam": INTERRUPT,
    "ContinueResponse": [11, 12, "c", [[1, 2, 1], [3, 4, 2]]],
}

TABLE_ROWS = "[" + ",".join('{"Id":%d,"Name":"Panel %d","Power":%d}' % (n, n % 7, n * 37 % 1000) for n in range(60)) + "]"
MASTER = [
    8589934593,
    {"panelMaster": TABLE_ROWS, "emptyMaster": "[]", "questMaster": '[{"QuestId":10011,"Stamina":10}]'},
]


def main():
    out = sys.stdout
    out.write("#pragma once\n\n")
    out.write("// Made by make_independent_bytes.py, whose encoders share nothing with the game's. Do not edit.\n\n")
    out.write("#include <string_view>\n\nnamespace Testing::IndependentBytes {\n\n")
    plain = pack(MASTER)
    envelope = lz4_envelope(plain)
    assert lz4_unblock(envelope[11:], len(plain)) == plain
    assert len(envelope) < len(plain)
    named = [(name, pack(record)) for name, record in FIXTURES.items()]
    for name, data in named + [("MasterItem", plain), ("CompressedMasterItem", envelope)]:
        text = data.hex()
        lines = ['    "%s"' % text[i : i + 112] for i in range(0, len(text), 112)]
        out.write("inline constexpr std::string_view %s =\n%s;\n\n" % (name, "\n".join(lines)))
    out.write("} // namespace Testing::IndependentBytes\n")


if __name__ == "__main__":
    main()
