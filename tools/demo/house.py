"""What is installed in the demo house: sections, devices, counters, scenes and favourites."""

from dataclasses import dataclass, replace

DIGITAL, ANALOG, COLOUR = 0, 1, 20
# Nothing in the demo may reach beyond this computer.
CAMERAS = "http://127.0.0.1:8081"
PAGES = "http://127.0.0.1:8082"


@dataclass(frozen=True)
class Kind:
    icon: int
    control: str = "qodDigital"
    low: float = 0
    high: float = 1
    step: float = 1
    unit: str = ""
    state_type: int = DIGITAL
    locked: bool = False
    presets: tuple = ()


@dataclass(frozen=True)
class Device:
    """One icon. `x` and `y` are its centre on the plan; a device shown twice has two of these."""
    id: int
    label: str
    kind: Kind
    x: int = 0
    y: int = 0
    value: object = 0
    # The room's name when left out.
    description: str = None


def numbered(*labels):
    return tuple(enumerate(labels))


def motor(icon, first="Su", second="Giù"):
    return Kind(icon, "qodAnalogButtons", high=2, state_type=ANALOG, presets=numbered("Stop", first, second))


def sensor(icon, idle, active):
    return Kind(icon, locked=True, presets=numbered(idle, active))


def reading(icon, unit, low, high, step=1):
    return Kind(icon, "qodAnalogNumber", low, high, step, unit, ANALOG, locked=True)


def choice(icon, control, *labels):
    return Kind(icon, control, high=len(labels) - 1, state_type=ANALOG, presets=numbered(*labels))


def sound(icon, file):
    return Kind(icon, "qodAnalogMusic", high=100, unit=file, state_type=ANALOG)


def viewer(icon, address):
    return Kind(icon, "qodPopup", unit=address)


def camera(name, icon=15000):
    return viewer(icon, f"jpg:{CAMERAS}/{name}.jpg")


def player(name):
    return Kind(16000, "qodMediaCat", unit=f"{PAGES}/{name}")


def needs_server(kind):
    """Cameras, the door phone, web pages and players show nothing without the test server, so the demo
    leaves them out; the test server's house has them."""
    return kind.control in ("qodPopup", "qodMediaCat")


def counter(unit, high, step=1):
    return reading(20003, unit, 0, high, step)


def gauge(unit, high, step=1):
    return replace(counter(unit, high, step), control="qodAnalogSlider")


CEILING, WALL_LAMP, SPOT, GARDEN_LAMP = Kind(1000), Kind(1001), Kind(1002), Kind(1003)
DIMMER = Kind(1010, "qodAnalogSlider", high=100, unit="%", state_type=ANALOG,
              presets=((0, "Spenta"), (20, "Notte"), (50, "Relax"), (80, "Lettura"), (100, "Massimo")))
RGB = Kind(1020, "qodAnalogRGB", high=255, state_type=COLOUR)
SOCKET, FAN, SPRINKLER, BOILER, COOLER = Kind(2000), Kind(2001), Kind(2002), Kind(2003), Kind(2004)
LOCK = Kind(2005, presets=numbered("Aperta", "Chiusa"))
PUSH_BUTTON = Kind(2010, low=1)
SHUTTER, BLIND, AWNING = motor(3000), motor(3001), motor(3002)
GARAGE_DOOR, CURTAIN, GATE = (motor(icon, "Apri", "Chiudi") for icon in (3003, 3010, 3011))
ARMING = Kind(4000, presets=numbered("Disinserito", "Inserito"))
SIREN, CHIME, SPEAKER = sound(4001, "alarm.mp3"), sound(4002, "campanello.mp3"), sound(4002, "melodia.mp3")
MOTION = sensor(5000, "Riposo", "Movimento")
DOOR, WINDOW = sensor(5001, "Chiusa", "Aperta"), sensor(5002, "Chiusa", "Aperta")
SMOKE, FLOOD = sensor(5003, "Normale", "Fumo"), sensor(5004, "Asciutto", "Acqua")
SCENE = Kind(10000, "qodScene")
SET_POINT = Kind(20000, "qodAnalogNumber", 5, 30, 0.5, "°C", ANALOG,
                 presets=((7, "Antigelo"), (17, "Notte"), (18.5, "Eco"), (21.5, "Comfort")))
