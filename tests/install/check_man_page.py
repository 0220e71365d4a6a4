#!/usr/bin/env python3
"""Checks a manual page against the --help of the program it documents.

    check_man_page.py PAGE PROGRAM

--help is where a new option or subcommand is added first, so it is the truth, and the
manual page must follow it both ways: each option of --help is an item of OPTIONS (or, for
a subcommand, of its subsection of COMMANDS), and each item there is an option of --help;
each subcommand has its subsection, its synopsis line naming its arguments and options, and
an example; each exit status --help names is an item of EXIT STATUS and no other one is.
The synopsis of a program without subcommands is its usage line.
"""

import re
import subprocess
import sys

failures = []


def fail(message):
    failures.append(message)


def run_help(program, *words):
    done = subprocess.run([program, *words, "--help"], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"FAIL: {program} {' '.join(words)} --help exited {done.returncode}")
    return done.stdout


def blocks(help_text):
    """The indented lines under each 'Title:' line of a help text."""
    found = {}
    title = None
    for line in help_text.splitlines():
        heading = re.fullmatch(r"(\w[\w ]*):", line)
        if heading:
            title = heading.group(1)
            found[title] = []
        elif not line.strip():
            title = None
        elif title is not None:
            found[title].append(line)
    return found


def option_names(line):
    """The names before the description of an option line: '-o,--output TEXT  the file'."""
    head = re.split(r"\s{2,}", line.strip())[0]
    return {word for word in re.split(r"[,\s]+", head) if word.startswith("-")}


def help_options(help_text):
    options = []
    for line in help_text.splitlines():
        if re.match(r"\s+-", line):
            options.append(option_names(line))
    return options


def entries(block):
    """The first word of each entry of a block; deeper indented lines continue one."""
    return [line.split()[0] for line in block if re.match(r"  \S", line)]


def plain(roff_line):
    """What a reader sees of one roff line, near enough to find words in it."""
    macro = re.match(r"\.(\w+)\s*", roff_line)
    line = roff_line[macro.end():] if macro else roff_line
    words = [word.strip('"') for word in re.findall(r'"[^"]*"|\S+', line)]
    # Alternating-font macros (.BR, .RI, ...) join their arguments without a space.
    alternating = macro and macro.group(1) in ("BR", "RB", "BI", "IB", "IR", "RI")
    line = "".join(words) if alternating else " ".join(words)
    line = re.sub(r"\\f[BIRP]|\\&|\\\(\w\w", "", line)
    return line.replace("\\-", "-").replace("\\~", " ").strip()


def sections(page_text, macro):
    """Maps each heading of level macro (.SH or .SS) to the roff lines under it."""
    found = {}
    name = None
    for line in page_text.splitlines():
        if line.startswith(macro + " "):
            name = plain(line)
            found[name] = []
        elif line.startswith(".SH "):
            name = None
        elif name is not None:
            found[name].append(line)
    return found


def items(lines):
    """The heads of the .TP items among roff lines, as a reader sees them."""
    return [plain(lines[i + 1]) for i, line in enumerate(lines[:-1]) if line.startswith(".TP")]


def item_options(lines):
    return [names for names in (option_names_of_item(head) for head in items(lines)) if names]


def option_names_of_item(head):
    return {word.rstrip(",") for word in head.split() if word.startswith("-")}


def compare_options(where, documented, helped):
    # An option's short and long names go together: "-V, --version" is not "-v, --version".
    for names in helped:
        if names not in documented:
            fail(f"{where}: {', '.join(sorted(names))} is in --help but not in the manual page")
    for item in documented:
        if item not in helped:
            fail(f"{where}: {', '.join(sorted(item))} is in the manual page but not in --help")


def synopsis_entries(lines):
    """The synopsis as a reader sees it, one entry per .br."""
    text = []
    for line in lines:
        if line.startswith(".br"):
            text.append("\n")
        else:
            text.append(" " + plain(line))
    return [" ".join(entry.split()) for entry in "".join(text).split("\n") if entry.strip()]


def exit_statuses(help_text):
    after = help_text.split("Exit status:", 1)
    if len(after) < 2:
        return set()
    return set(re.findall(r"(?:^|[;:,.])\s*(\d+)\s", after[1]))


def main():
    page_path, program = sys.argv[1], sys.argv[2]
    with open(page_path, encoding="utf-8") as page_file:
        page = page_file.read()
    name = program.rsplit("/", 1)[-1]
    help_text = run_help(program)
    top = sections(page, ".SH")
    for required in ("SYNOPSIS", "OPTIONS", "EXIT STATUS", "EXAMPLES"):
        if required not in top:
            fail(f"{page_path}: no {required} section")
    if failures:
        return

    help_blocks = blocks(help_text)
    synopsis = synopsis_entries(top["SYNOPSIS"])
    examples = " ".join(plain(line) for line in top["EXAMPLES"])
    subcommands = entries(help_blocks.get("Subcommands", []))
    # CLI11 titles its options; a hand-written help may list them under its usage alone.
    options_text = "\n".join(help_blocks["Options"]) if "Options" in help_blocks else help_text
    compare_options(f"{page_path} OPTIONS", item_options(top["OPTIONS"]), help_options(options_text))

    if not subcommands:
        usage = re.search(r"^Usage: (.*)$", help_text, re.M)
        if usage and usage.group(1).strip() not in synopsis:
            fail(f"{page_path}: the synopsis {synopsis} is not the usage '{usage.group(1)}'")
    else:
        commands = sections("\n".join(top.get("COMMANDS", [])), ".SS")
        for extra in set(commands) - set(subcommands):
            fail(f"{page_path}: COMMANDS documents '{extra}', which --help does not list")
        for subcommand in subcommands:
            where = f"{page_path} {subcommand}"
            if subcommand not in commands:
                fail(f"{where}: the subcommand has no subsection in COMMANDS")
                continue
            sub_help = run_help(program, subcommand)
            # Each subcommand's -h is the program's, documented once under OPTIONS.
            helped = [names for names in help_options(sub_help) if not names & {"-h", "--help"}]
            compare_options(where, item_options(commands[subcommand]), helped)
            line = next((s for s in synopsis if s.startswith(f"{name} {subcommand} ")), None)
            if line is None:
                fail(f"{where}: no synopsis line")
            else:
                words = set(re.split(r"[\s\[\]|]+", line))
                for positional in entries(blocks(sub_help).get("Positionals", [])):
                    if positional not in words:
                        fail(f"{where}: the synopsis lacks {positional}")
                for names in helped:
                    if not names & words:
                        fail(f"{where}: the synopsis lacks {' '.join(sorted(names))}")
            if not re.search(rf"\b{re.escape(name)} {re.escape(subcommand)}\b", examples):
                fail(f"{where}: no example")

    documented = {head for head in items(top["EXIT STATUS"]) if head.isdigit()}
    helped = exit_statuses(help_text)
    if helped and documented != helped:
        fail(f"{page_path}: EXIT STATUS lists {sorted(documented, key=int)}, "
             f"--help names {sorted(helped, key=int)}")


main()
for failure in failures:
    print(f"FAIL: {failure}", file=sys.stderr)
sys.exit(1 if failures else 0)
