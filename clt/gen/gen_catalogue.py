#!/usr/bin/env python3
"""Writes the CLT catalogue tables (../bsp_katalog_daten.cpp) from katalog.md.

Standard library only. Run from anywhere:  python3 clt/gen/gen_catalogue.py
With --check it writes nothing and fails when the committed file differs from what it would write.
The script checks the block and product counts, the product names against the name lists, the
layer sums against the thickness in each name and the layer counts against the count in each name;
every departure must be listed in KNOWN_* below, otherwise it stops without writing.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "katalog.md")
TARGET = os.path.join(HERE, "..", "bsp_katalog_daten.cpp")

TOTAL_BLOCKS = 24
TOTAL_PRODUCTS = 507
MAX_LAYERS = 20
MAX_PRODUCTS = 50

# Products whose layer sum differs from the thickness in the name: (block, index) -> layer sum.
# They are kept as they are: project files address products by index. Block 0 gives its layers
# with one decimal (23.3 for a third of 70), so its sums sit 0.1 to 1.3 mm off the nominal value.
KNOWN_SUM = {
    (0, 0): 69.9, (0, 1): 79.9, (0, 3): 89.9,
    (0, 14): 180.1, (0, 15): 190.1, (0, 16): 200.1, (0, 17): 210.1, (0, 18): 220.1,
    (0, 19): 230.1, (0, 20): 240.1,
    (0, 21): 258.7, (0, 22): 268.7, (0, 23): 278.7, (0, 24): 288.7, (0, 25): 298.7,
    (0, 26): 308.7,
    (11, 20): 320.0,   # second "L300 8s-2" is the 320 mm product
    (12, 18): 280.0,   # "300 9ss": eight filled layers and an empty ninth
    (17, 26): 300.0,   # second "CLT 280/7ss": eight layers, 300 mm
    (18, 5): 99.0,     # "CLT 100c/3s": 3 x 33 mm
    (18, 13): 130.0,   # second "CLT 120b/5s": 20/30/30/30/20
    (22, 8): 160.0,    # "BBS 2 125 140/5s" carries the layers of the 160 mm product
    (23, 8): 160.0,    # "BBS 2 XL 140/5s" likewise
}
# Products whose layer count differs from the count in the name: (block, index) -> layer count.
KNOWN_COUNT = {
    (17, 26): 8,
    (22, 4): 5, (22, 5): 5, (22, 8): 7, (22, 9): 7, (22, 10): 7, (22, 11): 7, (22, 12): 7,
    (22, 13): 7, (22, 14): 7, (22, 15): 7,
    (23, 4): 5, (23, 5): 5, (23, 8): 7, (23, 9): 7, (23, 10): 7, (23, 11): 7, (23, 12): 7,
    (23, 13): 7, (23, 14): 7, (23, 15): 7,
}
# Per-layer value 'faktor' other than 1: (block, product name, layer index) -> value.
LAYER_FACTOR = {
    (0, "150", 4): 0.0, (0, "300", 8): 0.0, (0, "310", 8): 0.0,
    (9, "300 9s", 8): 0.0, (9, "320 9s", 8): 0.0,
    (20, "280/9s-2", 7): 2.0, (20, "320/9s-2", 7): 2.0,
}
# Torsional shear strength [N/mm2] by block (default 2.5) and per product.
TORSION_BLOCK = {4: 2.0, 5: 2.0, 6: 2.0, 7: 2.0, 22: 2.0, 23: 2.0}
TORSION_PRODUCT = {(17, "CLT 180/5s"): 3.7}


def fail(msg):
    sys.stderr.write("gen_catalogue: " + msg + "\n")
    sys.exit(1)


def cp850(text):
    """C string literal body in code page 850 with escapes for every non-ASCII byte."""
    out = []
    raw = text.encode("cp850")
    for i, b in enumerate(raw):
        if b >= 0x80:
            out.append("\\x%02X" % b)
            # A hex escape would swallow a following hex digit: split the literal there.
            if i + 1 < len(raw) and chr(raw[i + 1]) in "0123456789abcdefABCDEF":
                out.append('" "')
        elif chr(b) in '"\\':
            out.append("\\" + chr(b))
        else:
            out.append(chr(b))
    return "".join(out)


def parse_layer(token, style):
    """One layer token: 'x20', 'y33.3', 'x40(C40)' (style 'xt') or '23.3x', '(100/3)y' ('tx')."""
    grade = 5
    material = 0
    if style == "xt":
        m = re.fullmatch(r"([xy])([0-9.]+)(\(C40\))?", token)
        if not m:
            fail("bad layer %r" % token)
        direction = 0 if m.group(1) == "x" else 1
        thick_expr = m.group(2)
        if m.group(3):
            grade = 9
    else:
        m = re.fullmatch(r"(\(100/3\)|[0-9.]+)([xy])", token)
        if not m:
            fail("bad layer %r" % token)
        direction = 0 if m.group(2) == "x" else 1
        thick_expr = m.group(1)
    if thick_expr == "(100/3)":
        value, cexpr = 100.0 / 3.0, "100.0 / 3.0"
    else:
        value = float(thick_expr)
        cexpr = repr(value)
    return {"t": value, "c": cexpr, "dir": direction, "mat": material, "grade": grade,
            "factor": 1.0}


def parse_layers(text, style):
    text = text.strip()
    empty_ninth = False
    if text.endswith("+ empty 9th layer (0)"):
        empty_ninth = True
        text = text[: -len("+ empty 9th layer (0)")].strip()
    # "31.2y (material 13, grade 5)" marks one layer of another material.
    tokens = []
    for m in re.finditer(r"(\S+)(\s*\(material (\d+), grade (\d+)\))?", text):
        layer = parse_layer(m.group(1), style)
        if m.group(2):
            layer["mat"] = int(m.group(3))
            layer["grade"] = int(m.group(4))
        tokens.append(layer)
    if empty_ninth:
        tokens.append({"t": 0.0, "c": "0.0", "dir": 0, "mat": 0, "grade": 0, "factor": 0.0})
    return tokens


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def unquote(s):
    s = s.strip()
    if not (s.startswith('"') and s.endswith('"')):
        fail("expected a quoted name: %r" % s)
    return s[1:-1]


def name_geometry(block, name):
    """(thickness, layer count) that a product name states; either may be None."""
    if block == 0:
        m = re.match(r"^(\d+)", name)
        count = 4 if name.endswith("-4L") else None
        return float(m.group(1)), count
    if block in (6, 7):
        m = re.fullmatch(r"KLH (\d+)s+ (\d+) D[LQ]", name)
        return float(m.group(2)), int(m.group(1))
    m = re.search(r"(\d+)[a-eL]?[/ ](\d+)s", name)
    if not m:
        fail("no thickness in name %r" % name)
    return float(m.group(1)), int(m.group(2))


def main():
    lines = open(SOURCE, encoding="utf-8").read().split("\n")

    # Block table.
    blocks = []
    i = lines.index("## Blocks")
    for line in lines[i + 1:]:
        if line.startswith("## "):
            break
        c = cells(line) if line.startswith("|") else None
        if not c or not c[0].isdigit():
            continue
        blocks.append({"id": int(c[0]), "name": unquote(c[1]), "display": unquote(c[2]),
                       "n": int(c[3]), "faktor": c[4], "a": c[5], "b": c[6], "products": []})
    if len(blocks) != TOTAL_BLOCKS or [b["id"] for b in blocks] != list(range(TOTAL_BLOCKS)):
        fail("block table must hold ids 0..23 in order")

    # Name lists of blocks 1..16.
    name_lists = {}
    for line in lines:
        m = re.match(r"^- Block (\d+), (\d+) products: (.*)\.$", line)
        if m:
            names = re.findall(r'"([^"]*)"', m.group(3))
            if len(names) != int(m.group(2)):
                fail("name list of block %s: %d names for %s" % (m.group(1), len(names),
                                                                   m.group(2)))
            name_lists[int(m.group(1))] = names

    # Per-product shear strengths of blocks 1 and 2.
    NUMBERED = r'"([^"]+)" ([0-9]+(?:\.[0-9]+)?)'
    shear = {}
    for line in lines:
        if line.startswith("Per-product `schubfestigkeit` of block 1:"):
            part1, part2 = line.split("Of block 2:")
            shear[1] = [(n, float(v)) for n, v in re.findall(NUMBERED, part1)]
            shear[2] = [(n, float(v)) for n, v in re.findall(NUMBERED, part2)]
    if set(shear) != {1, 2}:
        fail("per-product shear strengths of blocks 1 and 2 missing")

    # Build-ups of blocks 1..16 (style x20) and of blocks 0, 17..23 (style 20x).
    current = None
    style = None
    for line in lines:
        m = re.match(r"^## Block (\d+) ", line)
        if m:
            current, style = int(m.group(1)), "xt"
            continue
        m = re.match(r'^\*\*Products of block (\d+) \("(.*)"\)\*\*$', line)
        if m:
            current, style = int(m.group(1)), "tx"
            if blocks[current]["name"] != m.group(2):
                fail("block %d heading names %r" % (current, m.group(2)))
            continue
        if current is None or not re.match(r"^\| \d+ \| \"", line):
            continue
        c = cells(line)
        index = int(c[0])
        prod = {"index": index, "name": unquote(c[1]), "layers": parse_layers(c[2], style),
                "f_v": 0.0, "source": c[3] if style == "xt" else "given"}
        if current == 21:
            prod["f_v"] = float(c[3])
        blk = blocks[current]
        if index != len(blk["products"]):
            fail("block %d: index %d out of order" % (current, index))
        blk["products"].append(prod)

    total = 0
    for blk in blocks:
        bid, prods = blk["id"], blk["products"]
        if len(prods) != blk["n"]:
            fail("block %d holds %d products, the block table says %d" % (bid, len(prods),
                                                                         blk["n"]))
        if not 0 < len(prods) <= MAX_PRODUCTS:
            fail("block %d: product count %d" % (bid, len(prods)))
        total += len(prods)
        if 1 <= bid <= 16:
            if [p["name"] for p in prods] != name_lists[bid]:
                fail("block %d: names differ from the name list" % bid)
        if bid in shear:
            if [n for n, _ in shear[bid]] != [p["name"] for p in prods]:
                fail("block %d: shear strength list does not follow the products" % bid)
            for p, (_, v) in zip(prods, shear[bid]):
                p["f_v"] = v
        for p in prods:
            key = (bid, p["index"])
            n = len(p["layers"])
            if not 1 <= n <= MAX_LAYERS:
                fail("%s: %d layers" % (key, n))
            if 1 <= bid <= 16 and n < 3:
                fail("%s: fewer than three layers" % (key,))
            layer_sum = sum(l["t"] for l in p["layers"])
            name_t, name_n = name_geometry(bid, p["name"])
            expect_t = KNOWN_SUM.get(key, name_t)
            if abs(layer_sum - expect_t) > 1e-9:
                fail("%s %r: layer sum %.4f, expected %.4f" % (key, p["name"], layer_sum,
                                                                expect_t))
            if key in KNOWN_SUM and abs(name_t - layer_sum) < 1e-9:
                fail("%s listed as a departure but matches its name" % (key,))
            expect_n = KNOWN_COUNT.get(key, name_n)
            if expect_n is not None and n != expect_n:
                fail("%s %r: %d layers, expected %d" % (key, p["name"], n, expect_n))
            for k, l in enumerate(p["layers"]):
                outer = k in (0, n - 1)
                if l["grade"] == 9 and not (bid in (15, 16) and outer):
                    fail("%s: grade C40 on an inner layer or outside blocks 15 and 16" % (key,))
                if bid in (15, 16) and outer and l["grade"] != 9:
                    fail("%s: outer layer of blocks 15 and 16 must be C40" % (key,))
            for (fb, fname, fk), value in LAYER_FACTOR.items():
                if fb == bid and fname == p["name"]:
                    if fk >= n:
                        fail("%s: no layer %d for its factor" % (key, fk))
                    p["layers"][fk]["factor"] = value
            p["f_T"] = TORSION_PRODUCT.get((bid, p["name"]), TORSION_BLOCK.get(bid, 2.5))
    if total != TOTAL_PRODUCTS:
        fail("%d products, expected %d" % (total, TOTAL_PRODUCTS))
    for (fb, fname, _) in LAYER_FACTOR:
        if not any(p["name"] == fname for p in blocks[fb]["products"]):
            fail("layer factor for unknown product %r of block %d" % (fname, fb))
    for (tb, tname) in TORSION_PRODUCT:
        if not any(p["name"] == tname for p in blocks[tb]["products"]):
            fail("torsion value for unknown product %r of block %d" % (tname, tb))

    # Output.
    out = []
    w = out.append
    w("// Generated by clt/gen/gen_catalogue.py from clt/gen/katalog.md. Do not edit by hand.")
    w("")
    w('#include "clt/bsp_katalog_daten.h"')
    w("")
    w("const BSP_Katalog_Schicht BSP_KATALOG_SCHICHTEN[] = {")
    first_layer = 0
    n_layers = 0
    for blk in blocks:
        for p in blk["products"]:
            p["first"] = first_layer
            w("    // block %d, %d \"%s\"" % (blk["id"], p["index"], cp850(p["name"])))
            for l in p["layers"]:
                w("    {%s, %d, %d, %d, %r}," % (l["c"], l["dir"], l["mat"], l["grade"],
                                                 l["factor"]))
            first_layer += len(p["layers"])
    n_layers = first_layer
    w("};")
    w("")
    w("const BSP_Katalog_Produkt BSP_KATALOG_PRODUKTE[] = {")
    for blk in blocks:
        for p in blk["products"]:
            w('    {"%s", %d, %d, %r, %r},' % (cp850(p["name"]), len(p["layers"]), p["first"],
                                              p["f_v"], p["f_T"]))
    w("};")
    w("")
    w("const BSP_Katalog_Block BSP_KATALOG_BLOECKE[BSP_ANZAHL_HERSTELLER] = {")
    first_product = 0
    for blk in blocks:
        w('    {"%s", "%s", %d, %d, %s, %s, %s},' % (
            cp850(blk["name"]), cp850(blk["display"]), blk["n"], first_product, blk["faktor"],
            blk["a"] + ".0", blk["b"] + ".0"))
        first_product += blk["n"]
    w("};")
    w("")
    w("const int BSP_KATALOG_ANZAHL_SCHICHTEN = %d;" % n_layers)
    w("const int BSP_KATALOG_ANZAHL_PRODUKTE = %d;" % first_product)
    w("")
    w("static_assert(sizeof(BSP_KATALOG_PRODUKTE) / sizeof(BSP_KATALOG_PRODUKTE[0]) == %d, "
      "\"product count\");" % TOTAL_PRODUCTS)
    w("static_assert(sizeof(BSP_KATALOG_SCHICHTEN) / sizeof(BSP_KATALOG_SCHICHTEN[0]) == %d, "
      "\"layer count\");" % n_layers)
    w("")
    text = "\n".join(out)
    if "--check" in sys.argv[1:]:
        with open(TARGET, encoding="ascii") as f:
            if f.read() != text:
                fail("%s is out of date: run gen_catalogue.py" % os.path.normpath(TARGET))
        print("gen_catalogue: %s is up to date" % os.path.normpath(TARGET))
        return
    with open(TARGET, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print("gen_catalogue: %d blocks, %d products, %d layers -> %s"
          % (len(blocks), total, n_layers, os.path.normpath(TARGET)))


if __name__ == "__main__":
    main()
