"""The architecture of the demo house, in pixels of the 799 x 563 plans."""

from dataclasses import dataclass

import furniture as f

WIDTH, HEIGHT = 799, 563
OUTLINE = (30, 28, 769, 535)


@dataclass(frozen=True)
class Room:
    name: str
    # left, top, right, bottom
    box: tuple
    floor: str
    # Where the name's baseline starts; the top left corner when left out.
    label: tuple = None

    def label_at(self):
        return self.label or (self.box[0] + 16, self.box[1] + 24)


@dataclass(frozen=True)
class Opening:
    """A gap of `length` from (x, y), in a wall that runs across ("h") or down ("v")."""
    kind: str
    axis: str
    x: int
    y: int
    length: int
    # A door opens towards larger (1) or smaller (-1) coordinates.
    swing: int = 1


@dataclass(frozen=True)
class Zone:
    name: str
    file: str
    level: int
    rooms: list
    openings: list
    # drawing, x, y, width, height, and the side that its back is on ("N" when left out)
    things: list
    outdoors: bool = False

    def room_at(self, x, y):
        return next(r for r in self.rooms if r.box[0] <= x < r.box[2] and r.box[1] <= y < r.box[3])


O = Opening
STAIRS = (f.stairs, 524, 392, 63, 139)

ZONES = [
    Zone("Piano terra", "piano-terra.png", 0, [
        Room("Soggiorno", (30, 28, 450, 310), "wood"),
        Room("Cucina", (450, 28, 769, 310), "tiles"),
        Room("Studio", (30, 310, 260, 535), "wood"),
        Room("Ingresso", (260, 310, 590, 535), "stone"),
        Room("Bagno", (590, 310, 769, 535), "tiles", (660, 334)),
    ], [
        O("window", "h", 150, 28, 140), O("window", "h", 330, 28, 80), O("window", "h", 595, 28, 100),
        O("window", "v", 30, 120, 110), O("window", "v", 30, 390, 70), O("window", "h", 90, 535, 100),
        O("window", "h", 618, 535, 60), O("arch", "h", 355, 310, 80), O("arch", "v", 450, 195, 85),
        O("door", "h", 475, 310, 46, -1), O("door", "v", 260, 346, 46, -1), O("door", "v", 590, 328, 46),
        O("door", "h", 372, 535, 52, -1),
    ], [
        (f.rug, 66, 128, 180, 132), (f.sofa, 78, 98, 156, 52), (f.table, 120, 182, 72, 40),
        (f.sofa, 228, 172, 48, 52, "E"), (f.tv_unit, 85, 285, 140, 21, "S"), (f.dining, 310, 100, 94, 140),
        (f.plant, 412, 40, 30, 30),
        (f.counter, 560, 33, 166, 36), (f.counter, 726, 33, 38, 222, "E"), (f.sink, 615, 38, 62, 26),
        (f.hob, 731, 150, 28, 50, "E"), (f.wardrobe, 722, 257, 42, 49, "E"), (f.island, 545, 140, 120, 70),
        (f.shelves, 565, 287, 120, 19, "S"),
        (f.rug, 84, 384, 124, 76), (f.desk, 86, 458, 112, 70, "S"), (f.shelves, 236, 410, 20, 118, "E"),
        (f.sofa, 40, 350, 44, 46, "W"), (f.plant, 42, 496, 28, 28),
        (f.rug, 366, 356, 64, 110), (f.counter, 264, 430, 20, 84, "W"), (f.plant, 480, 496, 30, 30), STAIRS,
        (f.basin, 732, 352, 32, 76, "E"), (f.shower, 698, 462, 66, 68), (f.toilet, 610, 488, 28, 42, "S"),
        (f.toilet, 652, 492, 26, 38, "S"),
    ]),
    Zone("Primo piano", "primo-piano.png", 1, [
        Room("Camera", (30, 28, 350, 310), "wood"),
        Room("Bagno", (350, 28, 520, 310), "tiles", (366, 296)),
        Room("Cameretta", (520, 28, 769, 310), "wood"),
        Room("Terrazzo", (30, 310, 260, 535), "deck"),
        Room("Disimpegno", (260, 310, 590, 535), "stone"),
        Room("Ospiti", (590, 310, 769, 535), "wood", (660, 334)),
    ], [
        O("window", "h", 170, 28, 110), O("window", "h", 400, 28, 70), O("window", "h", 630, 28, 90),
        O("window", "v", 769, 190, 70), O("window", "h", 620, 535, 80), O("window", "h", 340, 535, 110),
        O("window", "h", 150, 310, 95), O("railing", "v", 30, 314, 225), O("railing", "h", 26, 535, 230),
        O("door", "h", 285, 310, 46, -1), O("door", "h", 455, 310, 46, -1), O("door", "h", 532, 310, 46, -1),
        O("door", "v", 590, 328, 46), O("door", "v", 260, 420, 46),
    ], [
        (f.rug, 100, 96, 126, 156), (f.bed, 35, 116, 150, 116, "W"), (f.bedside, 35, 82, 30, 30),
        (f.bedside, 35, 236, 30, 30), (f.wardrobe, 312, 33, 35, 190, "E"),
        (f.bath, 372, 35, 126, 54), (f.basin, 353, 150, 32, 96, "W"), (f.toilet, 477, 150, 40, 28, "E"),
        (f.toilet, 481, 196, 36, 26, "E"),
        (f.round_rug, 580, 125, 104, 104), (f.bed, 698, 40, 64, 128), (f.desk, 523, 80, 62, 96, "W"),
        (f.wardrobe, 620, 274, 144, 33, "S"),
        (f.lounger, 52, 362, 40, 96), (f.lounger, 102, 362, 40, 96), (f.bistro, 160, 440, 84, 60),
        (f.plant, 42, 494, 32, 32), (f.plant, 80, 498, 28, 28), (f.plant, 114, 498, 28, 28),
        (f.rug, 330, 376, 150, 70), (f.sofa, 345, 486, 100, 42, "S"), (f.plant, 480, 496, 30, 30), STAIRS,
        (f.bed, 700, 400, 62, 128, "S"), (f.bedside, 666, 500, 28, 28), (f.wardrobe, 593, 420, 30, 108, "W"),
    ]),
    Zone("Taverna", "taverna.png", -1, [
        Room("Garage", (30, 28, 260, 535), "stone"),
        Room("Taverna", (260, 28, 769, 310), "wood"),
        Room("Cantina", (260, 310, 430, 535), "tiles"),
        Room("Scale", (430, 310, 590, 535), "stone", (446, 520)),
        Room("Lavanderia", (590, 310, 769, 535), "tiles", (650, 334)),
    ], [
        O("shutter", "h", 62, 535, 166), O("window", "h", 600, 28, 80), O("window", "v", 30, 120, 60),
        O("window", "v", 769, 120, 60), O("door", "v", 260, 246, 46), O("arch", "h", 470, 310, 85),
        O("door", "v", 430, 328, 46, -1), O("door", "v", 590, 328, 46),
    ], [
        (f.car, 89, 216, 112, 232), (f.counter, 125, 33, 130, 32), (f.shelves, 236, 90, 21, 130, "E"),
        (f.rug, 325, 105, 150, 110), (f.tv_unit, 355, 33, 130, 16), (f.sofa, 322, 205, 156, 52, "S"),
        (f.table, 368, 140, 64, 36), (f.billiards, 555, 95, 170, 96), (f.island, 600, 244, 150, 62, "S"),
        (f.plant, 730, 38, 30, 30),
        (f.wine_rack, 263, 350, 26, 178, "W"), (f.wine_rack, 296, 504, 128, 26, "S"),
        (f.barrel, 388, 400, 34, 34), (f.barrel, 388, 442, 34, 34), STAIRS,
        (f.washer, 598, 490, 40, 40, "S"), (f.washer, 642, 490, 40, 40, "S"), (f.basin, 690, 498, 72, 32, "S"),
        (f.barrel, 724, 350, 38, 38), (f.counter, 736, 400, 28, 70, "E"),
    ]),
    Zone("Giardino", "giardino.png", 0, [
        Room("Viale", (105, 300, 205, 535), "stone"),
        Room("Pergola", (415, 130, 545, 310), "deck", (427, 150)),
        Room("Piscina", (545, 80, 745, 310), "tiles", (561, 101)),
        Room("Orto", (560, 390, 745, 515), "soil", (572, 408)),
        Room("Prato", OUTLINE, "lawn", (400, 512)),
    ], [
        O("shutter", "h", 105, 535, 100), O("door", "h", 262, 535, 38, -1),
    ], [
        (f.path, 262, 312, 38, 215), (f.roof, 90, 120, 325, 185), (f.pool, 580, 114, 140, 176),
        (f.dining, 440, 168, 80, 112), (f.lounger, 600, 318, 28, 60, "S"), (f.lounger, 640, 318, 28, 60, "S"),
        (f.parasol, 680, 322, 52, 52), (f.vegetables, 572, 418, 161, 87),
        (f.tree, 46, 42, 76, 76), (f.tree, 128, 46, 54, 54), (f.tree, 425, 42, 70, 70),
        (f.tree, 440, 385, 96, 96), (f.tree, 44, 455, 54, 54), (f.tree, 46, 350, 46, 46),
        (f.plant, 218, 322, 30, 30), (f.plant, 218, 380, 30, 30), (f.plant, 218, 438, 30, 30),
        (f.plant, 316, 314, 30, 30), (f.plant, 352, 314, 30, 30),
    ], outdoors=True),
]
