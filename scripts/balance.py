#!/usr/bin/env python3
"""Plays levels headless with every bot and tells the designers how the
difficulty curve stands.

Each run gets its own data folder whose store is set up so that the level is
the one to play ("SelectedLevel" and "Level" at its index, no coins), runs
`blingroad --headless --scene Game --bot NAME --seed S --report R`, and reads
the outcome from the report. Writes balance.csv (one row per run), balance.png
(win rate, stars and run length by level) and summary.txt (each target and
whether it holds) into the output folder, and prints the summary.

scripts/balance installs what this needs and builds the game first; this file
runs with the standard library alone when --no-plot is given.
"""

import argparse
import concurrent.futures
import csv
import json
import os
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile

BOTS = ["idle", "hold-centre", "random", "money", "junk"]
# The ball shop's prices (src/content/SkinShopScreen.cpp), summed: what a
# player must have earned to own every ball.
SHOP_TOTAL = 500 + 1000 + 1500 + 2500 + 5000
CSV_FIELDS = ["level", "bot", "seed", "outcome", "run_length", "score", "stars", "coins_paid"]


def parse_levels(text):
    try:
        first, _, last = text.partition("-")
        a, b = int(first), int(last or first)
    except ValueError:
        raise argparse.ArgumentTypeError(f"--levels needs A-B (level numbers from 1), not '{text}'")
    if a < 1 or b < a or b > 999:
        raise argparse.ArgumentTypeError(f"--levels needs 1 <= A <= B, not '{text}'")
    return list(range(a, b + 1))


def parse_bots(text):
    bots = [b for b in text.split(",") if b]
    for b in bots:
        if b not in BOTS:
            raise argparse.ArgumentTypeError(f"--bots takes names from {', '.join(BOTS)}, not '{b}'")
    return bots


def positive(text):
    try:
        n = int(text)
    except ValueError:
        n = 0
    if n < 1:
        raise argparse.ArgumentTypeError(f"needs a whole number from 1, not '{text}'")
    return n


def seed_store(folder, index):
    db = sqlite3.connect(os.path.join(folder, "prefs.sqlite"))
    with db:
        db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)")
        for key, value in (("SelectedLevel", index), ("Level", index), ("coins", 0)):
            db.execute("INSERT OR REPLACE INTO prefs VALUES(?, 'int', ?)", (key, value))
    db.close()


def play(binary, level, bot, seed, cap_seconds):
    """One run; returns its CSV row."""
    folder = tempfile.mkdtemp(prefix="blingroad-balance-")
    try:
        seed_store(folder, level - 1)
        report = os.path.join(folder, "report.json")
        cmd = [binary, "--headless", "--scene", "Game", "--seed", str(seed), "--seconds", str(cap_seconds),
               "--bot", bot, "--data-dir", folder, "--report", report]
        done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
        if done.returncode != 0 or not os.path.exists(report):
            raise RuntimeError(f"level {level} bot {bot} seed {seed}: blingroad exited with {done.returncode}")
        with open(report) as f:
            r = json.load(f)
        lv = r["level"] or {}
        length = lv.get("panelAt")
        return {
            "level": level,
            "bot": bot,
            "seed": seed,
            "outcome": lv.get("outcome", "running"),
            # Start to result panel; a run that never showed it counts its whole time.
            "run_length": f"{(length if length is not None else r['time']):.3f}",
            "score": lv.get("score", 0),
            "stars": lv.get("stars", 0),
            "coins_paid": r["coins"],  # the store starts at 0 and the bot collects once
            "_reward": lv.get("reward", 0),
        }
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def progress(done, total):
    width = 40
    # Redrawn at each whole percent only, so a log of the bar stays short.
    if done != total and (100 * done // total) == (100 * (done - 1) // total):
        return
    filled = width * done // total
    sys.stderr.write(f"\r[{'#' * filled}{'.' * (width - filled)}] {done}/{total} runs")
    if done == total:
        sys.stderr.write("\n")
    sys.stderr.flush()


def run_all(binary, levels, bots, seeds, jobs, cap_seconds, show_progress=True):
    work = [(lv, b, s) for lv in levels for b in bots for s in range(1, seeds + 1)]
    rows = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(play, binary, lv, b, s, cap_seconds) for lv, b, s in work]
        for i, fut in enumerate(concurrent.futures.as_completed(futures), 1):
            rows.append(fut.result())
            if show_progress:
                progress(i, len(work))
    rows.sort(key=lambda r: (r["level"], BOTS.index(r["bot"]), r["seed"]))
    return rows


def write_csv(path, rows):
    with open(path, "w", newline="") as f:
        w = csv.DictWriter(f, fieldnames=CSV_FIELDS, extrasaction="ignore", lineterminator="\n")
        w.writeheader()
        w.writerows(rows)


