#!/usr/bin/env python3
"""Agreement of `pantrel-cli extract` with reference records, over a folder of saved pages.

usage: measure_extraction.py CLI FOLDER [--details FILE] [--any-jsonld | --all]

FOLDER holds `<name>.html` pages, each with `<name>.expected.json` (title, ingredients,
instructions_list). Only pages whose recipe is in JSON-LD (a Recipe node anywhere in a block)
or microdata are counted; --any-jsonld adds pages with JSON-LD blocks but no Recipe node,
--all every page. The reference's texts are compared after entity decoding, all after white-space collapsing; the
method markup is split into its list items, paragraphs and headings.
"""
import argparse
import html
import html.parser
import json
import pathlib
import re
import subprocess
import sys


def norm(text):
    """White space collapsed and trimmed; nothing decoded (what a user sees)."""
    if text is None:
        return ""
    return re.sub(r"\s+", " ", str(text)).strip()


def norm_theirs(text):
    """The reference's text, entity-decoded once."""
    return norm(html.unescape(str(text)) if text is not None else None)


class Blocks(html.parser.HTMLParser):
    """Text of each block (li, p, headings, div, br-separated lines) of method markup."""

    BLOCK = {"li", "p", "h1", "h2", "h3", "h4", "h5", "h6", "div", "ol", "ul", "br", "tr"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.blocks = []
        self.current = []

    def flush(self):
        text = re.sub(r"\s+", " ", "".join(self.current)).strip()
        if text:
            self.blocks.append(text)
        self.current = []

    def handle_starttag(self, tag, attrs):
        if tag in self.BLOCK:
            self.flush()

    def handle_endtag(self, tag):
        if tag in self.BLOCK:
            self.flush()

    def handle_data(self, data):
        self.current.append(data)


def steps_of(markup):
    parser = Blocks()
    parser.feed(markup or "")
    parser.close()
    parser.flush()
    return [norm(b) for b in parser.blocks if norm(b)]


def has_recipe_node(value):
    stack = [value]
    while stack:
        node = stack.pop()
        if isinstance(node, dict):
            kind = node.get("@type")
            if kind == "Recipe" or (isinstance(kind, list) and "Recipe" in kind):
                return True
            stack.extend(node.values())
        elif isinstance(node, list):
            stack.extend(node)
    return False


def structured(page_text):
    """"jsonld" when a JSON-LD block holds a Recipe node anywhere, "microdata" when an
    itemtype names Recipe, else None (a page for the fallback strategy)."""
    blocks = re.findall(r"<script[^>]*application/ld\+json[^>]*>(.*?)</script>", page_text,
                        re.S | re.I)
    for block in blocks:
        try:
            if has_recipe_node(json.loads(block, strict=False)):
                return "jsonld"
        except ValueError:
            continue
    if re.search(r"itemtype=[\"'][^\"']*Recipe", page_text):
        return "microdata"
    return "jsonld-other" if blocks else None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("cli")
    ap.add_argument("folder")
    ap.add_argument("--details")
    ap.add_argument("--all", action="store_true")
    ap.add_argument("--any-jsonld", action="store_true",
                    help="also count pages whose JSON-LD holds no Recipe node")
    args = ap.parse_args()

    totals = {"pages": 0, "title": 0, "ingredients": 0, "steps": 0, "refused": 0}
    details = []
    for page in sorted(pathlib.Path(args.folder).rglob("*.html")):
        expected_path = page.with_name(page.name[:-5] + ".expected.json")
        if not expected_path.exists():
            continue
        kind = structured(page.read_text(encoding="utf-8", errors="replace"))
        if not args.all and (kind is None or (kind == "jsonld-other" and not args.any_jsonld)):
            continue
        expected = json.loads(expected_path.read_text(encoding="utf-8"))
        totals["pages"] += 1
        run = subprocess.run([args.cli, "extract", str(page)], capture_output=True)
        entry = {"page": str(page.relative_to(args.folder)), "kind": kind}
        if run.returncode != 0:
            totals["refused"] += 1
            entry["refused"] = run.stderr.decode("utf-8", "replace").strip()
            details.append(entry)
            continue
        got = json.loads(run.stdout)
        checks = {
            "title": (norm(got.get("title")), norm_theirs(expected.get("title"))),
            "ingredients": ([norm(i) for i in got.get("ingredients", []) if norm(i)],
                            [norm_theirs(i) for i in expected.get("ingredients", [])
                             if norm_theirs(i)]),
            "steps": (steps_of(got.get("instructions")),
                      [norm_theirs(s) for s in expected.get("instructions_list", [])
                       if norm_theirs(s)]),
        }
        for field, (ours, theirs) in checks.items():
            if ours == theirs:
                totals[field] += 1
            else:
                entry[field] = {"ours": ours, "theirs": theirs}
        if len(entry) > 2:
            details.append(entry)

    n = max(totals["pages"], 1)
    print(f"pages {totals['pages']}  refused {totals['refused']}")
    for field in ("title", "ingredients", "steps"):
        print(f"{field:12s} {totals[field]:4d}  {100.0 * totals[field] / n:5.1f}%")
    if args.details:
        pathlib.Path(args.details).write_text(json.dumps(details, indent=1, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
