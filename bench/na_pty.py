#!/usr/bin/env python3
"""Runs a command with its standard output on a fresh pseudo-terminal, read as fast as a
terminal emulator would take it, and ends when the command has ended and its output is read.

    na_pty.py [--velkost STLPCOVxRIADKOV] [--vstup SUBOR] -- PRIKAZ...

Standard input is SUBOR (answers through a pipe) or the pseudo-terminal itself. The
pseudo-terminal is the command's controlling terminal, so a page wait reads its key from it:
the reader presses one whenever the page wait's invitation has come. With --velkost the window
has that size, as a terminal emulator's has; without, none is known.
"""
import fcntl
import os
import struct
import subprocess
import sys
import termios

argumenty = sys.argv[1:]
vstup = None
velkost = None
while argumenty[:1] in (["--vstup"], ["--velkost"]):
    if argumenty[0] == "--vstup":
        vstup = argumenty[1]
    else:
        stlpcov, riadkov = (int(x) for x in argumenty[1].split("x"))
        velkost = (riadkov, stlpcov)
    argumenty = argumenty[2:]
if argumenty[:1] == ["--"]:
    argumenty = argumenty[1:]

master, slave = os.openpty()
if velkost:
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", velkost[0], velkost[1], 0, 0))


def priprav():
    os.setsid()
    # Opening the slave after setsid makes it the controlling terminal.
    os.close(os.open(os.ttyname(slave), os.O_RDWR))


dnu = open(vstup, "rb") if vstup else slave
p = subprocess.Popen(argumenty, stdin=dnu, stdout=slave, stderr=slave, preexec_fn=priprav)
os.close(slave)
pozvanka = b"lubovolny klaves . . . "
precitane = 0
koniec = b""
while True:
    try:
        b = os.read(master, 1 << 16)
    except OSError:  # EIO: every writer has gone
        break
    if not b:
        break
    precitane += len(b)
    # The invitation may come cut in two reads: the end of the last one is looked at with it.
    if pozvanka in koniec + b[: len(pozvanka)] or pozvanka in b:
        os.write(master, b"x")
    koniec = b[-len(pozvanka) :]
p.wait()
if p.returncode != 0:
    sys.exit(f"{argumenty[0]} ended with {p.returncode} after {precitane} bytes")
