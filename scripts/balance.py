#!/usr/bin/env python3
"""Plays levels headless with every bot and tells the designers how the
difficulty curve stands.

Each run gets its own data folder whose store is set up so that the level is
the one to play ("SelectedLevel" and "Level" at its index, no coins), runs
`blingroad --headless --scene Game --bot NAME --seed S --report R`, and reads
the outcome from the report. Writes balance.csv (one row per run), targets.csv
(every target's figure, level by level), balance.png (win rate, stars and run
length by level), targets.png (each target's figure against its bound) and
summary.txt (each target, whether it holds, and the run counts behind it) into
the output folder, and prints the summary. With the money bot and a range from
level 1, the shop's reckoning plays the money bot on as many levels past the
range as it takes to afford the whole shop (unless --no-shop).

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
CSV_FIELDS = ["level", "bot", "seed", "kind", "theme", "definition", "outcome", "ended_by", "run_length",
              "panel_time", "score", "stars", "coins_paid", "track"]
# The per-level table of every target's figure (targets.csv).
TARGET_FIELDS = ["level", "kind", "theme", "hold_centre_win", "hold_centre_runs", "random_win", "random_runs",
                 "random_battle_decided", "money_stars_median", "money_runs", "junk_loss", "junk_runs",
                 "finish_win_length_min", "finish_win_length_max", "least_win_paid", "most_loss_paid", "idle_wins"]
# The most levels the shop's reckoning plays beyond the range asked for.
SHOP_LEVEL_CAP = 999


def shop_prices(root):
    """The prices of the ball shop's balls, read from the catalogue's table
    (src/content/BallCatalogue.cpp: {"Name", 0xRRGGBB, weight, bounce, price, free, ...})."""
    import re
    path = os.path.join(root, "src", "content", "BallCatalogue.cpp")
    with open(path) as f:
        text = f.read()
    entries = re.findall(r'\{"[^"]+",\s*0x[0-9a-fA-F]+,\s*[0-9.f]+,\s*[0-9.f]+,\s*(\d+),\s*(true|false)', text)
    return [int(price) for price, free in entries if free == "false"]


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
        # The result panel's time: from its opening to the end of the run
        # (the bot collects a second after it opens and the run ends half a
        # second later).
        panel = r["time"] - length if length is not None else 0.0
        return {
            "level": level,
            "bot": bot,
            "seed": seed,
            "kind": lv.get("kind", "normal"),
            "theme": lv.get("theme", ""),
            "definition": lv.get("definition", ""),
            "outcome": lv.get("outcome", "running"),
            "ended_by": lv.get("endedBy") or "",
            "track": " ".join(lv.get("track") or []),
            # Start to result panel; a run that never showed it counts its whole time.
            "run_length": f"{(length if length is not None else r['time']):.3f}",
            "panel_time": f"{panel:.3f}",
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
            won = [r for r in rs if r["outcome"] == "won"]
            finish = [float(r["run_length"]) for r in won if r["ended_by"] == "finish"]
            out[(lv, b)] = {
                "runs": len(rs),
                "kind": rs[0]["kind"],
                "theme": rs[0]["theme"],
                "win": len(won) / len(rs),
                "stars_mean": statistics.mean(r["stars"] for r in rs),
                "stars_median": statistics.median(r["stars"] for r in rs),
                "length": statistics.median(float(r["run_length"]) for r in rs),
                "won_length": statistics.median(float(r["run_length"]) for r in won) if won else None,
                # Won at the finish: a battle's win says nothing of how long the track is.
                "finish_length": statistics.median(finish) if finish else None,
                "decided_by_battle": sum(r["ended_by"] in ("base", "cannon") for r in rs) / len(rs),
                "paid_win": [r["coins_paid"] for r in won],
                "paid_loss": [r["coins_paid"] for r in rs if r["outcome"] == "lost"],
                "won_time": [float(r["run_length"]) + float(r["panel_time"]) for r in won],
            }
    return out


def pct(x):
    return f"{100 * x:.0f} %"


def shop_reckoning(st, levels, prices):
    """Money-bot play, winning each level once from level 1: the play time
    (its won runs and their result panels) by which it can buy the cheapest
    ball, and by which it can own the whole shop. None where the levels
    measured do not get there."""
    coins = seconds = 0.0
    first = whole = None
    for lv in levels:
        s = st.get((lv, "money"))
        if not s or not s["paid_win"]:
            continue
        coins += statistics.mean(s["paid_win"])
        seconds += statistics.mean(s["won_time"])
        if first is None and prices and coins >= min(prices):
            first = (lv, seconds)
        if whole is None and coins >= sum(prices):
            whole = (lv, seconds)
    return first, whole, coins, seconds


def targets(st, levels, bots, prices=None, shop_levels=None):
    """[(statement, holds, detail)] for every target the measured bots allow."""
    res = []

    def have(*names):
        return all(n in bots for n in names)

    def runs(lvs, bot):
        return sum(st[(lv, bot)]["runs"] for lv in lvs)

    if have("idle"):
        wins = [lv for lv in levels if st[(lv, "idle")]["win"] > 0]
        res.append(("idle never wins", not wins,
                    f"wins on levels {wins}" if wins else f"no win in {runs(levels, 'idle')} runs"))
    if have("hold-centre"):
        for first, most in ((6, 0.5), (15, 0.2)):
            lvs = [lv for lv in levels if lv >= first]
            if not lvs:
                continue
            bad = [(lv, st[(lv, "hold-centre")]["win"]) for lv in lvs if st[(lv, "hold-centre")]["win"] > most]
            worst = max(lvs, key=lambda lv: st[(lv, "hold-centre")]["win"])
            res.append((f"holding the centre wins at most {pct(most)} of the runs of every level from {first} on",
                        not bad,
                        "; ".join(f"level {lv} wins {pct(w)} of {st[(lv, 'hold-centre')]['runs']}" for lv, w in bad[:8])
                        + (" ..." if len(bad) > 8 else "") if bad else
                        f"most {pct(st[(worst, 'hold-centre')]['win'])} (level {worst}) of "
                        f"{st[(worst, 'hold-centre')]['runs']} runs a level, {runs(lvs, 'hold-centre')} runs"))
    if have("junk"):
        lv3 = [lv for lv in levels if lv >= 3]
        bad = [(lv, st[(lv, "junk")]["win"]) for lv in lv3 if 1 - st[(lv, "junk")]["win"] < 0.8]
        res.append(("the junk-seeking bot loses at least 80 % of its runs on every level from 3 on", bool(lv3) and not bad,
                    "; ".join(f"level {lv} loses {pct(1 - w)} of {st[(lv, 'junk')]['runs']}" for lv, w in bad) or
                    f"lowest loss rate {min((100 * (1 - st[(lv, 'junk')]['win']) for lv in lv3), default=0):.0f} % "
                    f"({runs(lv3, 'junk')} runs)"))
    if have("random"):
        lv13 = [lv for lv in levels if lv <= 3]
        bad = [(lv, st[(lv, "random")]["win"]) for lv in lv13 if st[(lv, "random")]["win"] < 0.9]
        res.append(("random steering wins at least 90 % of levels 1-3", bool(lv13) and not bad,
                    "; ".join(f"level {lv} wins {pct(w)} of {st[(lv, 'random')]['runs']}" for lv, w in bad) or
                    ", ".join(f"level {lv} {pct(st[(lv, 'random')]['win'])} of {st[(lv, 'random')]['runs']}"
                              for lv in lv13)))
        battles = [lv for lv in levels if st[(lv, "random")]["kind"] == "battle"]
        if battles:
            bad = [lv for lv in battles if st[(lv, "random")]["decided_by_battle"] < 0.3]
            low = min(battles, key=lambda lv: st[(lv, "random")]["decided_by_battle"])
            res.append(("on every battle level the battle decides at least 30 % of random steering's runs", not bad,
                        "; ".join(f"level {lv} {pct(st[(lv, 'random')]['decided_by_battle'])} of "
                                  f"{st[(lv, 'random')]['runs']}" for lv in bad[:8]) + (" ..." if len(bad) > 8 else "")
                        if bad else f"least {pct(st[(low, 'random')]['decided_by_battle'])} (level {low}), "
                                    f"{runs(battles, 'random')} runs"))
        rests = [lv for lv in levels if st[(lv, "random")]["kind"] == "rest" and lv - 1 in levels and lv + 1 in levels]
        if rests:
            bad = [lv for lv in rests if not st[(lv, "random")]["win"] > max(st[(lv - 1, "random")]["win"],
                                                                            st[(lv + 1, "random")]["win"])]
            res.append(("random steering wins every rest level more often than the levels either side of it", not bad,
                        "; ".join(f"level {lv} {pct(st[(lv, 'random')]['win'])} against "
                                  f"{pct(st[(lv - 1, 'random')]['win'])} and {pct(st[(lv + 1, 'random')]['win'])}"
                                  for lv in bad[:8]) + (" ..." if len(bad) > 8 else "") if bad else
                        f"{len(rests)} rest levels, {runs(rests, 'random')} runs"))
    if have("money"):
        med = {lv: st[(lv, "money")]["stars_median"] for lv in levels}
        none = [lv for lv in levels if med[lv] < 1]
        res.append(("the money-seeking bot earns at least one star (median of its runs) on every level", not none,
                    f"below one star on levels {none}" if none else f"every level ({runs(levels, 'money')} runs)"))
        two = [lv for lv in levels if med[lv] >= 2]
        res.append(("the money-seeking bot earns two stars (median) on at least half the levels",
                    2 * len(two) >= len(levels), f"{len(two)} of {len(levels)} levels"))
        if have("random"):
            check = [lv for lv in levels if med[lv] < 2]
            bad = [lv for lv in check if st[(lv, "random")]["stars_mean"] >= st[(lv, "money")]["stars_mean"]]
            res.append(("random steering earns fewer stars on average than the money-seeker wherever it has fewer than 2",
                        not bad, f"not on levels {bad}" if bad else f"{len(check)} levels checked"))
    # Won at the finish: a lost run's length is how fast a player fails, and
    # a battle's win how fast the giants got there, not how long the level is.
    lv3 = [lv for lv in levels if lv >= 3]
    played = [(lv, b, st[(lv, b)]["finish_length"]) for lv in lv3 for b in bots
              if st[(lv, b)]["finish_length"] is not None]
    if played:
        bad = [(lv, b, t) for lv, b, t in played if not 20 <= t <= 45]
        span = [t for _, _, t in played]
        res.append(("from level 3 on a run won at the finish lasts 20-45 s to the result panel (median per bot)", not bad,
                    "; ".join(f"level {lv} {b} {t:.1f} s" for lv, b, t in bad[:8]) +
                    (" ..." if len(bad) > 8 else "") if bad else
                    f"{min(span):.1f}-{max(span):.1f} s over {len(played)} level-and-bot medians"))
    bad, checked = [], 0
    for lv in levels:
        losses = [p for b in bots for p in st[(lv, b)]["paid_loss"]]
        wins = [p for b in bots for p in st[(lv, b)]["paid_win"]]
        if losses and wins:
            checked += 1
            if min(wins) < 2 * max(losses):
                bad.append((lv, min(wins), max(losses)))
    res.append(("every win pays at least twice what a loss of the same level pays, for every bot", not bad,
                "; ".join(f"level {lv}: a win {w} against a loss {l}" for lv, w, l in bad[:6]) or
                f"{checked} levels with both"))
    if have("money") and prices and levels and levels[0] == 1:
        first, whole, coins, seconds = shop_reckoning(st, shop_levels or levels, prices)
        res.append((f"winning from level 1 with the money-seeker buys a first ball ({min(prices)} coins) within "
                    "5 minutes of play", first is not None and first[1] <= 300,
                    f"after level {first[0]}, {first[1] / 60:.1f} min" if first else
                    f"{coins:.0f} coins after {seconds / 60:.1f} min"))
        res.append((f"... and the whole shop ({len(prices)} balls, {sum(prices):,} coins) only after 3 hours of play",
                    whole is not None and whole[1] >= 3 * 3600,
                    f"after level {whole[0]}, {whole[1] / 3600:.2f} h" if whole else
                    f"not within the levels played: {coins:,.0f} coins after {seconds / 3600:.2f} h"))
    return res


def target_rows(st, levels, bots):
    """One row per level: each target's figure."""
    out = []
    for lv in levels:
        def get(bot, key):
            return st[(lv, bot)][key] if (lv, bot) in st else ""
        finish = [st[(lv, b)]["finish_length"] for b in bots if st[(lv, b)]["finish_length"] is not None]
        wins = [p for b in bots for p in st[(lv, b)]["paid_win"]]
        losses = [p for b in bots for p in st[(lv, b)]["paid_loss"]]
        any_bot = st[(lv, bots[0])]
        out.append({
            "level": lv, "kind": any_bot["kind"], "theme": any_bot["theme"],
            "hold_centre_win": get("hold-centre", "win"), "hold_centre_runs": get("hold-centre", "runs"),
            "random_win": get("random", "win"), "random_runs": get("random", "runs"),
            "random_battle_decided": get("random", "decided_by_battle") if any_bot["kind"] == "battle" else "",
            "money_stars_median": get("money", "stars_median"), "money_runs": get("money", "runs"),
            "junk_loss": 1 - get("junk", "win") if (lv, "junk") in st else "", "junk_runs": get("junk", "runs"),
            "finish_win_length_min": f"{min(finish):.1f}" if finish else "",
            "finish_win_length_max": f"{max(finish):.1f}" if finish else "",
            "least_win_paid": min(wins) if wins else "", "most_loss_paid": max(losses) if losses else "",
            "idle_wins": get("idle", "win"),
        })
    return out


