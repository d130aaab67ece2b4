#!/usr/bin/env python3
"""The reference for exact_forms_test.cpp's table, worked out apart from the program: exact
rationals from Python's fractions, the square part of a number by searching down from its integer
square root (not by trial division), and each form checked against the quadratic formula at 60
digits. Prints the table's rows; run it once when the table changes."""
from decimal import Decimal, getcontext
from fractions import Fraction
from math import gcd, isqrt
import sys

getcontext().prec = 60
MINUS, ROOT = "\u2212", "\u221a"


def square_part(n):
    """The largest s with s*s dividing n, and n / s²."""
    if n == 0:
        return 0, 1
    for s in range(isqrt(n), 0, -1):
        if n % (s * s) == 0:
            return s, n // (s * s)


def shown_exactly(q):
    d = q.denominator
    for p in (2, 5):
        while d % p == 0:
            d //= p
    if d != 1:
        return False
    n = abs(q)
    while n.denominator != 1:
        n *= 10
    n = n.numerator
    while n and n % 10 == 0:
        n //= 10
    return len(str(n)) <= 15 if n else True


def signed(n):
    return (MINUS if n < 0 else "") + str(abs(n))


def rational(q):
    return signed(q.numerator) + ("" if q.denominator == 1 else "/" + str(q.denominator))


def surd(k, m):
    return (MINUS if k < 0 else "") + ("" if abs(k) == 1 else str(abs(k))) + ROOT + str(m)


def form(r, t, m):
    if m == 1:
        return "" if shown_exactly(r + t) else rational(r + t)
    d = r.denominator * t.denominator // gcd(r.denominator, t.denominator)
    p, q = r.numerator * (d // r.denominator), t.numerator * (d // t.denominator)
    over = "" if d == 1 else "/" + str(d)
    if p == 0:
        return surd(q, m) + over
    s = signed(p) + (" " + MINUS + " " if q < 0 else " + ") + surd(abs(q), m)
    return s if d == 1 else "(" + s + ")" + over


def value(r, t, m):
    return Decimal(r.numerator) / r.denominator + Decimal(t.numerator) / t.denominator * Decimal(m).sqrt()


def forms(a, b, c):
    a, b, c = Fraction(a), Fraction(b), Fraction(c)
    delta = b * b - 4 * a * c
    s, m = square_part(delta.numerator * delta.denominator)
    k = Fraction(s, delta.denominator)
    r, t = -b / (2 * a), k / (2 * a)
    exact = Decimal(delta.numerator) / delta.denominator
    root = exact.sqrt()
    for (rr, tt), want in (((0, k), root), ((r, -t), (-Decimal(b.numerator) / b.denominator - root) /
                                             (2 * Decimal(a.numerator) / a.denominator)),
                           ((r, t), (-Decimal(b.numerator) / b.denominator + root) /
                            (2 * Decimal(a.numerator) / a.denominator))):
        got = value(Fraction(rr), Fraction(tt), m)
        assert abs(got - want) < Decimal("1e-50") * (1 + abs(want)), (a, b, c, got, want)
    for p in range(2, isqrt(m) + 1):
        assert m % (p * p) != 0, m
    return form(Fraction(0), k, m), form(r, -t, m), form(r, t, m)


CASES = [
    ("2", "0", "-4"), ("1", "-3", "1"), ("1", "0", "-2"), ("1", "-3", "2"), ("3", "-7", "4"),
    ("1", "0", "-20"), ("-1", "0", "2"), ("1", "1", "-1"), ("9", "0", "-2"), ("1", "-2", "-1"),
    ("0.5", "0", "-1"), ("1", "0.2", "-0.01"), ("2", "3", "-5"), ("6", "-1", "-1"),
    ("1", "0", "-99980001"), ("7", "-5", "-3"), ("1", "0", "-1e-4"), ("1", "2", "1"),
    ("3", "0", "-1"),
]

if __name__ == "__main__":
    for a, b, c in CASES:
        root, x1, x2 = forms(a, b, c)
        sys.stdout.write('      {"%s", "%s", "%s", "%s", "%s", "%s"},\n' % (a, b, c, root, x1, x2))
