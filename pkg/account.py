"""The account of every guard of the release's checks: each fail "..." of
pkg/KIND/check, pkg/check-release and pkg/check.sh, and each skip (echo
"SKIPPED: ..."), must be said by a row of a table that ran that check
(pkg/check.sh's, which every check sources, by any table). Prints each
guard that no such row said, as FILE: MESSAGE (FILE: SKIPPED: MESSAGE for
a skip), one a line. A guard that the account cannot read (a fail not followed by its
message in double quotes), or whose message is nothing but expansions, and
so would match anything, is an error.

    python3 pkg/account.py SOURCE_DIR SEEN_DIR TABLE=CHECK...

SEEN_DIR holds a file for each table, named as the table, with the lines
FAILED: ... and SKIPPED: ... that its checks said; CHECK is the script, below SOURCE_DIR,
that the table's rows ran.
"""
import os
import re
import shlex
import sys

# A call of fail: the word as a command, after a line's start, a blank, a
# brace or one of ( ; | &.
CALL = re.compile(r'(?:^|(?<=[\s{(;|&]))fail(?=\s|$)', re.M)


# A loop over words: for NAME in WORDS; do (or WORDS \ and more lines).
LOOP = re.compile(r"^( *)for (\w+) in ((?:[^;\n]|\\\n)*?); do$", re.M)


def loops(text):
    """Each loop of a script over words written in it: its name, its words
    and the span of text it holds, up to the done of its own indentation."""
    for m in LOOP.finditer(text):
        try:
            words = shlex.split(m.group(3).replace("\\\n", " "))
        except ValueError:
            continue
        if any("$" in word for word in words):
            continue
        end = re.compile(r"^" + m.group(1) + r"done\b", re.M).search(text, m.end())
        yield m.group(2), words, m.end(), end.start() if end else len(text)


def quoted(text, i):
    """The text of a double-quoted string from i, after its opening quote,
    up to its closing one, with the quotes inside its expansions."""
    depth, out = 0, []
    while i < len(text):
        c = text[i]
        if c == "\\":
            out.append(text[i:i + 2])
            i += 2
            continue
        if c == "$" and text[i + 1:i + 2] in "({":
            depth += 1
            out.append(text[i:i + 2])
            i += 2
            continue
        if depth and c in ")}":
            depth -= 1
        elif c == '"':
            if not depth:
                break
            j = text.index('"', i + 1)
            out.append(text[i:j + 1])
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


# A check's skip: the line SKIPPED: ... that tells CTest it was skipped.
SKIP = re.compile(r'echo "SKIPPED: ')


def templates(path):
    """Each guard of a script, as its verdict (FAILED or SKIPPED) and its
    message: each fail "..." and each echo "SKIPPED: ...", its text up to
    the closing quote, with the quotes inside its expansions; in a loop over
    words written in the script, one for each word, which stands for the
    loop's name. A fail that is defined, or that stands in a comment, is
    none; any other that is not followed by a quoted text is an error."""
    text = open(path).read()
    spans = list(loops(text))
    found = []
    for m in CALL.finditer(text):
        line = text[text.rfind("\n", 0, m.start()) + 1:m.start()]
        if "#" in line or text.startswith("fail()", m.start()):
            continue
        if not text.startswith(' "', m.end()):
            number = text.count("\n", 0, m.start()) + 1
            raise ValueError(f"{path}:{number}: a guard the account cannot read")
        found.append((m.start(), "FAILED", quoted(text, m.end() + 2)))
    for m in SKIP.finditer(text):
        found.append((m.start(), "SKIPPED", quoted(text, m.end())))
    for at, verdict, template in sorted(found):
        each = [template]
        for name, words, start, end in spans:
            uses = re.compile(r"\$(\{" + name + r"\}|" + name + r"\b)")
            if start <= at < end and uses.search(template):
                each = [uses.sub(lambda _: word.replace("\\", "\\\\"), t) for t in each
                        for word in words]
        for t in each:
            yield verdict, t


def pattern(template):
    """The message as a regular expression, each expansion matching
    anything, and the words of its own."""
    parts, words, i = [], [], 0
    while i < len(template):
        c = template[i]
        if c == "$" and template[i + 1:i + 2] in "({":
            opening, closing = template[i + 1], {"(": ")", "{": "}"}[template[i + 1]]
            depth, i = 1, i + 2
            while i < len(template) and depth:
                depth += {opening: 1, closing: -1}.get(template[i], 0)
                i += 1
            parts.append(".*")
        elif c == "$" and re.match(r"\$(\w+|[*@#?$!])", template[i:]):
            i += re.match(r"\$(\w+|[*@#?$!])", template[i:]).end()
            parts.append(".*")
        elif c == "\\" and i + 1 < len(template):
            parts.append(re.escape(template[i + 1]))
            words.append(template[i + 1])
            i += 2
        else:
            parts.append(re.escape(c))
            words.append(c)
            i += 1
    return re.compile("".join(parts)), "".join(words)


def main():
    src, seen = sys.argv[1:3]
    checks = {}
    for argument in sys.argv[3:]:
        table, check = argument.split("=", 1)
        checks.setdefault(check, []).append(table)
    said = {}
    for table in {t for tables in checks.values() for t in tables}:
        path = os.path.join(seen, table)
        said[table] = [line.rstrip("\n") for line in open(path)] if os.path.exists(path) else []
    shared = "pkg/check.sh"
    for check in sorted(checks) + [shared]:
        tables = list(said) if check == shared else checks[check]
        lines = [line for table in tables for line in said[table]]
        count = 0
        for verdict, template in templates(os.path.join(src, check)):
            count += 1
            regex, words = pattern(template)
            if not re.search(r"\w", words):
                raise ValueError(f"{check}: the guard \"{template}\" says nothing of its own")
            prefix = verdict + ": "
            if not any(line.startswith(prefix) and regex.search(line[len(prefix):]) for line in lines):
                print(check + ": " + ("" if verdict == "FAILED" else prefix) + template)
        if count == 0:
            raise ValueError(f"{check}: no guard read")


if __name__ == "__main__":
    try:
        main()
    except (ValueError, OSError) as error:
        sys.exit(str(error))