THERMOMETER, HYGROMETER = reading(20001, "°C", -30, 80, 0.1), reading(20002, "%", 0, 100)
SEASON = choice(21000, "qodAnalogNumber", "Spento", "Inverno", "Estate", "Auto")
SPEED = choice(21000, "qodAnalogNumber", "Ferma", "Bassa", "Media", "Alta")
SOURCE = choice(21000, "qodAnalogNumber", "TV", "Film", "Giochi", "Musica")
RADIO = choice(30000, "qodText", "Spenta", "Classica", "Jazz", "Notizie", "Rock", "Lounge")
ALARM_MODE = choice(30000, "qodText", "Disinserito", "Totale", "Notte", "Perimetro")
SWITCH_TEXT = Kind(30001, "qodText", presets=numbered("No", "Sì"))
STATUS_TEXT = replace(SWITCH_TEXT, locked=True, presets=numbered("Assente", "Presente"))

# id: label, colour, tabs
SECTIONS = {
    1: ("Gestione", 0xFF9900, ["Luci", "Aperture", "Clima", "Utenze"]),
    2: ("Sicurezza", 0xEA4C42, ["Allarme", "Fumo e acqua", "Telecamere"]),
    3: ("Scenari", 0x3E84CA, []),
    4: ("Risparmio", 0x9BB33C, ["Energia elettrica", "Acqua, gas e calore"]),
    5: ("Media", 0xB0C1E8, ["Audio", "Video"]),
    6: ("Musica", 0xAD89D3, []),
    7: ("Orari", 0xFDC035, []),
    8: ("Orologio", 0xB0C1E8, []),
}

