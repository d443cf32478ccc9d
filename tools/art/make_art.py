#!/usr/bin/env python3
"""Draws every picture sheet of the game into data/art/, with the resource list art.qrc and
manifest.txt (sizes, frame counts and the placeholder pixels of the recoloured sheets), and the
scalable desktop icon icon/marevast2.svg.

    python3 tools/art/make_art.py [REPO_ROOT]

Python 3 standard library only; the output depends on the sources alone (run it twice, get
the same bytes).
"""

import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import areamap       # noqa: E402
import cities        # noqa: E402
import emblem        # noqa: E402
import glyphs        # noqa: E402
import nations       # noqa: E402
import palette as P  # noqa: E402
import terrain       # noqa: E402
import units         # noqa: E402
from pixel import strip, write_png  # noqa: E402

# Sheets whose placeholder colours the game replaces by the owner's colours.
RECOLOURED = {"map/ArmiesList.png", "map/FleetsList.png", "battle/BatMapList.png"}


def sheets(repo_root):
    """(relative path, canvas, frame count, opaque) for every sheet, in resource order."""
    out = [
        ("toolbar/commands.png", strip(glyphs.commands()), 9, False),
        ("toolbar/nations.png", nations.nation_sheet(), 34, False),
        ("about/about.png", emblem.about_picture(), 1, True),
    ]
    for n in emblem.ICON_SIZES:
        out.append((f"icon/marevast2-{n}.png", emblem.icon(n), 1, False))
    out += [
        ("map/TerrainList.png", strip(terrain.terrain_frames()), 13, True),
        ("map/Cities1List.png", strip(cities.city_frames(0)), 16, True),
        ("map/Cities2List.png", strip(cities.city_frames(1)), 16, True),
        ("map/Cities3List.png", strip(cities.city_frames(2)), 16, True),
        ("map/Cities4List.png", strip(cities.city_frames(3)), 16, True),
        ("map/CapitalsList.png", strip(cities.capital_frames()), 16, True),
        ("map/ArmiesList.png", strip(units.army_frames()), 3, True),
        ("map/FleetsList.png", strip(units.fleet_frames()), 3, True),
        ("unitmap/buttons.png", strip(glyphs.unit_map_buttons()), 15, False),
        ("areamap/buttons.png", strip(glyphs.area_map_buttons()), 13, False),
        ("areamap/MapsList.png", strip(areamap.map_looks(repo_root)), 2, True),
        ("areamap/PointsList.png", strip(areamap.marker_frames()), 10, True),
        ("battle/BatMapList.png", strip(units.battle_frames()), 17, True),
        ("battle/buttons.png", strip(glyphs.battle_buttons()), 8, False),
    ]
    return out


def main():
    repo_root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                                os.path.join(os.path.dirname(__file__), "..", ".."))
    art = os.path.join(repo_root, "data", "art")
    manifest = ["# Picture sheets drawn by tools/art/make_art.py; do not edit by hand.",
                "# path | width | height | frames | purple 0x800080 | white 0xFFFFFF | blue 0xFF0000 | crc32",
                "# (placeholder pixel counts are given for the sheets the game recolours, else -;",
                "#  crc32 is the CRC-32 of the whole PNG file, so a stale manifest is noticed)"]
    qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/art">']
    for rel, canvas, frames, opaque in sheets(repo_root):
        path = os.path.join(art, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_png(canvas, path, opaque)
        counts = " | ".join(str(canvas.count(p)) for p in P.PLACEHOLDERS) if rel in RECOLOURED else "- | - | -"
        with open(path, "rb") as f:
            crc = zlib.crc32(f.read()) & 0xFFFFFFFF
        manifest.append(f"{rel} | {canvas.width} | {canvas.height} | {frames} | {counts} | {crc:08x}")
        qrc.append(f"  <file>{rel}</file>")
    qrc += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(art, "manifest.txt"), "w") as f:
        f.write("\n".join(manifest) + "\n")
    with open(os.path.join(art, "art.qrc"), "w") as f:
        f.write("\n".join(qrc))
    # The desktop's scalable icon: the same shapes as the PNG icons (installed, not a resource).
    with open(os.path.join(art, "icon", "marevast2.svg"), "w") as f:
        f.write(emblem.icon_svg())
    print(f"wrote {len(qrc) - 6} sheets to {art}")


if __name__ == "__main__":
    main()
