"""What a window benchmark's summary is made of: the times of its steps (steps.txt) and the window's report of each
second (log.txt), told for a stretch of the run."""
import re

REPORT = re.compile(r"frames at (\d+) s: (\d+) in ([\d.]+) s, ([\d.]+) a second; ([\d.]+) ms apart at most; "
                    r"work ([\d.]+) ms a frame, ([\d.]+) ms at most"
                    r"(?:; its thread's processor time ([\d.]+) ms a frame, ([\d.]+) ms at most)?")


class Run:
    def __init__(self, out):
        self.steps = {}
        for line in open(f"{out}/steps.txt"):
            at, what = line.strip().split(" ", 1)
            self.steps.setdefault(what, float(at))
        # The window counts its seconds from its opening, which is the step "window".
        self.opened = self.steps["window"]
        self.rows = [[float(x) if x else None for x in m.groups()] for m in map(REPORT.match, open(f"{out}/log.txt"))
                     if m]

    def phase(self, name, begin, end, whole=False):
        """Prints the frames of the seconds reported between begin and end, in seconds of the steps' clock. The window
        reports a second as it ends; whole counts only the seconds that began at begin or later."""
        chosen = [r for r in self.rows if begin <= r[0] + self.opened - whole and r[0] + self.opened <= end]
        if not chosen:
            return print(f"{name}: no report")
        frames, seconds = sum(r[1] for r in chosen), sum(r[2] for r in chosen)
        print(f"{name}: {frames:.0f} frames in {seconds:.1f} s, {frames / seconds:.1f} a second, the slowest second "
              f"{min(r[3] for r in chosen):.1f}; frames {max(r[4] for r in chosen):.0f} ms apart at most, "
              f"{sum(r[4] > 50 for r in chosen)} of {len(chosen)} seconds with a gap over 50 ms; the game's work "
              f"{sum(r[5] * r[1] for r in chosen) / frames:.1f} ms a frame, {max(r[6] for r in chosen):.0f} ms at most"
              + (f", of its thread's processor time {sum(r[7] * r[1] for r in chosen) / frames:.1f} ms a frame, "
                 f"{max(r[8] for r in chosen):.0f} ms at most" if all(r[7] is not None for r in chosen) else ""))