D = Device
# zone: tab: icons
DEVICES = {
    "Piano terra": {
        "Luci": [
            D(1, "Lampadario", DIMMER, 155, 200, 70),
            D(2, "Luce colorata", RGB, 265, 76, "255;120;40"),
            D(3, "Tavolo", CEILING, 357, 160, 1),
            D(4, "Piantana", WALL_LAMP, 72, 238),
            D(5, "Isola", CEILING, 605, 166, 1),
            D(6, "Sottopensile", SPOT, 680, 96),
            D(7, "Scrivania", DIMMER, 145, 425),
            D(8, "Plafoniera", CEILING, 398, 400),
            D(9, "Luce scale", WALL_LAMP, 485, 430),
            D(10, "Specchio", SPOT, 690, 400),
            D(202, "Esco di casa", SCENE, 322, 470),
        ],
        "Aperture": [
            D(11, "Vetrata", SHUTTER, 220, 72),
            D(12, "Finestra pranzo", SHUTTER, 370, 72),
            D(13, "Tende", CURTAIN, 92, 175),
            D(14, "Veneziana cucina", BLIND, 645, 96),
            D(15, "Finestra studio", SHUTTER, 140, 470),
            D(16, "Finestra bagno", SHUTTER, 655, 440),
            D(17, "Portoncino", LOCK, 412, 460, 1),
        ],
        "Clima": [
            # The shipped schedule list belongs to this device.
            D(24, "Zona giorno", SET_POINT, 265, 245, 21.5),
            D(20, "Temperatura", THERMOMETER, 155, 200, 21.2),
            D(21, "Umidità", HYGROMETER, 357, 160, 48),
            D(22, "Condizionatore", COOLER, 265, 80),
            D(23, "Cappa", SPEED, 672, 240, 1),
            D(25, "Studio", SET_POINT, 145, 420, 20),
            D(26, "Stagione", SEASON, 398, 410, 1),
            D(27, "Aspiratore", FAN, 680, 405),
        ],
        "Utenze": [
            D(30, "Presa TV", SOCKET, 150, 245, 1),
            D(31, "Forno", SOCKET, 690, 235),
            D(32, "Lavastoviglie", SOCKET, 660, 96, 1),
            D(33, "Caffè", SOCKET, 545, 96),
            D(34, "Computer", SOCKET, 145, 425, 1),
            D(35, "Apri cancelletto", PUSH_BUTTON, 340, 440),
            D(36, "Vacanza", SWITCH_TEXT, 450, 370, description="Casa vuota"),
            D(37, "Scaldasalviette", SOCKET, 670, 410),
        ],
        "Allarme": [
            D(40, "Antifurto", ALARM_MODE, 410, 380, description="Modalità"),
            D(41, "Piano terra", ARMING, 320, 460),
            D(42, "Portoncino", DOOR, 415, 460),
            D(43, "Soggiorno", MOTION, 265, 245, 1),
            D(44, "Vetrata", WINDOW, 220, 66),
            D(45, "Finestra cucina", WINDOW, 645, 96, 1),
            D(46, "Finestra studio", WINDOW, 140, 470),
            D(47, "Sirena interna", SIREN, 500, 200),
        ],
        "Fumo e acqua": [
            D(48, "Fumo cucina", SMOKE, 680, 230),
            D(49, "Sotto lavello", FLOOD, 645, 96),
            D(50, "Fumo soggiorno", SMOKE, 265, 110),
            D(51, "Acqua bagno", FLOOD, 670, 420),
        ],
        "Telecamere": [
            D(52, "Soggiorno", camera("soggiorno", 15001), 375, 62),
            D(53, "Ingresso", camera("ingresso"), 470, 370),
            D(54, "Videocitofono", viewer(15002, "videocitofono"), 325, 465),
        ],
        "Audio": [
            D(55, "Casse soggiorno", SPEAKER, 265, 245),
            D(56, "Radio", RADIO, 605, 250, 2, description="Stazione"),
            D(57, "Casse cucina", SPEAKER, 530, 96),
            D(58, "Campanello", CHIME, 398, 420),
        ],
        "Video": [
            D(59, "TV soggiorno", player("soggiorno"), 150, 245),
            D(60, "Sorgente", SOURCE, 275, 245),
            D(61, "Ricette", viewer(15003, f"{PAGES}/ricette"), 605, 160),
        ],
    },
    "Primo piano": {
        "Luci": [
            D(70, "Sospensione", DIMMER, 245, 170, 35),
            D(71, "Comodino sx", WALL_LAMP, 82, 88, 1),
            D(72, "Comodino dx", WALL_LAMP, 82, 256),
            D(73, "Luce bagno", CEILING, 445, 190),
            D(74, "Cromoterapia", RGB, 435, 112, "0;0;0"),
            D(75, "Nuvola", CEILING, 630, 150, 1),
            D(76, "Luce notturna", RGB, 712, 225, "90;140;255"),
            D(77, "Lanterne", GARDEN_LAMP, 205, 385),
            D(78, "Faretti", SPOT, 385, 410),
            D(9, "Luce scale", WALL_LAMP, 485, 430),
            D(79, "Luce ospiti", CEILING, 655, 420),
        ],
        "Aperture": [
            D(80, "Finestra camera", SHUTTER, 225, 72),
            D(81, "Tende camera", CURTAIN, 200, 250),
            D(82, "Veneziana bagno", BLIND, 435, 112),
            D(83, "Finestra cameretta", SHUTTER, 650, 96),
            D(84, "Tenda da sole", AWNING, 145, 420),
            D(85, "Finestra ospiti", SHUTTER, 665, 465),
        ],
        "Clima": [
            D(86, "Zona notte", SET_POINT, 255, 200, 18.5),
            D(87, "Climatizzatore", COOLER, 235, 80),
            D(88, "Umidità bagno", HYGROMETER, 440, 190, 63),
            D(89, "Cameretta", SET_POINT, 630, 170, 20.5),
            D(90, "Temperatura", THERMOMETER, 385, 410, 19.6),
            D(91, "Ventilatore", FAN, 655, 420),
        ],
        "Utenze": [
            D(92, "Presa comodino", SOCKET, 95, 90, 1),
            D(93, "Idromassaggio", SOCKET, 435, 112),
            D(94, "Presa scrivania", SOCKET, 625, 100),
            D(95, "Fioriere", SPRINKLER, 110, 450),
        ],
        "Allarme": [
            D(96, "Primo piano", ARMING, 355, 400),
            D(97, "Disimpegno", MOTION, 455, 400),
            D(98, "Portafinestra", DOOR, 200, 255),
            D(99, "Finestra cameretta", WINDOW, 650, 96),
            D(100, "Finestra ospiti", WINDOW, 665, 465, 1),
        ],
        "Fumo e acqua": [
            D(101, "Fumo disimpegno", SMOKE, 400, 410),
            D(102, "Acqua vasca", FLOOD, 435, 130),
        ],
        "Telecamere": [
            D(103, "Cameretta", viewer(15000, f"mjpg:{CAMERAS}/cameretta.mjpg"), 630, 160),
            D(104, "Terrazzo", camera("terrazzo"), 205, 385),
        ],
        "Audio": [
            D(105, "Casse camera", SPEAKER, 245, 170),
            D(106, "Casse bagno", SPEAKER, 440, 190),
            D(107, "Ninna nanna", SPEAKER, 630, 170),
        ],
        "Video": [
            D(108, "TV camera", player("camera"), 255, 165),
            D(109, "Sorgente", SOURCE, 215, 250, 0),
        ],
    },
    "Taverna": {
        "Luci": [
            D(110, "Cinema", DIMMER, 400, 158, 20),
            D(111, "Led schermo", RGB, 470, 78, "170;60;255"),
            D(112, "Biliardo", CEILING, 640, 140, 1),
            D(113, "Luce garage", CEILING, 145, 170),
            D(114, "Banco", SPOT, 190, 92),
            D(115, "Applique", WALL_LAMP, 340, 420),
            D(9, "Luce scale", WALL_LAMP, 478, 430),
            D(116, "Pannello led", CEILING, 665, 420),
        ],
        "Aperture": [
            D(117, "Basculante", GARAGE_DOOR, 145, 474),
            D(118, "Schermo", BLIND, 420, 84),
            D(119, "Porta cantina", LOCK, 350, 420, 1),
        ],
        "Clima": [
            D(120, "Taverna", SET_POINT, 510, 190, 19),
            D(121, "Cantina", THERMOMETER, 350, 385, 13.4),
            D(122, "Umidità", HYGROMETER, 350, 460, 71),
            D(123, "Caldaia", BOILER, 695, 385, 1),
            D(124, "Acqua calda", THERMOMETER, 650, 450, 52),
            D(125, "Ventilazione", SPEED, 145, 160, 1),
        ],
        "Utenze": [
            D(126, "Ricarica auto", SOCKET, 85, 150, 1),
            D(127, "Potenza", reading(20003, "kW", 0, 11, 0.1), 185, 150, 2.3),
            D(128, "Lavatrice", SOCKET, 635, 450, 1),
            D(129, "Asciugatrice", SOCKET, 715, 430),
            D(130, "Frigo vini", SOCKET, 350, 420, 1),
        ],
        "Allarme": [
            D(131, "Taverna", ARMING, 478, 400, 0),
            D(132, "Basculante", DOOR, 145, 474),
            D(133, "Garage", MOTION, 145, 160),
            D(134, "Rete elettrica", STATUS_TEXT, 670, 420, 1, description="Rete 230 V"),
        ],
        "Fumo e acqua": [
            D(135, "Fumo garage", SMOKE, 145, 160),
            D(136, "Fumo caldaia", SMOKE, 690, 385),
            D(137, "Acqua lavatrice", FLOOD, 655, 450),
            D(138, "Acqua cantina", FLOOD, 350, 420),
        ],
        "Telecamere": [D(139, "Garage", camera("garage"), 200, 110)],
        "Audio": [
            D(140, "Casse taverna", SPEAKER, 510, 190),
            D(141, "Surround", SWITCH_TEXT, 385, 160, 1, description="Audio 5.1"),
        ],
        "Video": [
            D(142, "Proiettore", player("cinema"), 400, 160),
            D(143, "Sorgente", SOURCE, 515, 160, 1),
        ],
    },
    "Giardino": {
        "Luci": [
            D(150, "Vialetto", GARDEN_LAMP, 325, 430, 1),
            D(151, "Passo carraio", GARDEN_LAMP, 155, 400, 1),
            D(152, "Portico", WALL_LAMP, 280, 335),
            D(153, "Ghirlanda", DIMMER, 478, 215, 60),
            D(154, "Fari subacquei", RGB, 650, 200, "0;190;255"),
            D(155, "Faretti ulivo", SPOT, 405, 420),
        ],
        "Aperture": [
            D(156, "Cancello", GATE, 155, 474),
            D(35, "Apri cancelletto", PUSH_BUTTON, 345, 460),
            D(157, "Tenda pergola", AWNING, 478, 215),
            D(158, "Copertura", GATE, 650, 200),
        ],
        "Clima": [
            D(159, "Esterna", THERMOMETER, 360, 385, 14.8),
            D(160, "Umidità", HYGROMETER, 470, 345, 58),
            D(161, "Vento", reading(20003, "km/h", 0, 150), 260, 200, 12),
            D(162, "Acqua piscina", SET_POINT, 650, 200, 26),
        ],
        "Utenze": [
            D(163, "Prato davanti", SPRINKLER, 380, 400, 1),
            D(164, "Prato dietro", SPRINKLER, 300, 62),
            D(165, "Orto", SPRINKLER, 650, 450),
            D(166, "Pompa piscina", SOCKET, 650, 200, 1),
            D(167, "Barbecue", SOCKET, 478, 215),
        ],
        "Allarme": [
            D(168, "Perimetro", ARMING, 280, 350, 1),
            D(169, "Cancello", DOOR, 155, 474),
            D(170, "Pergola", MOTION, 478, 215),
            D(171, "Sirena esterna", SIREN, 135, 210),
        ],
        "Fumo e acqua": [
            D(172, "Pozzetto", FLOOD, 155, 360),
            D(173, "Vano pompa", FLOOD, 560, 335),
        ],
        "Telecamere": [
            D(174, "Cancello", camera("cancello"), 155, 474),
            D(54, "Videocitofono", viewer(15002, "videocitofono"), 345, 460),
            D(175, "Piscina", camera("piscina", 15001), 560, 335),
        ],
        "Audio": [D(176, "Casse pergola", SPEAKER, 478, 215)],
        "Video": [
            D(177, "Meteo", viewer(15003, f"{PAGES}/meteo"), 400, 380),
            D(144, "Schermo pergola", SOURCE, 560, 215, 1),
        ],
    },
}