def by(rows, level, bot):
    return [r for r in rows if r["level"] == level and r["bot"] == bot]


def stats(rows, levels, bots):
    out = {}
    for lv in levels:
        for b in bots:
            rs = by(rows, lv, b)
            if not rs:
                continue
            out[(lv, b)] = {
                "win": sum(r["outcome"] == "won" for r in rs) / len(rs),
                "stars_mean": statistics.mean(r["stars"] for r in rs),
                "stars_median": statistics.median(r["stars"] for r in rs),
                "length": statistics.median(float(r["run_length"]) for r in rs),
                "won_length": statistics.median(won) if (won := [float(r["run_length"]) for r in rs
                                                                  if r["outcome"] == "won"]) else None,
                "paid_win": [r["coins_paid"] for r in rs if r["outcome"] == "won"],
                "paid_loss": [r["coins_paid"] for r in rs if r["outcome"] == "lost"],
            }
    return out


def targets(st, levels, bots):
    """[(statement, holds, detail)] for every target the measured bots allow."""
    res = []

    def have(*names):
        return all(n in bots for n in names)

    if have("idle"):
        wins = [lv for lv in levels if st[(lv, "idle")]["win"] > 0]
        res.append(("idle never wins", not wins, f"wins on levels {wins}" if wins else "no win"))
    if have("junk"):
        lv3 = [lv for lv in levels if lv >= 3]
        bad = [(lv, st[(lv, "junk")]["win"]) for lv in lv3 if 1 - st[(lv, "junk")]["win"] < 0.8]
        res.append(("the junk-seeking bot loses at least 80 % of its runs on every level from 3 on", bool(lv3) and not bad,
                    "; ".join(f"level {lv} loses {100 * (1 - w):.0f} %" for lv, w in bad) or
                    f"lowest loss rate {min((100 * (1 - st[(lv, 'junk')]['win']) for lv in lv3), default=0):.0f} %"))
    if have("random"):
        lv13 = [lv for lv in levels if lv <= 3]
        bad = [(lv, st[(lv, "random")]["win"]) for lv in lv13 if st[(lv, "random")]["win"] < 0.9]
        res.append(("random steering wins at least 90 % of levels 1-3", bool(lv13) and not bad,
                    "; ".join(f"level {lv} wins {100 * w:.0f} %" for lv, w in bad) or
                    ", ".join(f"level {lv} {100 * st[(lv, 'random')]['win']:.0f} %" for lv in lv13)))
    if have("money"):
        med = {lv: st[(lv, "money")]["stars_median"] for lv in levels}
        none = [lv for lv in levels if med[lv] < 1]
        res.append(("the money-seeking bot earns at least one star (median of its runs) on every level", not none,
                    f"below one star on levels {none}" if none else "every level"))
        two = [lv for lv in levels if med[lv] >= 2]
        res.append(("the money-seeking bot earns two stars (median) on at least half the levels",
                    2 * len(two) >= len(levels), f"{len(two)} of {len(levels)} levels"))
        if have("random"):
            check = [lv for lv in levels if med[lv] < 2]
            bad = [lv for lv in check if st[(lv, "random")]["stars_mean"] >= st[(lv, "money")]["stars_mean"]]
            res.append(("random steering earns fewer stars on average than the money-seeker wherever it has fewer than 2",
                        not bad, f"not on levels {bad}" if bad else f"{len(check)} levels checked"))
    # A run played through to a win: a lost run's length is how fast a player
    # fails, not how long a level is.
    lv3 = [lv for lv in levels if lv >= 3]
    played = [(lv, b, st[(lv, b)]["won_length"]) for lv in lv3 for b in bots if st[(lv, b)]["won_length"] is not None]
    if played:
        bad = [(lv, b, t) for lv, b, t in played if not 20 <= t <= 45]
        span = [t for _, _, t in played]
        res.append(("from level 3 on a won run lasts 20-45 s from start to result panel (median per bot)", not bad,
                    "; ".join(f"level {lv} {b} {t:.1f} s" for lv, b, t in bad[:8]) +
                    (" ..." if len(bad) > 8 else "") if bad else f"{min(span):.1f}-{max(span):.1f} s"))
    if have("money"):
        bad = []
        for lv in levels:
            losses = [p for b in bots for p in st[(lv, b)]["paid_loss"]]
            wins = st[(lv, "money")]["paid_win"]
            if losses and wins and max(losses) > min(wins):
                bad.append((lv, max(losses), min(wins)))
            if losses and not wins:
                bad.append((lv, max(losses), 0))
        res.append(("a loss never pays more than a win of the same level by the money-seeking bot", not bad,
                    "; ".join(f"level {lv}: loss {l} > win {w}" for lv, l, w in bad[:6]) or "every level"))
        total, reached = 0.0, None
        first = levels[0] if levels else 1
        for lv in levels:
            paid = st[(lv, "money")]["paid_win"]
            total += statistics.mean(paid) if paid else 0
            if reached is None and total >= SHOP_TOTAL:
                reached = lv
        if first == 1 and levels[-1] >= 25:
            ok = reached is not None and 12 <= reached <= 25
            res.append((f"winning each level once with the money-seeker affords the whole ball shop ({SHOP_TOTAL} coins) "
                        "between levels 12 and 25", ok,
                        f"affordable after level {reached}" if reached else f"{total:.0f} coins by level {levels[-1]}"))
    return res