def summary_text(st, levels, bots, rows, prices=None, shop_st=None, shop_levels=None):
    lines = ["level kind    " + "  ".join(f"{b:>22}" for b in bots)]
    lines.append("              " + "  ".join(f"{'win% stars len(s)':>22}" for _ in bots))
    for lv in levels:
        cells = []
        for b in bots:
            s = st[(lv, b)]
            cells.append(f"{100 * s['win']:4.0f} {s['stars_mean']:5.2f} {s['length']:6.1f}".rjust(22))
        lines.append(f"{lv:5d} {st[(lv, bots[0])]['kind']:<7} " + "  ".join(cells))
    lines.append("")
    res = targets(st, levels, bots, prices, shop_levels)
    if shop_st is not None and "money" in bots and prices and levels and levels[0] == 1:
        # The shop's reckoning goes on past the range, over the money bot's further levels.
        merged = dict(st)
        merged.update(shop_st)
        shop = targets(merged, levels, ["money"], prices, shop_levels)[-2:]
        res = [r for r in res if not r[0].startswith(("winning from level 1", "... and the whole shop"))] + shop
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
    plt.close(fig)


def plot_targets(path, st, levels, bots):
    """Each target's figure by level, with its bound."""
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, axes = plt.subplots(4, 1, figsize=(10, 13), sharex=True)
    battles = [lv for lv in levels if st[(lv, bots[0])]["kind"] == "battle"]
    rests = [lv for lv in levels if st[(lv, bots[0])]["kind"] == "rest"]
    for ax in axes:
        for lv in battles:
            ax.axvline(lv, color="red", alpha=0.08, lw=3)
        for lv in rests:
            ax.axvline(lv, color="green", alpha=0.08, lw=3)
        ax.grid(alpha=0.3)
    if "hold-centre" in bots:
        axes[0].plot(levels, [100 * st[(lv, "hold-centre")]["win"] for lv in levels], marker="o", ms=3,
                     label="hold-centre wins")
    if "random" in bots:
        axes[0].plot(levels, [100 * st[(lv, "random")]["win"] for lv in levels], marker="o", ms=3, label="random wins")
        axes[0].plot(battles, [100 * st[(lv, "random")]["decided_by_battle"] for lv in battles], "s", ms=5,
                     label="random: decided by the battle")
    if "junk" in bots:
        axes[0].plot(levels, [100 * (1 - st[(lv, "junk")]["win"]) for lv in levels], marker="o", ms=3,
                     label="junk loses")
    axes[0].hlines([50, 20], [6, 15], [levels[-1], levels[-1]], colors="grey", linestyles="dashed")
    axes[0].set_ylabel("%")
    axes[0].set_ylim(-5, 105)
    axes[0].legend(fontsize=8, ncol=2)
    if "money" in bots:
        axes[1].plot(levels, [st[(lv, "money")]["stars_median"] for lv in levels], marker="o", ms=3,
                     label="money: median stars")
        axes[1].axhline(1, color="grey", ls="dashed")
        axes[1].set_ylim(-0.1, 2.1)
        axes[1].legend(fontsize=8)
    for b in bots:
        axes[2].plot(levels, [st[(lv, b)]["finish_length"] for lv in levels], marker="o", ms=3, label=b)
    axes[2].axhspan(20, 45, color="green", alpha=0.08)
    axes[2].set_ylabel("won at the finish: median s")
    axes[2].legend(fontsize=8, ncol=len(bots))
    ratio = []
    for lv in levels:
        wins = [p for b in bots for p in st[(lv, b)]["paid_win"]]
        losses = [p for b in bots for p in st[(lv, b)]["paid_loss"]]
        ratio.append(min(wins) / max(losses) if wins and losses and max(losses) > 0 else None)
    axes[3].plot(levels, ratio, marker="o", ms=3, label="least win paid / most loss paid")
    axes[3].axhline(2, color="grey", ls="dashed")
    axes[3].set_ylabel("pay ratio")
    axes[3].set_xlabel("level (red: battle, green: rest)")
    axes[3].legend(fontsize=8)
    fig.suptitle("Bling Road targets by level")
    fig.tight_layout()
    fig.savefig(path, dpi=90)
    plt.close(fig)


