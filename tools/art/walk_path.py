"""The walking game's path through the kitchen garden, in world units (y up): its corridors, where
the walk starts and ends, and the hedges around it. The art draws it and the scene script gives
the hedges their colliders from it, so what the child sees is what stops the walker. Plain data,
without imports of the drawing kit, so either script can read it."""

# The view, 10.62 x 6.04 units, and the path's corridors in it (x0, y0, x1, y1), world units,
# y up. Each is 1.3 wide, so a walker 0.56 across turns a corner without being lined up.
VIEW_W, VIEW_H = 10.62, 6.04
PPU = 100
CORRIDORS = [
    (-4.85, -1.65, -1.05, -0.35),
    (-2.35, -1.65, -1.05, 1.95),
    (-2.35, 0.65, 1.75, 1.95),
    (0.45, -1.65, 1.75, 1.95),
    (0.45, -1.65, 4.15, -0.35),
    (2.85, -1.65, 4.15, 2.2),
]
START = (-4.1, -1.0)
GOAL = (3.5, 1.5)
# Sunflowers by the path that nod when touched (world units).
SUNFLOWERS = [(-3.4, 0.9), (-0.3, -0.5), (2.3, 0.7), (4.75, 0.2)]


def hedge_boxes():
    """The hedges as boxes (x0, y0, x1, y1) covering the view but the path: the grid of every
    corridor edge, its cells off the path, merged along each row."""
    xs = sorted({-VIEW_W / 2, VIEW_W / 2, *[c[0] for c in CORRIDORS], *[c[2] for c in CORRIDORS]})
    ys = sorted({-VIEW_H / 2, VIEW_H / 2, *[c[1] for c in CORRIDORS], *[c[3] for c in CORRIDORS]})
    on_path = lambda x, y: any(c[0] <= x <= c[2] and c[1] <= y <= c[3] for c in CORRIDORS)
    boxes = []
    for y0, y1 in zip(ys, ys[1:]):
        run = None
        for x0, x1 in zip(xs, xs[1:]):
            wall = not on_path((x0 + x1) / 2, (y0 + y1) / 2)
            if wall and run:
                run[2] = x1
            elif wall:
                run = [x0, y0, x1, y1]
                boxes.append(run)
            else:
                run = None
    return [tuple(round(v, 3) for v in b) for b in boxes]
