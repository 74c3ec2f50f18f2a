"""Each guard of the shell scripts given that reads the status of a pipe,
printed as FILE:LINE: TEXT, with quoted text shown as Q; exits 1 where
there is one. (tests/lint says why such a guard is wrong.)

    python3 tests/guarded_pipes.py SCRIPT...
"""
import re, sys

def commands(text):
    """Each command line of a script with its first line's number: quoted
    text and comments blanked, but for the commands of a substitution that
    is the value of an assignment (x="$(a | b)"); here-documents left
    out."""
    out, cur, start, line, i, n = [], [], 1, 1, 0, len(text)
    # The open quotes, and "(" for each parenthesis open within such a
    # substitution.
    stack, heredoc = [], None
    while i < n:
        c = text[i]
        if heredoc is not None:
            end = text.find("\n", i)
            end = n if end < 0 else end
            if text[i:end].strip() == heredoc:
                heredoc = None
            line, i = line + 1, end + 1
            start = line
            continue
        if stack and stack[-1] in "'\"":
            if stack[-1] == '"' and c == "\\":
                i += 2
                continue
            # (The value of an assignment, whose status is the pipe's.)
            if (stack == ['"'] and text.startswith("$(", i)
                    and re.search(r"(^|[\s;&|(])\w+=Q$", "".join(cur))):
                stack.append("(")
                cur.append("$(")
                i += 2
                continue
            if c == stack[-1]:
                stack.pop()
            elif c == "\n":
                line += 1
            i += 1
            continue
        if stack and c in "()":
            if c == "(":
                stack.append("(")
            else:
                stack.pop()
            cur.append(c)
            i += 1
            continue
        if stack and c == "\n":
            cur.append(" ")
            line, i = line + 1, i + 1
            continue
        if c == "\\" and text.startswith("\n", i + 1):
            cur.append(" ")
            line, i = line + 1, i + 2
            continue
        if c in "'\"":
            stack.append(c)
            cur.append("Q")
        elif c == "#" and (not cur or cur[-1] in " \t;(") and (len(cur) < 1 or cur[-1] != "$"):
            while i < n and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("<<", i) and not text.startswith("<<<", i):
            m = re.match(r"<<-?\s*['\"]?(\w+)['\"]?", text[i:])
            if m:
                heredoc = m.group(1)
            cur.append("<<")
            i += m.end() if m else 2
            continue
        elif c == "\n":
            joined = "".join(cur)
            if heredoc is None and re.search(r"(\|\||&&|[^|]\|)\s*$", joined):
                cur.append(" ")
            else:
                out.append((start, joined))
                cur, start = [], line + 1
            line += 1
        else:
            cur.append(c)
        i += 1
    out.append((start, "".join(cur)))
    return out

CASE_ARM = re.compile(r"^\s*[^\s()|;]+(\s*\|\s*[^\s()|;]+)*\)")
PIPE = re.compile(r"(?<![|>])\|(?!\|)")
GUARD = re.compile(r"(&&|\|\|)(?!\s*(true|:)\s*(\)|;|\}|$))")
CONDITION = re.compile(r"^\s*(if|elif|while|until|!)\s(.*?)(\b(then|do)\b|$)")
ONE_LINE = re.compile(r"^\s*(\w+)\(\)\s*\{(.*)\}\s*$")
OPENS = re.compile(r"^\s*(\w+)\(\)\s*\{\s*$")


def piped_functions(lines):
    """The functions whose last command is a pipeline: the status of a call
    is that pipeline's."""
    piped, opened, last = set(), None, ""
    for _, text in lines:
        one = ONE_LINE.match(text)
        if one and PIPE.search(one.group(2).rstrip("; ").split(";")[-1]):
            piped.add(one.group(1))
        elif OPENS.match(text):
            opened, last = OPENS.match(text).group(1), ""
        elif opened and text.strip() == "}":
            if PIPE.search(last):
                piped.add(opened)
            opened = None
        elif opened and text.strip():
            last = text
    return piped


bad = 0
for path in sys.argv[1:]:
    lines = commands(open(path, encoding="utf-8", errors="replace").read())
    piped = piped_functions(lines)
    for number, text in lines:
        text = CASE_ARM.sub("", text)
        pipe = PIPE.search(text)
        condition = CONDITION.match(text)
        call = re.match(r"^\s*(\w+)\b(?!\()", condition.group(2) if condition else text)
        if ((pipe and GUARD.search(text, pipe.end())) or (condition and PIPE.search(condition.group(2)))
                or (call and call.group(1) in piped and (condition or GUARD.search(text)))):
            print(f"{path}:{number}: {text.strip()}")
            bad = 1
sys.exit(bad)
