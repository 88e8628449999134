"""Drives one `tenkoro --headless --script -` process: sends commands, reads their answers, and
starts the game again on the same save when the process dies."""

import json
import os
import signal
import subprocess
import threading

FPS = 60


class GameDied(Exception):
    """The game process ended while the bot waited for an answer."""


class Game:
    def __init__(self, exe, save, seed, start_time, size="640x1136", clock=0.0):
        self.exe = exe
        self.save = save
        self.seed = seed
        self.size = size
        # The game clock in whole frames since start_time; the virtual clock only moves with frames.
        self.start_time = start_time
        self.frames = int(clock * FPS)
        self.proc = None
        self._stored = {}
        self.launches = 0
        self.kills = 0
        self.commands = 0
        self._kill_timer = None
        self.kill_fired = False
        self.launch()

    @property
    def clock(self):
        """Game-clock seconds since the first launch."""
        return self.frames / FPS

    def launch(self):
        now = self.start_time + (self.frames + FPS - 1) // FPS
        args = [self.exe, "--headless", "--size", self.size, "--save", self.save,
                "--seed", str(self.seed), "--time", str(now), "--script", "-"]
        # A kill can cut a line inside a character: such a line is replaced, then dropped.
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, encoding="utf-8",
                                     errors="replace", bufsize=1)
        self.launches += 1
        # A new process lists its whole store on the first dump: nothing of the last one counts.
        self._stored = {}
        # A relaunch starts its clock on a whole second; keep our count in step with it.
        self.frames = (now - self.start_time) * FPS

    def close(self):
        self._cancel_kill()
        if self.proc and self.proc.poll() is None:
            try:
                self.proc.stdin.write("quit\n")
                self.proc.stdin.flush()
            except OSError:
                pass
            self.proc.wait(timeout=10)
        self.proc = None

    # Kill mode: a timer sends SIGKILL to the running process after a random delay.
    def arm_kill(self, delay):
        self._cancel_kill()
        proc = self.proc
        self._kill_timer = threading.Timer(delay, lambda: self._kill(proc))
        self._kill_timer.daemon = True
        self._kill_timer.start()

    def _kill(self, proc):
        self.kill_fired = True
        if proc.poll() is None:
            os.kill(proc.pid, signal.SIGKILL)

    def _cancel_kill(self):
        if self._kill_timer:
            self._kill_timer.cancel()
            self._kill_timer = None

    def _send(self, lines, answers):
        """Sends the lines and reads `answers` lines back; GameDied when the process is gone."""
        self.commands += len(lines)
        try:
            self.proc.stdin.write("".join(line + "\n" for line in lines))
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            raise GameDied()
        out = []
        for _ in range(answers):
            line = self.proc.stdout.readline()
            if not line.endswith("\n"):  # the process died, perhaps in the middle of a line
                raise GameDied()
            out.append(line.rstrip("\n"))
        return out

    def run(self, lines, answers=0):
        """Runs the commands; on a death the clock is moved past what the lost commands would have
        taken (real time goes on while the game is down) and GameDied is raised."""
        spent = sum(_frames_of(line) for line in lines)
        try:
            out = self._send(lines, answers)
        except GameDied:
            self.proc.wait()
            self.kills += 1
            self.frames += spent
            raise
        self.frames += spent
        return out

    def relaunch(self):
        self._cancel_kill()
        self.kill_fired = False
        if self.proc:
            try:
                self.proc.kill()
            except OSError:
                pass
            self.proc.wait()
        self.launch()

    def sync(self):
        """Waits until every command sent so far has run (a store read answers in order)."""
        self.run(["store get SAVED_KEY_TOTAL_HIRE_COUNT"], 1)

    def dump(self):
        """What is shown on the screen (the driver leaves out hidden nodes and the letters of
        bitmap labels, which the bot never looks at)."""
        return json.loads(self.run(["dump shown"], 1)[0])

    def store(self):
        """Every key of the store and its value as printed. The game sends only what changed
        since its last dump (keys are never removed); a new dict each time."""
        # The dump's length is unknown: a marker read that follows it ends it.
        marker = "AUTOPLAY_END_OF_STORE"
        self.commands += 2
        try:
            self.proc.stdin.write("store dump changed\nstore get %s\n" % marker)
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            self.proc.wait()
            self.kills += 1
            raise GameDied()
        values = dict(self._stored)
        while True:
            line = self.proc.stdout.readline()
            if not line.endswith("\n"):
                self.proc.wait()
                self.kills += 1
                raise GameDied()
            key, _, value = line.rstrip("\n").partition("=")
            if key == marker:
                self._stored = values
                return dict(values)
            values[key] = value


def _frames_of(line):
    words = line.split()
    if not words:
        return 0
    if words[0] == "frames":
        return int(words[1])
    if words[0] == "wait":
        return int(float(words[1]) * FPS + 0.5)
    if words[0] == "tap":
        return 2
    if words[0] == "drag":
        return int(words[5]) if len(words) > 5 else 10
    return 0