def main(argv=None):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description="Play levels with bots and check the difficulty curve.")
    ap.add_argument("--levels", type=parse_levels, default=parse_levels("1-100"), help="A-B, level numbers from 1")
    ap.add_argument("--seeds", type=positive, default=10, help="runs per level and bot (seeds 1..N)")
    ap.add_argument("--bots", type=parse_bots, default=list(BOTS), help="comma-separated, default all")
    ap.add_argument("--jobs", type=positive, default=min(6, os.cpu_count() or 1), help="runs at once")
    ap.add_argument("--bin", default=os.path.join(root, "build", "blingroad"), help="the game binary")
    ap.add_argument("--out", default=os.path.join(root, "build", "balance"), help="folder for the CSV, plot, summary")
    ap.add_argument("--seconds", type=positive, default=180, help="game seconds before a run is cut off")
    ap.add_argument("--no-plot", action="store_true", help="skip the PNG (no matplotlib needed)")
    ap.add_argument("--no-shop", action="store_true",
                    help="reckon the shop over the levels asked for only, playing none past them")
    ap.add_argument("--quiet", action="store_true", help="no progress bar")
    a = ap.parse_args(argv)
    if not os.access(a.bin, os.X_OK):
        ap.error(f"the game binary '{a.bin}' is missing: build it first (scripts/balance does)")
    os.makedirs(a.out, exist_ok=True)

    rows = run_all(a.bin, a.levels, a.bots, a.seeds, a.jobs, a.seconds, not a.quiet)
    st = stats(rows, a.levels, a.bots)
    # The shop's reckoning: the money bot winning every level once from level
    # 1, for as many levels past the range as its prices take (fewer seeds).
    prices = shop_prices(root)
    shop_st, shop_levels = None, list(a.levels)
    if "money" in a.bots and a.levels[0] == 1 and prices:
        shop_st = {}
        _, whole, _, _ = shop_reckoning(st, shop_levels, prices)
        next_level = a.levels[-1] + 1
        while whole is None and next_level <= SHOP_LEVEL_CAP and not a.no_shop:
            more = list(range(next_level, min(next_level + 25, SHOP_LEVEL_CAP + 1)))
            extra = run_all(a.bin, more, ["money"], min(a.seeds, 3), a.jobs, a.seconds, not a.quiet)
            rows += extra
            shop_st.update(stats(extra, more, ["money"]))
            shop_levels += more
            merged = dict(st)
            merged.update(shop_st)
            _, whole, _, _ = shop_reckoning(merged, shop_levels, prices)
            next_level = more[-1] + 1
    write_csv(os.path.join(a.out, "balance.csv"), rows)
    text, res = summary_text(st, a.levels, a.bots, rows, prices, shop_st, shop_levels)
    with open(os.path.join(a.out, "summary.txt"), "w") as f:
        f.write(text)
    with open(os.path.join(a.out, "targets.csv"), "w", newline="") as f:
        w = csv.DictWriter(f, fieldnames=TARGET_FIELDS, lineterminator="\n")
        w.writeheader()
        w.writerows(target_rows(st, a.levels, a.bots))
    if not a.no_plot:
        plot(os.path.join(a.out, "balance.png"), st, a.levels, a.bots)
        plot_targets(os.path.join(a.out, "targets.png"), st, a.levels, a.bots)
    sys.stdout.write(text)
    print(f"written: {os.path.join(a.out, 'balance.csv')}, targets.csv" +
          ("" if a.no_plot else ", balance.png, targets.png") + ", summary.txt")
    return 0 if all(h for _, h, _ in res) else 1


if __name__ == "__main__":
    sys.exit(main())
