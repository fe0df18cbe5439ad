"""Short sounds: chimes, clicks and buzzes synthesised as sample lists (22050 Hz, -1..1)."""
import math

RATE = 22050


def _env(t, length, attack=0.005):
    """A quick attack and an exponential fade that reaches silence at the end."""
    a = min(1.0, t / attack) if attack else 1.0
    return a * math.exp(-4.0 * t / length) * max(0.0, 1 - t / length)


def tone(freq, length, volume=0.5, harmonics=(1.0, 0.3, 0.1), vibrato=0.0):
    out = []
    for n in range(int(RATE * length)):
        t = n / float(RATE)
        f = freq * (1 + vibrato * math.sin(2 * math.pi * 6 * t))
        s = sum(h * math.sin(2 * math.pi * f * (k + 1) * t) for k, h in enumerate(harmonics))
        out.append(volume * _env(t, length) * s / sum(harmonics))
    return out


def noise(length, volume=0.5, seed=1):
    out = []
    for n in range(int(RATE * length)):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        out.append(volume * _env(n / float(RATE), length, 0.001) * ((seed >> 8) / float(1 << 22) - 1))
    return out


def gap(length):
    return [0.0] * int(RATE * length)


def _mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def _buzz(freq, length, volume=0.35):
    out = []
    for n in range(int(RATE * length)):
        t = n / float(RATE)
        s = 1.0 if math.sin(2 * math.pi * freq * t) >= 0 else -1.0
        out.append(volume * s * _env(t, length, 0.01))
    return out


def skin_sounds():
    """The WAVE resources of the skin library, by name."""
    return {
        "IDW_FAIL": _buzz(220, 0.18) + _buzz(165, 0.25),
        "IDW_SEND": noise(0.06, 0.6),
        "IDW_ISYOU": tone(660, 0.14) + tone(880, 0.22),
        "IDW_ADDSCORE": tone(523, 0.1) + tone(659, 0.1) + tone(784, 0.2),
        "IDW_ADV": tone(988, 0.3, 0.35),
        "IDW_FINDMESSAGE": tone(1175, 0.09, 0.4) + gap(0.04) + tone(1175, 0.12, 0.4),
        "IDW_ONLINE": tone(523, 0.12) + tone(784, 0.2),
        "IDW_OFFLINE": tone(784, 0.12) + tone(523, 0.2),
    }


def module_sounds():
    """Sounds that other binaries carry as their own WAVE resources: the table control's
    IDW_PING and IDW_DEAL, and the game program's special-card sounds 210 to 213."""
    deal = []
    for k in range(6):
        deal += noise(0.04, 0.45, seed=k + 7) + gap(0.03)
    return {
        "IDW_PING": tone(1568, 0.12, 0.45, (1.0, 0.2)),
        "IDW_DEAL": deal,
        "210": _mix(tone(1047, 0.5, 0.3), tone(1319, 0.5, 0.25), tone(1568, 0.5, 0.2)),
        "211": tone(140, 0.18, 0.6, (1.0, 0.8, 0.6, 0.4), vibrato=0.08) + tone(120, 0.25, 0.6, (1.0, 0.8, 0.6, 0.4),
                                                                                 vibrato=0.08),
        "212": tone(330, 0.5, 0.5, (1.0, 0.6, 0.4, 0.2), vibrato=0.05),
        "213": _mix(_buzz(100, 0.45, 0.2), tone(50, 0.45, 0.4, (1.0, 0.5, 0.3))),
    }
