import os
HERE = os.path.dirname(os.path.abspath(__file__))
import json, collections
d = json.load(open(os.path.join(HERE, "notes.json")))
parts = [d[p] for p in ("rooms", "rest", "howto", "labels") if p in d]
sizes = {r: (w, h) for p in parts for r, w, h in p["files"]}
intro = open(os.path.join(HERE, "readme_intro.md")).read()
out = [intro]
groups = collections.OrderedDict()
for rel, what, state, where in [n for p in parts for n in p["notes"]]:
    key = rel.split("/")[0] + ("/" + rel.split("/")[1] if rel.startswith("rooms/") else "")
    if rel.startswith("("):
        key = last
        for wall in ("Counter", "Showcase", "Entrance", "Window"):
            if where.endswith(" on " + wall):
                key = "rooms/" + wall
    last = key
    groups.setdefault(key, []).append((rel, what, state, where))
order = ["title", "ui"] + ["rooms/" + v for v in ["Counter", "Showcase", "Entrance", "Window", "Capsule", "Drawer", "CupShelf", "Freezer", "PuddingCase",
         "Balloons", "CowPoster", "Chalkboard", "DoorPanel", "UnderTable", "Cat", "Table", "CookieJar", "CookieTray", "WindowView"]] + ["items", "howto", "bonus", "clear"]
for k in order:
    rows = groups[k]
    out.append("\n## %s\n" % k)
    cols = "| file | size | shows | state | where |" if k.startswith("rooms/") or k == "bonus" else "| file | size | shows | used for |"
    out.append(cols)
    out.append("|" + "---|" * cols.count("|")[:0] if False else "|" + "|".join(["---"] * (cols.count("|") - 1)) + "|")
    for rel, what, state, where in rows:
        name = rel if rel.startswith("(") else "`%s`" % rel
        sz = sizes.get(rel)
        if sz is None and "<" in rel:
            import re, fnmatch
            pat = re.sub(r"<[^>]+>", "*", rel)
            m = [s for r, s in sizes.items() if fnmatch.fnmatch(r, pat)]
            sz = m[0] if m else None
        szs = "%dx%d" % sz if sz else ""
        if cols.count("|") == 6:
            out.append("| %s | %s | %s | %s | %s |" % (name, szs, what, state, where))
        else:
            out.append("| %s | %s | %s | %s |" % (name, szs, what, state))
open(os.path.join(HERE, "..", "..", "assets", "sprites", "README.md"), "w").write("\n".join(out) + "\n")
