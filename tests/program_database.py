"""The build's compile commands of the programs' C++ sources, each source
once for each way it is compiled (the probes share the program's), in
DATABASE/compile_commands.json, and the sources in DATABASE/sources. The
tests are built in a folder of their own, and left out so, and so is
assembly; any other source fails it. The DOS build's g++ tuning is
dropped, as clang's tools refuse it.

    python3 tests/program_database.py SOURCES_DIR/ BUILD DATABASE
"""
import json, os, re, sys
sources, build, database = sys.argv[1:]
kept, seen = [], set()
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    if (not entry["file"].startswith(sources)
            or os.path.realpath(entry["directory"]) != os.path.realpath(build)):
        continue
    # The analysers read C++; assembly (the DOS entry stub) is the one other
    # kind of source, and any other would go unread.
    if entry["file"].endswith(".S"):
        continue
    if not entry["file"].endswith(".cc"):
        sys.exit("the database names a source that no analyser reads: " + entry["file"])
    entry["command"] = re.sub(r" (-fno-tree-loop-distribute-patterns|-mpreferred-stack-boundary=\d+)(?= )",
                              "", entry["command"])
    alike = (entry["file"], re.sub(r" -o \S+", "", entry["command"]))
    if alike not in seen:
        seen.add(alike)
        kept.append(entry)
json.dump(kept, open(os.path.join(database, "compile_commands.json"), "w"), indent=1)
with open(os.path.join(database, "sources"), "w") as out:
    out.writelines(f + "\n" for f in dict.fromkeys(e["file"] for e in kept))