# page: counters, in showing order. A description is a heading above its counter.
COUNTERS = {
    "Energia elettrica": [
        D(180, "Consumo casa", gauge("kW", 6, 0.01), value=3.85, description="Adesso"),
        D(181, "Fotovoltaico", gauge("kW", 6, 0.01), value=2.94),
        D(182, "Dalla rete", gauge("kW", 6, 0.01), value=0.91),
        D(183, "Batteria", gauge("%", 100), value=78),
        D(184, "Luci", counter("W", 2000), value=185, description="Carichi"),
        D(185, "Cucina", counter("W", 4000), value=720),
        D(186, "Clima", counter("W", 4000), value=140),
        D(187, "Lavanderia", counter("W", 4000), value=320),
        D(188, "Piscina", counter("W", 2000), value=185),
        D(189, "Auto", counter("W", 7400), value=2300),
        D(190, "Consumata", counter("kWh", 200, 0.1), value=14.2, description="Oggi"),
        D(191, "Prodotta", counter("kWh", 200, 0.1), value=18.6),
        D(192, "Autoconsumo", gauge("%", 100), value=64),
        D(193, "Consumata", counter("kWh", 20000), value=4218, description="Quest'anno"),
        D(194, "Prodotta", counter("kWh", 20000), value=5630),
    ],
    "Acqua, gas e calore": [
        D(195, "Oggi", counter("l", 5000), value=312, description="Acqua"),
        D(196, "Irrigazione", counter("l", 5000), value=140),
        D(197, "Cisterna", gauge("%", 5000), value=3150),
        D(198, "Oggi", counter("m³", 100, 0.01), value=2.35, description="Gas"),
        D(199, "Questo mese", counter("m³", 1000, 0.1), value=48.6),
        D(178, "Potenza caldaia", gauge("kW", 24, 0.1), value=8.4, description="Riscaldamento"),
        D(179, "Mandata", counter("°C", 90, 0.1), value=41.5),
    ],
}


