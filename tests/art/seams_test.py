#!/usr/bin/env python3
"""The seam rule of the art generator: it finds an opacity that nanosvg would apply to
overlapping pieces one by one, and the generator's faded drawing passes it."""

import os
import sys
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "art"))

import outline  # noqa: E402
import seams  # noqa: E402
from svglib import Svg  # noqa: E402


def problems(body):
    text = '<svg xmlns="http://www.w3.org/2000/svg" width="200px" height="200px" viewBox="0 0 200 200">%s</svg>' % body
    return seams.problems("test", ET.fromstring(text))


def spans(svg, y):
    """The spans a picture's only shape fills on row y."""
    root = ET.fromstring(svg.to_string())
    (path,) = [el for el in root.iter() if el.tag.endswith("path")]
    return seams.Region([outline.flatten(sub) for sub in outline.parse_path(path.get("d"))], "nonzero").spans(y)


class SeamRuleTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("faded group over overlapping circles",
             '<g opacity="0.8" fill="#fff"><circle cx="50" cy="50" r="30"/><circle cx="90" cy="50" r="30"/></g>', 1),
            ("faded group over circles apart",
             '<g opacity="0.8" fill="#fff"><circle cx="50" cy="50" r="20"/><circle cx="120" cy="50" r="20"/></g>', 0),
            ("faded group over rectangles that only touch",
             '<g opacity="0.5"><rect x="10" y="10" width="40" height="40"/><rect x="50" y="10" width="40" height="40"/></g>',
             0),
            ("faded group over shapes moved onto each other",
             '<g opacity="0.5"><circle cx="20" cy="20" r="15"/><g transform="translate(100 0) scale(0.5)">'
             '<circle cx="-150" cy="40" r="30"/></g></g>', 1),
            ("faded group over crossing lines",
             '<g opacity="0.6" stroke="#000" stroke-width="3"><line x1="0" y1="50" x2="200" y2="50"/>'
             '<line x1="100" y1="0" x2="100" y2="200"/></g>', 1),
            ("faded group over parallel lines",
             '<g opacity="0.6" stroke="#000" stroke-width="3"><line x1="0" y1="50" x2="200" y2="50"/>'
             '<line x1="0" y1="60" x2="200" y2="60"/></g>', 0),
            ("faded shape with a fill and a stroke",
             '<circle cx="50" cy="50" r="20" fill="#fff" stroke="#000" stroke-width="2" opacity="0.9"/>', 1),
            ("faded shape with a fill only",
             '<circle cx="50" cy="50" r="20" fill="#fff" opacity="0.9"/>', 0),
            ("faded line, whose fill covers nothing",
             '<path d="M10,10 L150,150" stroke="#000" stroke-width="4" opacity="0.5"/>', 0),
            ("opacity inside an opacity",
             '<g opacity="0.5"><circle cx="50" cy="50" r="10" opacity="0.5"/>'
             '<rect width="5" height="5" opacity="1"/></g>', 2),
            ("one path whose subpaths overlap",
             '<path d="M20,50a30,30 0 0 1 60,0a30,30 0 0 1-60,0zM60,50a30,30 0 0 1 60,0a30,30 0 0 1-60,0z"'
             ' opacity="0.7"/>', 0),
        ]
        for name, body, count in cases:
            with self.subTest(name):
                self.assertEqual(len(problems(body)), count, problems(body))

    def test_faded_shapes_are_one_path_filling_their_union(self):
        s = Svg(200, 200)
        with s.faded(0.7, fill="#ffffff"):
            s.circle(50, 50, 30)
            s.ellipse(90, 50, 40, 20)
            # drawn the other way round: turned, so that the overlap is no hole
            s.polygon([(60, 30), (60, 70), (140, 70), (140, 30)])
            with s.g("translate(100 0)"):
                s.rect(30, 40, 40, 20, rx=5)
        self.assertEqual(problems(s.to_string().split("\n", 1)[1].rsplit("</svg>", 1)[0]), [])
        self.assertEqual(s.to_string().count("<path"), 1)
        row = spans(s, 50.25)
        self.assertEqual(len(row), 1, row)
        self.assertAlmostEqual(row[0][0], 20, delta=0.2)
        self.assertAlmostEqual(row[0][1], 170, delta=0.2)

    def test_faded_outlined_circle_has_a_fill_and_a_ring_that_do_not_overlap(self):
        s = Svg(200, 200)
        s.faded_circle(100, 100, 40, "#ffffff", "#000000", 4, 0.85)
        body = s.to_string()
        self.assertEqual(problems(body.split("\n", 1)[1].rsplit("</svg>", 1)[0]), [])
        root = ET.fromstring(body)
        fill, ring = [el for el in root.iter() if el.tag.endswith("path")]
        fill_spans = seams.Region([outline.flatten(p) for p in outline.parse_path(fill.get("d"))], "nonzero").spans(100.25)
        ring_spans = seams.Region([outline.flatten(p) for p in outline.parse_path(ring.get("d"))], "nonzero").spans(100.25)
        self.assertEqual(len(fill_spans), 1)
        self.assertEqual(len(ring_spans), 2)  # the ring's two sides, with the fill between them
        self.assertAlmostEqual(ring_spans[0][0], 58, delta=0.1)
        self.assertAlmostEqual(ring_spans[0][1], fill_spans[0][0], delta=1e-6)
        self.assertAlmostEqual(ring_spans[1][0], fill_spans[0][1], delta=1e-6)
        self.assertAlmostEqual(ring_spans[1][1], 142, delta=0.1)

    def test_faded_group_refuses_shapes_with_their_own_paint(self):
        s = Svg(100, 100)
        with self.assertRaises(ValueError):
            with s.faded(0.5, fill="#ffffff"):
                s.circle(50, 50, 10, fill="#000000")

    def test_path_data_round_trips(self):
        d = "M10,10 L20,10 H30 V20 C40,20 40,30 30,30 S20,40 10,30 Q5,25 10,20 T10,10 A5,5 0 0 1 20,10 Z m5,5 l5,0 z"
        shape = outline.parse_path(d)
        again = outline.parse_path(outline.to_path_data(shape, lambda v: "%g" % round(v, 1)))
        self.assertEqual([outline.flatten(p) for p in again], [outline.flatten(p) for p in shape])
        self.assertEqual([p[2] for p in shape], [True, True])


if __name__ == "__main__":
    unittest.main()
