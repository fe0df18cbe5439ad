"""File writers for the generated art: BMP, ICO, PNG, animated GIF and PCM WAV (standard library only)."""
import struct
import zlib


def _bgr_rows_bottom_up(canvas):
    """24-bit rows, bottom row first, each padded to four bytes (the DIB layout)."""
    w, h = canvas.width, canvas.height
    pad = b"\0" * ((4 - (w * 3) % 4) % 4)
    px = canvas.pixels
    rows = []
    for y in range(h - 1, -1, -1):
        base = y * w * 4
        row = bytearray(w * 3)
        for x in range(w):
            i = base + x * 4
            row[x * 3] = px[i + 2]
            row[x * 3 + 1] = px[i + 1]
            row[x * 3 + 2] = px[i]
        rows.append(bytes(row) + pad)
    return b"".join(rows)


def write_bmp(path, canvas):
    """An opaque 24-bit bitmap, as LoadBitmap reads it from a resource."""
    data = _bgr_rows_bottom_up(canvas)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(head + info + data)


def _icon_image(canvas):
    """One icon image: a 32-bit BGRA DIB of double height followed by its AND mask."""
    w, h = canvas.width, canvas.height
    px = canvas.pixels
    xor = bytearray()
    mask_stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        mrow = bytearray(mask_stride)
        for x in range(w):
            i = (y * w + x) * 4
            r, g, b, a = px[i], px[i + 1], px[i + 2], px[i + 3]
            xor += bytes((b, g, r, a))
            if a < 128:
                mrow[x // 8] |= 0x80 >> (x % 8)
        mask += mrow
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return info + bytes(xor) + bytes(mask)


def write_ico(path, canvases):
    """An icon file holding one image per canvas (for example 16x16 and 32x32)."""
    images = [_icon_image(c) for c in canvases]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for c, img in zip(canvases, images):
        out += struct.pack("<BBBBHHII", c.width % 256, c.height % 256, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


def _png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def write_png(path, canvas):
    """An RGBA PNG (colour type 6, no filtering)."""
    w, h = canvas.width, canvas.height
    stride = w * 4
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        raw += canvas.pixels[y * stride:(y + 1) * stride]
    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", ihdr) + _png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) \
        + _png_chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def _lzw_encode(indices, min_code_size):
    """GIF's variable-length LZW, with a clear code whenever the table fills up."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bit_buffer = 0
    bit_count = 0
    code_size = min_code_size + 1

    def emit(code):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += code_size
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    table = {}
    next_code = end + 1
    emit(clear)
    prefix = None
    for index in indices:
        if prefix is None:
            prefix = index
            continue
        key = (prefix, index)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        else:
            emit(clear)
            table = {}
            next_code = end + 1
            code_size = min_code_size + 1
        prefix = index
    if prefix is not None:
        emit(prefix)
    emit(end)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def write_gif(path, frames, palette, delay_cs, transparent_index=0):
    """A looping animated GIF. frames: lists of palette indices (all the same size, given by the
    first frame's canvas size); palette: up to 256 (r, g, b) tuples."""
    width, height = frames[0][0], frames[0][1]
    size_bits = max(1, (len(palette) - 1).bit_length())
    table_size = 1 << size_bits
    colours = b"".join(bytes(c) for c in palette) + b"\0\0\0" * (table_size - len(palette))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", width, height, 0x80 | (size_bits - 1), 0, 0)
    out += colours
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    min_code = max(2, size_bits)
    for _, _, indices in frames:
        out += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 0x09, delay_cs, transparent_index, 0)
        out += struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0)
        data = _lzw_encode(indices, min_code)
        out.append(min_code)
        for i in range(0, len(data), 255):
            block = data[i:i + 255]
            out.append(len(block))
            out += block
        out.append(0)
    out.append(0x3B)
    with open(path, "wb") as f:
        f.write(bytes(out))


def write_wav(path, samples, rate=22050):
    """16-bit mono PCM; samples are floats in -1..1."""
    pcm = bytearray()
    for s in samples:
        v = int(max(-1.0, min(1.0, s)) * 32767)
        pcm += struct.pack("<h", v)
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(pcm)) + bytes(pcm)
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


def read_bmp(path):
    """Reads a 24-bit bottom-up bitmap written by write_bmp into a canvas."""
    from canvas import Canvas
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    w, h, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24 or h <= 0:
        raise ValueError("%s: only bottom-up 24-bit bitmaps are read" % path)
    stride = (w * 3 + 3) & ~3
    out = Canvas(w, h)
    for y in range(h):
        row = offset + (h - 1 - y) * stride
        for x in range(w):
            b, g, r = data[row + x * 3:row + x * 3 + 3]
            out.pixels[(y * w + x) * 4:(y * w + x) * 4 + 4] = bytes((r, g, b, 255))
    return out


def read_png(path):
    """Reads an 8-bit RGBA PNG (as write_png makes them) into a canvas."""
    from canvas import Canvas
    data = open(path, "rb").read()
    pos, idat, w, h = 8, b"", 0, 0
    while pos < len(data):
        length, = struct.unpack_from(">I", data, pos)
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack_from(">IIBB", body)
            if depth != 8 or colour != 6:
                raise ValueError("%s: only 8-bit RGBA is read" % path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = w * 4
    out = Canvas(w, h)
    prev = bytearray(stride)
    for y in range(h):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out.pixels[y * stride:(y + 1) * stride] = line
        prev = line
    return out


def read_ico(path, size):
    """Reads the size x size image of an icon written by write_ico into a canvas."""
    from canvas import Canvas
    data = open(path, "rb").read()
    count, = struct.unpack_from("<H", data, 4)
    for k in range(count):
        w, h, _, _, _, _, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * k)
        if (w or 256) != size:
            continue
        out = Canvas(size, size)
        pixels = offset + 40
        for y in range(size):
            for x in range(size):
                i = pixels + ((size - 1 - y) * size + x) * 4
                b, g, r, a = data[i:i + 4]
                out.pixels[(y * size + x) * 4:(y * size + x) * 4 + 4] = bytes((r, g, b, a))
        return out
    raise ValueError("%s: no %d-pixel image" % (path, size))
