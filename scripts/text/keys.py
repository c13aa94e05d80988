"""Moves the inline texts of Text components into assets/text/ja.json, giving each Text a key.

Run once per batch of templates: python3 scripts/text/keys.py FILE... (paths under assets/).
Texts already keyed are left alone; a key already in the table must hold the same text."""
import json
import re
import sys
from collections import OrderedDict
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
TABLE = ASSETS / "text" / "ja.json"

# Texts shown in several places share one key.
SHARED = {"とじる": "common.close", "もどる": "common.back", "メニュー": "common.menu", "答えを見る": "common.viewAnswer",
          "答え": "answer.heading", "ヒント": "hint.heading"}

# Keys by file and object path, where the automatic name would say less.
NAMED = {
    ("scenes/Title.json", "TitleCanvas/TitleBand/TitleText"): "title.name",
    ("scenes/Title.json", "TitleCanvas/OtherAppButton/Label"): "title.otherApps",
    ("scenes/Title.json", "TitleCanvas/Copyright"): "title.copyright",
    ("scenes/Clear.json", "ClearCanvas/ClearCard/ClearTitle"): "clear.title",
    ("scenes/Clear.json", "ClearCanvas/ClearCard/ClearMessage"): "clear.message",
    ("scenes/Clear.json", "ClearCanvas/ClearCard/BackToTitleButton/Label"): "clear.backToTitle",
}


def auto_key(file, path):
    stem = Path(file).stem
    m = re.match(r"(Hint|Answer)Panel_(\w+)$", stem)
    if m:
        return "%s.%s" % (m.group(1).lower(), m.group(2))
    m = re.search(r"HowToPage(\d+)/(\w+)$", path)
    if m:
        return "howTo.page%s.%s" % (m.group(1), m.group(2)[0].lower() + m.group(2)[1:])
    parts = path.split("/")[1:]
    if parts and parts[-1] == "Label" and len(parts) > 1:
        parts = parts[:-1]
    name = parts[-1] if parts else stem
    area = re.sub(r"(Canvas|Panel)$", "", stem)
    area = area[0].lower() + area[1:]
    return "%s.%s" % (area, name[0].lower() + name[1:])


def convert(file, table):
    p = ASSETS / file
    data = json.loads(p.read_text(), object_pairs_hook=OrderedDict)
    changed = []

    def walk(o, parent):
        name = o.get("name") or o.get("template", "?")
        path = parent + "/" + name if parent else name
        for c in o.get("components", []):
            if c.get("type") != "Text" or not c.get("text"):
                continue
            text = c["text"]
            key = NAMED.get((file, path)) or SHARED.get(text) or auto_key(file, path)
            if key in table and table[key] != text:
                sys.exit("%s: %s: key %s already holds %r" % (file, path, key, table[key]))
            table[key] = text
            items = list(c.items())
            c.clear()
            for k, v in items:
                if k == "text":
                    c["key"] = key
                else:
                    c[k] = v
            changed.append((path, key))
        for ch in o.get("children", []):
            walk(ch, path)

    for root in data["objects"] if "objects" in data else [data]:
        walk(root, "")
    return p, data, changed


def main():
    table = json.loads(TABLE.read_text(), object_pairs_hook=OrderedDict) if TABLE.exists() else OrderedDict()
    for file in sys.argv[1:]:
        p, data, changed = convert(file, table)
        if not changed:
            continue
        # Keep the file's own layout: replace each "text": "..." of a Text by its key.
        src = p.read_text()
        for path, key in changed:
            text = table[key]
            pattern = re.compile(r'"text":(\s*)' + re.escape(json.dumps(text, ensure_ascii=False)))
            src, n = pattern.subn(lambda m: '"key":' + m.group(1) + json.dumps(key), src, count=1)
            if n != 1:
                sys.exit("%s: %s: cannot find the text in the file" % (file, path))
        p.write_text(src)
        print(file, len(changed))
    TABLE.parent.mkdir(exist_ok=True)
    TABLE.write_text(json.dumps(table, ensure_ascii=False, indent=2) + "\n")


main()
