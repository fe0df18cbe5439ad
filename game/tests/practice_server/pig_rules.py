"""The pig game as the practice server plays it: cards by wire code, the deal, legal plays under the
expose rule, trick winners and the server's own scoring of a hand."""

import random
from dataclasses import dataclass, field

SEATS = 4
CARDS_PER_SEAT = 13
DIAMONDS, CLUBS, HEARTS, SPADES = range(4)
ACE_VALUE = 14

# The four exposable cards by wire code, indexed by their colour (the 611 counts' index).
SHEEP = 44          # jack of diamonds
TRANSFORMER = 41    # ten of clubs
HEART_ACE = 6       # ace of hearts
PIG = 51            # queen of spades
EXPOSABLE = (SHEEP, TRANSFORMER, HEART_ACE, PIG)
CLUBS_TWO = 9       # its holder leads the first hand

# Hearts by value; 2 to 4 score nothing but still count towards taking all hearts.
HEART_SCORES = {5: -10, 6: -10, 7: -10, 8: -10, 9: -10, 10: -10, 11: -20, 12: -30, 13: -40,
                ACE_VALUE: -50}
PIG_SCORE = -100
SHEEP_SCORE = 100
ALL_HEARTS_SCORE = 200
TRANSFORMER_ALONE_SCORE = 50


def colour(code):
    return code % 4


def value(code):
    rank = code // 4
    return ACE_VALUE if rank == 1 else rank


def is_card_code(code):
    return 4 <= code <= 55


def is_scoring(code):
    return colour(code) == HEARTS or code in (PIG, SHEEP, TRANSFORMER)


def full_deck():
    return list(range(4, 56))


def deal(rng):
    """Four hands of 13 codes each, by seat, shuffled with rng."""
    deck = full_deck()
    rng.shuffle(deck)
    return [sorted(deck[seat * CARDS_PER_SEAT:(seat + 1) * CARDS_PER_SEAT]) for seat in range(SEATS)]


def hand_rng(seed, hand_number):
    """The deal and the players' choices of one hand depend only on the seed and the hand number."""
    return random.Random(f"{seed}:{hand_number}")


def expose_counts(codes):
    """The four 611 counts for a set of exposed cards."""
    return [1 if card in codes else 0 for card in EXPOSABLE]


def exposed_from_counts(counts):
    return {card for card, count in zip(EXPOSABLE, counts) if count > 0}


@dataclass
class Trick:
    leader: int
    plays: list = field(default_factory=list)   # (seat, code) in play order

    @property
    def led_colour(self):
        return colour(self.plays[0][1]) if self.plays else None

    def max_seat(self):
        """The seat whose card is the highest of the led colour so far; -1 before the lead."""
        if not self.plays:
            return -1
        led = self.led_colour
        return max((play for play in self.plays if colour(play[1]) == led),
                   key=lambda play: value(play[1]))[0]

    def next_seat(self):
        """Who plays next: seats go upwards; -1 once four cards are down."""
        if len(self.plays) == SEATS:
            return -1
        return (self.leader + len(self.plays)) % SEATS

    @property
    def complete(self):
        return len(self.plays) == SEATS


def play_problem(hand, code, trick, exposed, completed_colours):
    """Why a play of one card breaks the rules, or None when it is legal. hand holds the player's
    cards (the card still among them); exposed the exposed cards of the whole table;
    completed_colours the colours of which a trick led in them has been completed this hand."""
    if code not in hand:
        return "card-not-held"
    led = trick.led_colour
    if led is not None and colour(code) != led and any(colour(card) == led for card in hand):
        return "not-following"
    # The expose rule: an exposed card waits for a completed trick of its colour, unless it is
    # the only card of its colour in the hand.
    if (code in exposed and colour(code) not in completed_colours
            and sum(1 for card in hand if colour(card) == colour(code)) > 1):
        return "exposed-card"
    return None


def legal_plays(hand, trick, exposed, completed_colours):
    return [card for card in sorted(hand)
            if play_problem(hand, card, trick, exposed, completed_colours) is None]


def score_taken(cards, exposed):
    """The hand score of one seat from the scoring cards it took. An exposed card doubles its
    effect (the exposed ace of hearts doubles every heart); the ten of clubs doubles the rest of the
    seat's score (four times when exposed) or, taken without any other scoring card, is worth 50
    (100 when exposed)."""
    hearts = [card for card in cards if colour(card) == HEARTS]
    heart_factor = 2 if HEART_ACE in exposed else 1
    if len(hearts) == CARDS_PER_SEAT:
        score = ALL_HEARTS_SCORE * heart_factor
    else:
        score = sum(HEART_SCORES.get(value(card), 0) for card in hearts) * heart_factor
    if PIG in cards:
        score += PIG_SCORE * (2 if PIG in exposed else 1)
    if SHEEP in cards:
        score += SHEEP_SCORE * (2 if SHEEP in exposed else 1)
    if TRANSFORMER in cards:
        doubled = TRANSFORMER in exposed
        if not any(card != TRANSFORMER for card in cards):
            score = TRANSFORMER_ALONE_SCORE * (2 if doubled else 1)
        else:
            score *= 4 if doubled else 2
    return score


def pig_part(cards, exposed):
    """The score list's pig column: what the queen of spades cost its taker."""
    return PIG_SCORE * (2 if PIG in exposed else 1) if PIG in cards else 0
