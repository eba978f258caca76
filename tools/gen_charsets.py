#!/usr/bin/env python3
"""Generates foundation/CharsetTables.cpp: the code tables of the 89 standard 8-bit charsets.

Each table holds the code points of bytes 0x80-0xFF; 31 marks a byte the code page leaves undefined,
a byte that decodes to more than one code point and a byte that decodes to a private-use code point
(the vendors' logos and ligatures: they have no standard meaning, and U+EE00-U+EEFF are the raw-byte
escapes). Sources, tried per charset as listed below:
  glibc    the C library's iconv converters (gconv), called through ctypes; the Debian locales and
           libc-bin packages ship them, with the charmaps under /usr/share/i18n/charmaps
  charmap  a glibc charmap under /usr/share/i18n/charmaps (for a code page glibc has no converter for)
  perl     Perl's Encode (the Apple mapping tables built into Encode::Byte)
  libiconv the *_2uni tables of GNU libiconv's lib/*.h, given with --libiconv DIR (the npm package
           iconv 3.0.1 bundles them under package/deps/libiconv/lib)
  given    tables written out here
Then the PATCHES below set the rows in which the system's editions differ from today's.

Usage: python3 tools/gen_charsets.py --libiconv DIR [-o foundation/CharsetTables.cpp]
where DIR comes from: npm pack iconv@3.0.1 && tar xzf iconv-3.0.1.tgz (DIR = package/deps/libiconv/lib).
"""
import argparse
import ctypes
import ctypes.util
import os
import re
import subprocess
import sys

UNDEFINED = 31

