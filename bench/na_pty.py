#!/usr/bin/env python3
"""Runs a command with its standard output on a fresh pseudo-terminal, read as fast as a
terminal emulator would take it, and ends when the command has ended and its output is read.

    na_pty.py [--vstup SUBOR] -- PRIKAZ...

Standard input is SUBOR (answers through a pipe) or the pseudo-terminal itself. The
pseudo-terminal is the command's controlling terminal, so a page wait would read its key from
it; the benchmark lists a file with no page break, so none is needed.
"""
import os
import subprocess
import sys

argumenty = sys.argv[1:]
vstup = None
if argumenty[:1] == ["--vstup"]:
    vstup, argumenty = argumenty[1], argumenty[2:]
if argumenty[:1] == ["--"]:
    argumenty = argumenty[1:]

master, slave = os.openpty()


def priprav():
    os.setsid()
    # Opening the slave after setsid makes it the controlling terminal.
    os.close(os.open(os.ttyname(slave), os.O_RDWR))


dnu = open(vstup, "rb") if vstup else slave
p = subprocess.Popen(argumenty, stdin=dnu, stdout=slave, stderr=slave, preexec_fn=priprav)
os.close(slave)
precitane = 0
while True:
    try:
        b = os.read(master, 1 << 16)
    except OSError:  # EIO: every writer has gone
        break
    if not b:
        break
    precitane += len(b)
p.wait()
if p.returncode != 0:
    sys.exit(f"{argumenty[0]} ended with {p.returncode} after {precitane} bytes")