def summary_text(st, levels, bots, rows):
    lines = ["level  " + "  ".join(f"{b:>22}" for b in bots)]
    lines.append("       " + "  ".join(f"{'win% stars len(s)':>22}" for _ in bots))
    for lv in levels:
        cells = []
        for b in bots:
            s = st[(lv, b)]
            cells.append(f"{100 * s['win']:4.0f} {s['stars_mean']:5.2f} {s['length']:6.1f}".rjust(22))
        lines.append(f"{lv:5d}  " + "  ".join(cells))
    lines.append("")
    res = targets(st, levels, bots)
    for statement, holds, detail in res:
        lines.append(f"[{'holds' if holds else 'FAILS'}] {statement}: {detail}")
    held = sum(h for _, h, _ in res)
    lines.append(f"{held} of {len(res)} targets hold ({len(rows)} runs)")
    return "\n".join(lines) + "\n", res


def plot(path, st, levels, bots):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, axes = plt.subplots(3, 1, figsize=(10, 11), sharex=True)
    for b in bots:
        axes[0].plot(levels, [100 * st[(lv, b)]["win"] for lv in levels], marker="o", ms=3, label=b)
        axes[1].plot(levels, [st[(lv, b)]["stars_mean"] for lv in levels], marker="o", ms=3, label=b)
        axes[2].plot(levels, [st[(lv, b)]["length"] for lv in levels], marker="o", ms=3, label=b)
    axes[0].set_ylabel("win rate (%)")
    axes[0].set_ylim(-5, 105)
    axes[1].set_ylabel("stars (mean)")
    axes[1].set_ylim(-0.1, 2.1)
    axes[2].set_ylabel("run length to panel (s, median)")
    axes[2].axhspan(20, 45, color="green", alpha=0.08)
    axes[2].set_xlabel("level")
    for ax in axes:
        ax.grid(alpha=0.3)
    axes[0].legend(ncol=len(bots), fontsize=8, loc="center right")
    fig.suptitle("Bling Road difficulty curve by bot")
    fig.tight_layout()
    fig.savefig(path, dpi=90)


def main(argv=None):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description="Play levels with bots and check the difficulty curve.")
    ap.add_argument("--levels", type=parse_levels, default=parse_levels("1-30"), help="A-B, level numbers from 1")
    ap.add_argument("--seeds", type=positive, default=10, help="runs per level and bot (seeds 1..N)")
    ap.add_argument("--bots", type=parse_bots, default=list(BOTS), help="comma-separated, default all")
    ap.add_argument("--jobs", type=positive, default=min(6, os.cpu_count() or 1), help="runs at once")
    ap.add_argument("--bin", default=os.path.join(root, "build", "blingroad"), help="the game binary")
    ap.add_argument("--out", default=os.path.join(root, "build", "balance"), help="folder for the CSV, plot, summary")
    ap.add_argument("--seconds", type=positive, default=180, help="game seconds before a run is cut off")
    ap.add_argument("--no-plot", action="store_true", help="skip the PNG (no matplotlib needed)")
    ap.add_argument("--quiet", action="store_true", help="no progress bar")
    a = ap.parse_args(argv)
    if not os.access(a.bin, os.X_OK):
        ap.error(f"the game binary '{a.bin}' is missing: build it first (scripts/balance does)")
    os.makedirs(a.out, exist_ok=True)

    rows = run_all(a.bin, a.levels, a.bots, a.seeds, a.jobs, a.seconds, not a.quiet)
    write_csv(os.path.join(a.out, "balance.csv"), rows)
    st = stats(rows, a.levels, a.bots)
    text, res = summary_text(st, a.levels, a.bots, rows)
    with open(os.path.join(a.out, "summary.txt"), "w") as f:
        f.write(text)
    if not a.no_plot:
        plot(os.path.join(a.out, "balance.png"), st, a.levels, a.bots)
    sys.stdout.write(text)
    print(f"written: {os.path.join(a.out, 'balance.csv')}" + ("" if a.no_plot else ", balance.png") + ", summary.txt")
    return 0 if all(h for _, h, _ in res) else 1


if __name__ == "__main__":
    sys.exit(main())
