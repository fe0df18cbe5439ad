"""Checks of the art generator that need no Windows: the file writers read back what they wrote, the
border pieces put each colour where its role says, the card sheets have the grid the table control
divides, the skin strings read as numbers, and the same input draws the same bytes."""
import os
import sys

sys.dont_write_bytecode = True  # run from the source tree at build time: leave no caches there
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from canvas import Canvas, colorref, rgb  # noqa: E402
import cards  # noqa: E402
import catalogues  # noqa: E402
import chrome  # noqa: E402
import formats  # noqa: E402
import themes  # noqa: E402


class WritersReadBack(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.canvas = Canvas(5, 3, "#102030")
        self.canvas.fill_rect(1, 1, 3, 2, "#C81E1E")

    def test_bitmap_keeps_pixels_and_row_padding(self):
        path = os.path.join(self.folder, "a.bmp")
        formats.write_bmp(path, self.canvas)  # 5 x 3 bytes a row: padded to 16
        self.assertEqual(54 + 16 * 3, os.path.getsize(path))
        back = formats.read_bmp(path)
        self.assertEqual(bytes(self.canvas.pixels), bytes(back.pixels))

    def test_png_keeps_pixels_and_alpha(self):
        self.canvas.pixels[(2 * 5 + 4) * 4 + 3] = 0
        path = os.path.join(self.folder, "a.png")
        formats.write_png(path, self.canvas)
        self.assertEqual(bytes(self.canvas.pixels), bytes(formats.read_png(path).pixels))

    def test_colorref_is_bgr(self):
        self.assertEqual(0x2E6B1E, colorref("#1E6B2E"))


class Geometry(unittest.TestCase):
    def test_border_piece_colours_follow_the_role(self):
        profile = ["#000000", "#111111", "#222222", "#333333", "#444444", "#555555"]
        top = chrome.frame_piece("top", profile)
        self.assertEqual(rgb("#000000"), top.get(3, 0))
        self.assertEqual(rgb("#555555"), top.get(3, 5))
        corner = chrome.frame_piece("br", profile)
        self.assertEqual(rgb("#000000"), corner.get(5, 2))
        self.assertEqual(rgb("#555555"), corner.get(0, 0))

    def test_card_sheets_divide_into_thirteen_by_five(self):
        theme = themes.DEFAULT
        sheet = cards.face_sheet(theme)
        self.assertEqual((949, 490), (sheet.width, sheet.height))
        self.assertEqual(rgb(theme["felt"]), sheet.get(73 * 5, 98 * 4 + 40))  # an unused cell
        self.assertEqual(rgb("#FFFFFF"), sheet.get(73 * 12 + 8, 98 * 3 + 49))  # ace of spades
        small = cards.small_sheet(theme)
        self.assertEqual((0, 0), (small.width % 13, small.height % 5))

    def test_skin_strings_are_decimal_numbers_except_the_folder(self):
        for theme in themes.THEMES:
            for sid, text in themes.skin_strings(theme).items():
                if sid == 147:
                    self.assertLessEqual(len(text), 31)
                else:
                    self.assertRegex(text, r"^-?\d{1,19}$", "string %d" % sid)

    def test_drawing_is_deterministic(self):
        first = cards.back(themes.VARIANT)
        second = cards.back(themes.VARIANT)
        self.assertEqual(bytes(first.pixels), bytes(second.pixels))
        self.assertNotEqual(bytes(cards.back(themes.DEFAULT).pixels), bytes(first.pixels))


class Catalogues(unittest.TestCase):
    def _sections(self, data):
        self.assertFalse(data.startswith(b"\xef\xbb\xbf"), "no byte-order mark")
        text = data.decode("gbk")
        sections, current = {}, None
        for line in text.split("\r\n"):
            if line.startswith("["):
                current = sections.setdefault(line.strip("[]"), {})
            elif "=" in line:
                key, value = line.split("=", 1)
                current.setdefault(key.lower(), value)
        return sections

    def test_actions_fill_two_pages_with_files_for_every_item(self):
        sections = self._sections(catalogues.action_config())
        types = int(sections["PUBLIC"]["typecount"])
        self.assertEqual(2, types)
        previews, movies = catalogues.action_pictures()
        names, ids = [], set()
        for t in range(types):
            items = sections["TYPE%d" % t]
            for i in range(int(items["itemcount"])):
                names.append(items["item%dname" % i])
                ids.add((t, int(items["item%did" % i])))
                self.assertIn(items["item%dpreview" % i], previews)
                stem = items["item%dswf" % i][:-len(".swf")]
                self.assertIn(stem + ".gif", movies)
                width, height = items["item%dshowsize" % i].split(",")
                self.assertGreater(int(width), 0)
        self.assertGreater(len(names), 24, "more than one page of 24 cells")
        self.assertEqual(1, names.count("哈哈笑"))
        self.assertEqual(len(names), len(ids), "no duplicate ids")

    def test_avatars_fit_their_core_rectangle(self):
        public = self._sections(catalogues.avatar_config())["PUBLIC"]
        width, height = (int(v) for v in public["avactorigionsize"].split(","))
        left, top, right, bottom = (int(v) for v in public["avactcorerect"].split(","))
        self.assertEqual(catalogues.AVATAR_SIZE, (right - left, bottom - top))
        self.assertTrue(0 <= left < right <= width and 0 <= top < bottom <= height)
        self.assertEqual("male.gif", public["defaultavatarmale"])
        self.assertEqual("female.gif", public["defaultavatarfemale"])


if __name__ == "__main__":
    unittest.main()
