#!/usr/bin/env python3
"""The hands played by a person's clicks, under Wine: session_e2e's runner over these cases only
(their program lives beside the image folder, apart from the other session cases' program)."""
import sys

import session_e2e

# (GoogleTest case, fault steps, server-side check), as in session_e2e.
session_e2e.CASES = [
    # 开始 pressed by a BM_CLICK: my ready goes out.
    ("ClickedHandSession.StartButtonHasItsPictureSizeAndTakesAClick", [],
     {"logins": 1, "seated": 1, "options": ["--hands", "1", "--bot-delay", "0.1"],
      "received": {"602": 1}}),
    # A whole hand dealt and played by the server, mine by clicks: no violation, my ready, my
    # expose and my thirteen plays, one score. Seed 9 deals me the ten of clubs, the ace of
    # hearts and the queen of spades to expose ("arg": the case then requires the expose
    # buttons); the other row's deal is new every run.
    ("ClickedHandSession.WholeHandPlayedByClicks", [],
     {"logins": 1, "seated": 1, "arg": "expose",
      "options": ["--hands", "1", "--bot-delay", "0.1", "--seed", "9"],
      "received": {"602": 1, "611": 1, "622": 13}, "logged": {"hand-scored": [{}]}}),
    ("ClickedHandSession.WholeHandPlayedByClicks", [],
     {"logins": 1, "seated": 1, "options": ["--hands", "1", "--bot-delay", "0.1"],
      "received": {"602": 1, "611": 1, "622": 13}, "logged": {"hand-scored": [{}]}}),
]

if __name__ == "__main__":
    sys.exit(session_e2e.main())
