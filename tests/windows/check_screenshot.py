#!/usr/bin/python3
"""check_screenshot.py PICTURE WIDTH HEIGHT SCALE: the window as brastel-screenshot drew it on
Windows is the designed size at the screen's scale, and its list of moves (left column) shows
rows of text, not an empty box: at least a tenth of the list's rows hold dark pixels."""
import sys

from PIL import Image


def main():
    path, width, height, scale = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    picture = Image.open(path).convert("L")
    if picture.size != (width, height):
        print(f"check_screenshot: {path} is {picture.size[0]}x{picture.size[1]}, "
              f"not {width}x{height}")
        return 1
    # The list box's inside, clear of its border, its scroll bar and the selected first row.
    left, top, right, bottom = (scale * n for n in (12, 42, 110, 360))
    rows_with_text = sum(
        1 for y in range(top, bottom)
        if any(picture.getpixel((x, y)) < 96 for x in range(left, right)))
    if rows_with_text * 10 < bottom - top:
        print(f"check_screenshot: the list of {path} looks empty "
              f"({rows_with_text} of {bottom - top} rows hold text)")
        return 1
    print(f"check_screenshot: {width}x{height}, {rows_with_text} rows of the list hold text")
    return 0


if __name__ == "__main__":
    sys.exit(main())