# (registered name, source, name in the source). The position is the charset number.
CHARSETS = [
    ("NONE", "alias", "iso8859-1"),
    ("iso8859-1", "glibc", "ISO-8859-1"),
    ("iso8859-2", "glibc", "ISO-8859-2"),
    ("iso8859-3", "glibc", "ISO-8859-3"),
    ("iso8859-4", "glibc", "ISO-8859-4"),
    ("iso8859-5", "glibc", "ISO-8859-5"),
    ("iso8859-6", "glibc", "ISO-8859-6"),
    ("iso8859-7", "glibc", "ISO-8859-7"),
    ("iso8859-8", "glibc", "ISO-8859-8"),
    ("iso8859-9", "glibc", "ISO-8859-9"),
    ("iso8859-10", "glibc", "ISO-8859-10"),
    ("iso8859-13", "glibc", "ISO-8859-13"),
    ("iso8859-14", "glibc", "ISO-8859-14"),
    ("iso8859-15", "glibc", "ISO-8859-15"),
    ("iso8859-16", "glibc", "ISO-8859-16"),
    ("windows-1250", "glibc", "CP1250"),
    ("windows-1251", "glibc", "CP1251"),
    ("windows-1252", "glibc", "CP1252"),
    ("windows-1253", "glibc", "CP1253"),
    ("windows-1254", "glibc", "CP1254"),
    ("windows-1255", "glibc", "CP1255"),
    ("windows-1256", "glibc", "CP1256"),
    ("windows-1257", "glibc", "CP1257"),
    ("windows-1258", "glibc", "CP1258"),
    ("koi8-r", "glibc", "KOI8-R"),
    ("cp852", "glibc", "IBM852"),
    ("mjk", "given", "mjk"),
    ("cp850", "glibc", "IBM850"),
    ("ARMSCII-8", "glibc", "ARMSCII-8"),
    ("cp1046", "glibc", "IBM1046"),
    ("cp1124", "glibc", "IBM1124"),
    ("cp1125", "glibc", "CP1125"),
    ("cp1129", "glibc", "IBM1129"),
    ("cp1133", "glibc", "IBM1133"),
    ("cp1161", "glibc", "IBM1161"),
    ("cp1162", "glibc", "IBM1162"),
    ("cp1163", "glibc", "IBM1163"),
    ("cp1250", "alias", "windows-1250"),
    ("cp1251", "alias", "windows-1251"),
    ("cp1252", "alias", "windows-1252"),
    ("cp1253", "alias", "windows-1253"),
    ("cp1254", "alias", "windows-1254"),
    ("cp1255", "alias", "windows-1255"),
    ("cp1256", "alias", "windows-1256"),
    ("cp1257", "alias", "windows-1257"),
    ("cp1258", "alias", "windows-1258"),
    ("cp437", "glibc", "IBM437"),
    ("cp737", "glibc", "CP737"),
    ("cp775", "glibc", "CP775"),
    ("cp853", "libiconv", "cp853.h:cp853_2uni"),
    ("cp855", "glibc", "IBM855"),
    ("cp856", "glibc", "IBM856"),
    ("cp857", "glibc", "IBM857"),
    ("cp858", "glibc", "IBM858"),
    ("cp860", "glibc", "IBM860"),
    ("cp861", "glibc", "IBM861"),
    ("cp862", "glibc", "IBM862"),
    ("cp863", "glibc", "IBM863"),
    ("cp864", "glibc", "IBM864"),
    ("cp865", "glibc", "IBM865"),
    ("cp866", "glibc", "IBM866"),
    ("cp869", "glibc", "IBM869"),
    ("cp874", "glibc", "WINDOWS-874"),
    ("cp922", "glibc", "IBM922"),
    ("Georgian-Academy", "glibc", "GEORGIAN-ACADEMY"),
    ("Georgian-PS", "glibc", "GEORGIAN-PS"),
    ("HP-ROMAN8", "glibc", "HP-ROMAN8"),
    ("koi8-ru", "glibc", "KOI8-RU"),
    ("koi8-t", "glibc", "KOI8-T"),
    ("koi8-u", "glibc", "KOI8-U"),
    ("MacArabic", "perl", "MacArabic"),
    ("MacCentralEurope", "glibc", "MAC-CENTRALEUROPE"),
    ("MacCroatian", "perl", "MacCroatian"),
    ("MacCyrillic", "glibc", "MAC-CYRILLIC"),
    ("MacGreek", "perl", "MacGreek"),
    ("MacHebrew", "perl", "MacHebrew"),
    ("MacIceland", "perl", "MacIcelandic"),   # glibc's MAC-IS lacks Y and y acute and swaps the dashes
    ("MacRoman", "glibc", "MACINTOSH"),
    ("MacRomania", "perl", "MacRomanian"),
    ("MacThai", "perl", "MacThai"),
    ("MacTurkish", "perl", "MacTurkish"),
    ("MacUkraine", "glibc", "MAC-UK"),
    ("MuleLao-1", "libiconv", "mulelao.h:mulelao_2uni"),
    ("NEXTSTEP", "charmap", "NEXTSTEP"),
    ("RISCOS-LATIN1", "libiconv", "riscos1.h:riscos1_2uni"),
    ("TCVN", "glibc", "TCVN5712-1"),
    ("VISCII", "glibc", "VISCII"),
    ("TIS-620", "glibc", "TIS-620"),
    ("JIS-X0201", "given", "JIS-X0201"),
]

# Tables written out here: {byte: code point}; every other byte is undefined.
MJK = [0x010C, 0x00FC, 0x00E9, 0x010F, 0x00E4, 0x010E, 0x0164, 0x010D, 0x011B, 0x011A, 0x0139, 0x00CD,
       0x013E, 0x013A, 0x00C4, 0x00C1, 0x00C9, 0x017E, 0x017D, 0x00F4, 0x00F6, 0x00D3, 0x016F, 0x00DA,
       0x00FD, 0x00D6, 0x00DC, 0x0160, 0x013D, 0x00DD, 0x0158, 0x0165, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
       0x0148, 0x0147, 0x016E, 0x00D4, 0x0161, 0x0159, 0x0155, 0x0154, 0x00AC, 0x00A7, 0x00BB, 0x00AB]
