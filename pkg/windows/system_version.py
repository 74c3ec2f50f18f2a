"""Sets, in place, the version of Windows that a program's PE header asks
for: the operating system's version of its optional header.

    python3 pkg/windows/system_version.py PROGRAM MAJOR MINOR
"""
import struct, sys
path, major, minor = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
exe = bytearray(open(path, "rb").read())
# The optional header follows the PE sign and the file header; its
# operating system's version is at 40 in PE32 and PE32+ alike.
struct.pack_into("<HH", exe, struct.unpack_from("<I", exe, 0x3c)[0] + 24 + 40, major, minor)
open(path, "wb").write(exe)
