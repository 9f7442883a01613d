"""Text of content/art/README.md, written with the pictures so the lists stay true."""

import chickens
import customers
import station

TEXT = """# FryShop pictures

Every picture of the game, as SVG. They are drawn by our own code: **do not edit these files by
hand**, change the generator and run

    python3 scripts/art/generate.py

(Python 3, standard library only). The output is the same on every run; the generator removes
pictures it no longer makes and refuses to finish if a picture breaks the rules below.

## Rules every picture follows

The game loads the files with SDL2_image, whose built-in nanosvg rasterizer draws only: `path`,
`rect`, `circle`, `ellipse`, `line`, `polyline`, `polygon`, solid fills and strokes with their
opacities, linear and radial gradients (`stop-opacity` included; box-relative coordinates must be
written as percentages), `fill-rule`, and groups with transforms and opacities. It does not draw
`<text>`, `<use>`/`<symbol>`, filters (blur, shadows), masks, `clipPath`, patterns, CSS (`style`,
`class`) or embedded images, so none of them appear here. Opacity on nested groups does not
multiply in nanosvg, so only one level of group opacity is used. Nor does nanosvg fade a group
(or a shape with both a fill and a stroke) as a whole, as a browser does: it fades each shape,
and a fill and its stroke, one by one, so that where they overlap the overlap shows as a seam.
So an opacity lies only over pieces that do not overlap: overlapping shapes of one faded colour
are one path with a subpath each (all running the same way round, filled by the nonzero rule),
and a faded shape with an outline is a fill inside the outline's inner edge with the outline
as a ring round it. The generator refuses a picture that breaks this, and
`python3 scripts/art/generate.py --check` (a test) says whether these files are what it makes.
There is no text in any picture:
every text is localized and drawn by the game, except the game's name on the title's logo, which
is drawn art in each language (its letters are outlines taken from the game's own font, Nanum
Gothic Bold).

Each file has `width` and `height` in px, the intended size at the 1080x1920 reference screen, and
a matching `viewBox`; each file is smaller than 40 KB.

## What is here

| Path | Size | Content |
|---|---|---|
| Title/background | 1080x1920 | the shop street at dusk; the upper sky (y 100..650) is kept free for the logo |
| Title/logo_ko, Title/logo_en | 900x420 | round badge with a golden drumstick over a ribbon banner that carries the game's name in drawn letters, one per language |
| Title/logo_emblem | 900x420 | the same badge and ribbon without a name: a language without a logo of its own has the name set on it in its font |
| App/icon | 512x512 | the game's icon (desktop menu and window): a golden drumstick on a red badge, on a rounded square |
| Sky/0 .. Sky/3 | 1080x1920 | early evening, sunset, dusk, night with stars and moon; the distant town has the same shapes on every layer so the layers crossfade cleanly |
| Street/road | 1080x760 | shop forecourt, the grey walking band, kerb and road |
| Street/counter | 260x220 | the stall front where customers pay, its tray empty |
| Street/counter_piece | 40x40 | a drumstick on the counter's tray; the game shows one per fried piece in stock, up to five |
| Buildings/0 .. 4 | 900x900 | street stall, small shop, two-storey shop, brick restaurant, grand restaurant; ground at the bottom edge |
| Buildings/markers.json | | centre of each building's fryer window |
| Buildings/lights.json | | each building's lamps, bulbs and lit windows, with the radius of their glow |
| Basket/basket, oil, bubble | 420x300, 360x110, 220x220 | fryer with wire basket; oil surface and bubbling splash in light greys |
| Chickens/0 .. 55 | 400x400 | the recipes (list below) |
| Customers/Male/s/f, Female/s/f | 120x220 | 7 male and 6 female outfits, four walking frames each, bald |
| Customers/Man/Hair/... | 120x220 | 8 front hair, 6 long back hair, 6 tails, light grey |
| Chef/0 .. 7 | 400x400 | the chef from apprentice to legend |
| Icons/* | 96x96 | currencies, stock, the four buffs, menu buttons, the trophy of a finished quest chain |
| UI/* | various | buttons, tabs, panels, bars, slider, bubble, receipt, glow, sparkle, red mark, the menu buttons' name tags, the clock's board, the buffs' day badges, the title's touch ribbon, the receipt's stamp, the sky behind the building popup's picture |
| World/chicken_piece | 100x100 | the golden drumstick that flies up when a batch is done |
| World/light_glow | 200x200 | the warm glow of a light at night, fading to nothing at its edge |
| Tutorial/0 .. 10 | 800x800 | one illustration per tutorial page |

## What the scenes need to know

- **Fryer window markers.** `Buildings/markers.json` gives, per building level, the centre of the
  fryer window in pixels from the picture's centre with y pointing up: %(markers)s.
  The "ProgressHere" child of each building goes there (divide by the pixels per world unit when
  the building is a world sprite).
- **Lights at night.** `Buildings/lights.json` gives, per building level, a list of [x, y, radius]
  in the same pixels: where a `World/light_glow` of that radius goes over the building as the
  evening darkens the street, so that lamps, bulbs and lit windows seem to shine.
- **Street.** The customers' walking band of `Street/road` runs from %(band_top)d px to %(band_bot)d px
  above the picture's bottom edge (grey tiles); above it is the shop's forecourt, below it kerb and
  road. The top 32 px are a dark plinth on which the building's bottom edge can sit.
- **Customers and hair.** Bodies and hair layers share the 120x220 canvas and the head never moves
  between frames (head centre (%(hx)d, %(hy)d) px from the top left, radius %(hr)d; feet at y about 212), so
  every hair picture sits on every body and frame with no offset: give the hair renderers the same
  position, pivot and scale as the body. Draw order, back to front: back hair, body, tail, front
  hair. The figures face right (+x). Frames 0..3 are one step cycle (0 and 2 contact, 1 and 3
  passing); play them in order, faster for faster walkers.
- **Tinted pictures.** Hair layers, `Basket/oil` and `Basket/bubble` are light grey and white so that
  the colour the game multiplies in (hair tint, oil grade colour) shows with its shading intact.
- **Oil under the basket.** `Basket/oil` lies *under* `Basket/basket`, its centre at (%(ox)d, %(oy)d) px from
  the basket's top left corner (that is %(oxc)+d, %(oyc)+d px from the basket's centre, y up). The basket's rim
  has a hole there; the oil's edges are hidden under the rim.
- **Sky.** Layer 0 lies on top and fades first; layer 3 (night) stays.
- **Speech bubble.** The tail is at the bottom left (about 34, 106 px); the picture is meant to be
  stretched, so keep the text inside 20 px from the rounded edges.
- **Panels.** `UI/panel` has a %(ph)d px header band (from y 24), `UI/panel_small` a %(psh)d px one.
  `UI/slot` has a light square for an icon on its left (x 20..190). `UI/receipt` has a red strip at
  the top and a torn zigzag bottom (the last 40 px). `UI/tab_on` ends in the panel's cream colour so
  it joins the panel below it; `UI/tab_cover` darkens a tab.
- **Top bar.** `UI/top_bar`: wood band 0..180 px with a striped awning edge below it; the counters
  are laid out by the scene.

## Recipes

The plate shows the recipe's rank: 0..6 a red paper-lined basket, 7..13 a white plate, 14..20 a
wooden board, 21..27 a teal ceramic plate, 28..34 a marble board, 35..41 gold-rimmed china,
42..48 a silver platter (with a soft glow) and 49..55 a golden platter on red velvet (with rays).

| No. | Picture |
|---|---|
%(recipes)s

## Licence

These pictures and their generator are our own work, under the same licence as the game's code.
"""


def text(markers):
    ox, oy = station.OIL_CENTRE
    return TEXT % dict(
        markers=", ".join('%s: [%d, %d]' % (k, v[0], v[1]) for k, v in sorted(markers.items())),
        band_top=330, band_bot=120,
        hx=customers.HEAD[0], hy=customers.HEAD[1], hr=customers.HEAD_R,
        ox=ox, oy=oy, oxc=ox - 210, oyc=150 - oy,
        ph=150, psh=120,
        recipes="\n".join("| %d | %s |" % (n, chickens.describe(n)) for n in range(len(chickens.RECIPES))),
    )