@dataclass(frozen=True)
class Scene:
    device: int
    label: str
    description: str
    # delay, device, value
    actions: list
    read_only: bool = False


UP, DOWN = 1, 2
SCENES = [
    Scene(201, "Buongiorno", "Luce del mattino e caffè pronto",
          [(0, 80, UP), (0, 11, UP), (5, 14, UP), (10, 24, 21.5), (30, 33, 1)]),
    Scene(202, "Esco di casa", "Spegne le luci e inserisce l'antifurto",
          [(0, 1, 0), (0, 3, 0), (0, 5, 0), (0, 2, "0;0;0"), (5, 11, DOWN), (10, 24, 18.5), (30, 40, 1)], True),
    Scene(203, "Rientro", "La casa ti accoglie", [(0, 156, UP), (0, 40, 0), (5, 117, UP), (10, 8, 1)]),
    Scene(204, "Cena", "Luce sul tavolo e musica leggera", [(0, 3, 1), (0, 1, 30), (2, 56, 5)]),
    Scene(205, "Cinema", "Schermo giù e luci soffuse",
          [(0, 118, DOWN), (0, 112, 0), (5, 143, 1), (10, 110, 10), (10, 111, "40;60;255")]),
    Scene(206, "Relax", "Luce calda in soggiorno", [(0, 1, 20), (0, 2, "255;120;40"), (2, 13, DOWN)]),
    Scene(207, "Festa", "Colori in giardino", [(0, 153, 100), (0, 154, "255;0;160"), (2, 150, 1), (2, 155, 1)]),
    Scene(208, "Buona notte", "Chiude la casa per la notte",
          [(0, 11, DOWN), (0, 80, DOWN), (0, 17, 1), (5, 1, 0), (5, 86, 17), (60, 40, 2)]),
    Scene(209, "Lettura", "Luce piena nello studio", [(0, 7, 80), (5, 25, 21)]),
    Scene(210, "Irrigazione", "Bagna prato e orto", [(0, 163, 1), (0, 165, 1), (600, 163, 0), (900, 165, 0)]),
    Scene(211, "Temporale", "Ritira le tende", [(0, 84, UP), (0, 157, UP), (5, 158, DOWN)], True),
    Scene(212, "Vacanza", "Consumi al minimo", [(0, 36, 1), (0, 24, 7), (0, 86, 7), (0, 123, 0), (30, 40, 1)]),
]


