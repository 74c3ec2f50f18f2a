"""A build folder that the lint reads as it reads a real one: its cache
names the tree SOURCE lies in, and its compile commands name SOURCE alone,
compiled with the flags of the first entry of another build's.

    python3 tests/planted_database.py BUILD TREE SOURCE PLANTED_BUILD
"""
import json, os, sys
build, tree, source, planted = sys.argv[1:]
entry = json.load(open(os.path.join(build, "compile_commands.json")))[0]
entry["command"] = entry["command"].replace(entry["file"], source)
entry["file"] = source
entry["directory"] = planted
json.dump([entry], open(os.path.join(planted, "compile_commands.json"), "w"))
with open(os.path.join(planted, "CMakeCache.txt"), "w") as cache:
    cache.write("CMAKE_HOME_DIRECTORY:INTERNAL=" + tree + "\n")