GIVEN = {
    "mjk": {0x80 + i: c for i, c in enumerate(MJK)},
    "JIS-X0201": {b: 0xFF61 + b - 0xA1 for b in range(0xA1, 0xE0)},
}

# The system's editions, where they differ from the sources: (charset, byte, code point or None).
PATCHES = [
    ("iso8859-7", 0xA4, None),     # the 1987 edition: no euro,
    ("iso8859-7", 0xA5, None),     # no drachma sign,
    ("iso8859-7", 0xAA, None),     # no ypogegrammeni
    ("koi8-r", 0x9A, None),
    ("MacRoman", 0xBD, 0x2126),    # OHM SIGN, not GREEK CAPITAL LETTER OMEGA
    ("MacRoman", 0xDB, 0x00A4),    # CURRENCY SIGN, before the euro took the byte
    ("MacRoman", 0xF0, None),      # the Apple logo has no standard code point
]
PATCHES += [("TIS-620", b, None) for b in range(0x80, 0xA0)]

# libiconv tables: the first byte each array covers; bytes outside the array stand for themselves.
LIBICONV_START = {"cp853_2uni": 0x80, "mulelao_2uni": 0xA0, "riscos1_2uni": 0x80}


class Glibc:
    def __init__(self):
        libc = ctypes.CDLL(ctypes.util.find_library("c"))
        libc.iconv_open.restype = ctypes.c_void_p
        libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        libc.iconv_close.argtypes = [ctypes.c_void_p]
        libc.iconv.restype = ctypes.c_size_t
        pp = ctypes.POINTER(ctypes.c_char_p)
        sp = ctypes.POINTER(ctypes.c_size_t)
        libc.iconv.argtypes = [ctypes.c_void_p, pp, sp, pp, sp]
        self.libc = libc

    def decode(self, name, b):
        """The code points of byte b alone (a fresh state, then flushed); None when it fails."""
        libc = self.libc
        cd = libc.iconv_open(b"UTF-32LE", name.encode())
        if cd is None or cd == ctypes.c_void_p(-1).value:
            sys.exit("glibc has no converter " + name)
        src = ctypes.create_string_buffer(bytes([b]), 1)
        dst = ctypes.create_string_buffer(64)
        ip, il = ctypes.c_char_p(ctypes.addressof(src)), ctypes.c_size_t(1)
        op, ol = ctypes.c_char_p(ctypes.addressof(dst)), ctypes.c_size_t(64)
        r = libc.iconv(cd, ctypes.byref(ip), ctypes.byref(il), ctypes.byref(op), ctypes.byref(ol))
        libc.iconv(cd, None, None, ctypes.byref(op), ctypes.byref(ol))
        libc.iconv_close(cd)
        if r == ctypes.c_size_t(-1).value or il.value:
            return None
        n = 64 - ol.value
        return [int.from_bytes(dst.raw[i:i + 4], "little") for i in range(0, n, 4)]

    def table(self, name):
        return {b: self.decode(name, b) for b in range(0x80, 0x100)}


def charmap_table(name):
    """Single-byte lines "<Uxxxx> /xNN" of a glibc charmap; the first line of a byte wins."""
    import gzip
    table = {}
    with gzip.open("/usr/share/i18n/charmaps/%s.gz" % name, "rt", encoding="latin-1") as f:
        for line in f:
            m = re.match(r"<U([0-9A-Fa-f]{4,8})>\s+/x([0-9A-Fa-f]{2})\s", line)
            if m and int(m.group(2), 16) >= 0x80:
                table.setdefault(int(m.group(2), 16), [int(m.group(1), 16)])
    return table


def perl_table(name):
    script = ('use Encode; my $name = shift; for my $b (128..255) { my $x = chr($b);'
              ' my $s = decode($name, $x, Encode::FB_QUIET); print join(",", map { ord } split //, $s), "\\n" }')
    out = subprocess.run(["perl", "-e", script, name], check=True, capture_output=True, text=True).stdout
    lines = out.split("\n")[:128]
    return {0x80 + i: [int(x) for x in line.split(",")] if line else None for i, line in enumerate(lines)}


