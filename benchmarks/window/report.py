"""What a window benchmark's summary is made of: the times of its steps (steps.txt) and the window's report of each
second (log.txt), told for a stretch of the run, with the processor time of the whole client (memory.txt) where the
run samples it."""
import os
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
        # Each line of memory.txt: the steps' clock, the resident and own memory, and the client's processor ticks.
        self.ticks = []
        if os.path.exists(f"{out}/memory.txt"):
            self.ticks = [(float(f[0]), int(f[3])) for f in map(str.split, open(f"{out}/memory.txt")) if len(f) > 3]

    def processor_at(self, at):
        """The client's processor seconds at a moment of the steps' clock, between the samples around it, or at the
        nearest within a second and a half, as at the client's closing."""
        before = [t for t in self.ticks if t[0] <= at] or [t for t in self.ticks[:1] if t[0] - at < 1.5]
        after = [t for t in self.ticks if t[0] >= at] or [t for t in self.ticks[-1:] if at - t[0] < 1.5]
        if not before or not after:
            return None
        (t0, c0), (t1, c1) = before[-1], after[0]
        ticks = c0 if t1 == t0 else c0 + (c1 - c0) * (at - t0) / (t1 - t0)
        return ticks / os.sysconf("SC_CLK_TCK")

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
                 f"{max(r[8] for r in chosen):.0f} ms at most" if all(r[7] is not None for r in chosen) else "")
              + self.whole_client(chosen, frames))

    def whole_client(self, chosen, frames):
        """The processor time of all the client's threads, Mesa's among them, a frame of the chosen seconds."""
        begin = self.processor_at(chosen[0][0] + self.opened - chosen[0][2])
        end = self.processor_at(chosen[-1][0] + self.opened)
        if begin is None or end is None:
            return ""
        return f"; the whole client's processor time {(end - begin) * 1000 / frames:.1f} ms a frame"
