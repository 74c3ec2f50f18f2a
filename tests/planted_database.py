"""A database of the planted source alone, with the flags of the first
entry of another.

    python3 tests/planted_database.py COMPILE_COMMANDS.json PLANTED_DIR
"""
import json, sys
entry = json.load(open(sys.argv[1]))[0]
source = sys.argv[2] + "/planted.cc"
entry["command"] = entry["command"].replace(entry["file"], source)
entry["file"] = source
json.dump([entry], open(sys.argv[2] + "/compile_commands.json", "w"))