@dataclass(frozen=True)
class Folder:
    label: str
    icon: int
    # Device ids and, one level deep, folders.
    children: list


# In no device list, so that the favourites also show their error tile.
REMOVED_DEVICE = D(999, "Presa rimossa", SOCKET, description="")
FAVOURITES = [
    Folder("Luci", 1000, [1, 2, 3, 5, 4, 6, Folder("Camere", 1001, [70, 71, 75, 76]),
                          Folder("Giardino", 1003, [150, 153, 154])]),
    Folder("Aperture", 3000, [11, 13, 14, 84, 117, 156, 17, 35]),
    Folder("Clima", 20000, [24, 86, 26, 20, 21, 22, 123]),
    Folder("Sicurezza", 4000, [40, 41, 43, 45, 48, 47, Folder("Telecamere", 15000, [52, 53, 103, 54])]),
    Folder("Media", 4002, [55, 56, 58, 59, 61, 141]),
    Folder("Casa", 2000, [202, 36, 33, 163, 183, 180, 134, REMOVED_DEVICE.id]),
]

# description, picture
DOOR_CAMERAS = [("Cancello", "cancello"), ("Ingresso", "ingresso"), ("Garage", "garage")]
# description, device
DOOR_LOCKS = [("Cancelletto", 35), ("Cancello", 156)]
