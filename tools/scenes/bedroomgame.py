"""The bedroom's shape game, "BedroomMiniGame": six shapes on cushions at the sides of a starry
rug, and a board in the middle with a hole for each. Shapes and holes start see-through (the
game fades them in one after another), the title pops in and out, and then each shape goes into
its own hole."""

from builder import obj, r
from minigame import frame, grid, next_button, title

NAME = "BedroomMiniGame"

# The holes on the board, "ItemShadow1".."ItemShadow6", left to right and top to bottom:
# circle, square, triangle, star, heart, moon.
HOLES = grid(3, 2, (1.75, 2.1), centre=(0.0, 0.05))
# Where each shape waits: on the cushions, three a side, never beside its own hole.
LEFT, RIGHT, ROWS = -4.0, 4.0, (1.82, 0.0, -1.82)
HOMES = {3: (LEFT, ROWS[0]), 6: (LEFT, ROWS[1]), 2: (LEFT, ROWS[2]),
         4: (RIGHT, ROWS[0]), 1: (RIGHT, ROWS[1]), 5: (RIGHT, ROWS[2])}
HIDDEN = [1, 1, 1, 0]
PIECE_SIZE = 1.36


def hole(n):
    x, y = HOLES[n - 1]
    return obj(f"ItemShadow{n}", (x, y), [{"type": "SpriteRenderer", "sprite": f"BedroomMiniGame/Hole{n}",
                                          "color": HIDDEN, "sortingOrder": 2}])


def piece(n):
    return obj(f"Item{n}", HOMES[n], [
        {"type": "SpriteRenderer", "sprite": f"BedroomMiniGame/Piece{n}", "color": HIDDEN, "sortingOrder": 5},
        {"type": "BoxCollider2D", "size": [PIECE_SIZE, PIECE_SIZE]},
        # Sounded when the shape is lifted; each shape has a note of its own.
        {"type": "AudioSource", "clip": f"BedroomMiniGame/Lift{n}", "playOnAwake": False, "volume": 0.8}])


def objects():
    return frame("BedroomMiniGame/Music") + [
        obj("Background", components=[{"type": "SpriteRenderer", "sprite": "BedroomMiniGame/Background",
                                       "sortingOrder": 0}]),
        obj("Game", components=[{"type": "MiniGameBedroom", "NextBtn": "Canvas/Next"}]),
        *[hole(n) for n in range(1, 7)],
        *[piece(n) for n in range(1, 7)],
        # Matched shapes are moved in here: six children mean six matches.
        obj("ItemsPick"),
        title("BedroomMiniGame/Title", (0, r(0.3))),
        {"template": "MiniGame/Celebration"},
        obj("Canvas", components=[{"type": "Canvas", "sortingOrder": 10}],
            children=[next_button("Game", "Next")]),
    ]