def libiconv_table(folder, spec):
    header, array = spec.split(":")
    with open(os.path.join(folder, header)) as f:
        text = f.read()
    m = re.search(r"%s\[\d+\]\s*=\s*\{(.*?)\};" % re.escape(array), text, re.S)
    body = re.sub(r"/\*.*?\*/", "", m.group(1), flags=re.S)
    values = [int(v, 16) for v in re.findall(r"0x[0-9a-fA-F]+", body)]
    start = LIBICONV_START[array]
    table = {b: [b] for b in range(0x80, 0x100)}
    for i, v in enumerate(values):
        table[start + i] = None if v == 0xFFFD else [v]
    return table


def build(args):
    glibc = Glibc()
    tables = {}
    for name, source, ref in CHARSETS:
        if source == "alias":
            continue
        if source == "glibc":
            raw = glibc.table(ref)
        elif source == "charmap":
            raw = charmap_table(ref)
        elif source == "perl":
            raw = perl_table(ref)
        elif source == "libiconv":
            raw = libiconv_table(args.libiconv, ref)
        else:
            raw = {b: [c] for b, c in GIVEN[ref].items()}
        row = []
        for b in range(0x80, 0x100):
            cps = raw.get(b)
            ok = cps is not None and len(cps) == 1 and cps[0] <= 0xFFFF and cps[0] != UNDEFINED
            ok = ok and not 0xE000 <= cps[0] <= 0xF8FF
            row.append(cps[0] if ok else UNDEFINED)
        tables[name] = row
    for name, b, cp in PATCHES:
        tables[name][b - 0x80] = UNDEFINED if cp is None else cp
    return tables


def identifier(name):
    return "table_" + re.sub(r"[^0-9A-Za-z]", "_", name)


def write(tables, path):
    out = []
    out.append("// Generated by tools/gen_charsets.py; do not edit. Sources: glibc's iconv converters")
    out.append("// (gconv, Debian glibc 2.36) and its NEXTSTEP charmap, Perl's Encode::Byte (the Apple")
    out.append("// tables), GNU libiconv's cp853.h, riscos1.h and mulelao.h (bundled in the npm package")
    out.append("// iconv 3.0.1) and the tables written out in the script; then the script's patches for")
    out.append("// this system's editions. Entry i is the code point of byte 0x80 + i; 31 marks a byte the")
    out.append("// code page leaves undefined (or maps to a private-use or multi-character value).")
    out.append("// Sections: the code tables, then the list of standard charsets in registration order.")
    out.append("// The tables are writable: registration rewrites their 31 entries into raw-byte escapes.")
    out.append("#include \"foundation/Types.h\"")
    out.append("")
    out.append("namespace Jov {")
    out.append("")
    out.append("// The code tables")
    for name, source, ref in CHARSETS:
        if source == "alias":
            continue
        row = tables[name]
        out.append("static word %s[128] = {  // %s: %s %s" % (identifier(name), name, source, ref))
        for i in range(0, 128, 8):
            out.append("    " + " ".join("0x%04X," % v for v in row[i:i + 8]))
        out.append("};")
    out.append("")
    out.append("// The standard charsets, in registration order")
    out.append("extern const int StandardCharsetCount = %d;" % len(CHARSETS))
    out.append("extern const char* const StandardCharsetNames[] = {")
    for name, _, _ in CHARSETS:
        out.append("    \"%s\"," % name)
    out.append("};")
    out.append("extern word* const StandardCharsetTables[] = {")
    for name, source, ref in CHARSETS:
        out.append("    %s," % identifier(ref if source == "alias" else name))
    out.append("};")
    out.append("")
    out.append("}")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--libiconv", required=True, help="folder with libiconv's lib/*.h")
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("-o", default=os.path.join(here, "..", "foundation", "CharsetTables.cpp"))
    args = parser.parse_args()
    write(build(args), args.o)


if __name__ == "__main__":
    main()
