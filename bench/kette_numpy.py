#!/usr/bin/python3
"""The heavy chain of berechnung_bench (both sets: pattern signal 2, ideal FM
on 50 kHz with K = 90, phase distortion with Grenzfrequenz 10, ideal FM
demodulation 0..120 kHz) in a small vectorised numpy implementation, timed
in turns with the C++ benchmark BM_SchwererFall in one run; prints both
medians and their ratio. A comparison of speed, not a test.

    bench/kette_numpy.py [BENCH-PROGRAMM] [--runden N] [--fft]

BENCH-PROGRAMM defaults to build/bench/berechnung_bench. The syntheses sum
the line cosines as the chain defines them (one row of cosines per line);
--fft synthesises through numpy's inverse real FFT instead.
"""
import argparse
import json
import statistics
import subprocess
import sys
import time

import numpy as np

ZEITPUNKTE, ZEITSCHRITT, LINIEN, FFT_PUNKTE = 4101, 5e-7, 241, 512
FFT_SCHRITT = np.float32(3.90625e-6)
KREIS = 6283.185308  # 2 pi 1000
PI = 3.141592654

MUSTER2_A = np.array([0.04, 0.13, 0.2, 0.2, 0.15, 0.11, 0.08, 0.05, 0.03, 0.01], np.float32)
MUSTER2_F = np.arange(1, 11, dtype=np.float32)
MUSTER2_P = np.zeros(10, np.float32)
F_T, K, F_G = 50.0, 90.0, 10.0

t = (np.arange(ZEITPUNKTE) * ZEITSCHRITT).astype(np.float32)
t64 = t.astype(np.float64)
f_linien = (np.arange(LINIEN) * 0.5).astype(np.float32)
t_huell = np.arange(FFT_PUNKTE) * np.float64(FFT_SCHRITT)


def synthese(re, im, mit_fft):
    c = re.astype(np.float64) + 1j * im.astype(np.float64)
    if mit_fft:
        halb = np.zeros(2001, complex)
        halb[:LINIEN] = c
        halb[0] = c[0].real
        periode = np.fft.irfft(halb, 4000) * 4000
        return np.concatenate([periode, periode[:ZEITPUNKTE - 4000]]).astype(np.float32)
    k = np.nonzero(c)[0]
    k = k[k > 0]
    betrag = (2 * np.abs(c[k])).astype(np.float32)
    phase = np.angle(c[k]).astype(np.float32)
    w = (f_linien[k] * KREIS).astype(np.float32)
    x = c[0].real + (betrag[:, None] * np.cos(np.outer(w, t64) + phase[:, None])).sum(axis=0)
    return x.astype(np.float32)


def analytisch_und_tiefpass(re, im):
    A = (2 * re, 2 * im)
    d = f_linien - np.float32(F_T)
    P = [np.zeros(LINIEN, np.float32), np.zeros(LINIEN, np.float32)]
    N = [np.zeros(LINIEN, np.float32), np.zeros(LINIEN, np.float32)]
    nz = (re != 0) | (im != 0)
    oben = nz & (d >= 0)
    unten = nz & (d < 0)
    P[0][np.trunc(2 * d[oben]).astype(int)] = 2 * re[oben]
    P[1][np.trunc(2 * d[oben]).astype(int)] = 2 * im[oben]
    N[0][np.trunc(-2 * d[unten]).astype(int)] = 2 * re[unten]
    N[1][np.trunc(-2 * d[unten]).astype(int)] = -2 * im[unten]
    return A, P, N


def satz(mit_fft):
    # source
    w_q = (MUSTER2_F * KREIS).astype(np.float32)
    q = (MUSTER2_A[:, None] * np.cos(np.outer(w_q, t64) + MUSTER2_P[:, None] * PI / 180)).sum(axis=0)
    q = q.astype(np.float32)
    Q = np.zeros(LINIEN, complex)
    np.add.at(Q, np.trunc(2 * MUSTER2_F).astype(int), MUSTER2_A / 2 * np.exp(1j * MUSTER2_P * PI / 180))
    # ideal FM: s(t) from the integral of q, S(f) from the 512-point envelope
    W = (MUSTER2_F * (KREIS / 1000)).astype(np.float32)
    toene_a, toene_w, toene_p = MUSTER2_A / W, W * 1000.0, MUSTER2_P * PI / 180 - np.pi / 2
    u = (toene_a[:, None] * np.cos(np.outer(toene_w, t64) + toene_p[:, None])).sum(axis=0)
    w_T = np.float32(F_T * KREIS)
    s = np.cos(w_T * t64 + K * u).astype(np.float32)
    u512 = (toene_a[:, None] * np.cos(np.outer(toene_w, t_huell) + toene_p[:, None])).sum(axis=0)
    Z = np.fft.fft(np.exp(1j * K * u512))
    kT = int(2 * F_T)
    S = Z[(np.arange(LINIEN) - kT) % FFT_PUNKTE] / 1024
    S[(np.abs(S.real) < 1e-5) & (np.abs(S.imag) < 1e-5)] = 0
    S_re, S_im = S.real.astype(np.float32), S.imag.astype(np.float32)
    SA, SP, SN = analytisch_und_tiefpass(S_re, S_im)
    # phase distortion
    R = S_re.astype(np.float64) + 1j * S_im
    nz = R != 0
    R[nz] = np.abs(R[nz]) * np.exp(1j * (np.angle(R[nz]) + np.arctan(KREIS / 1000 * f_linien[nz] / F_G)))
    R_re, R_im = R.real.astype(np.float32), R.imag.astype(np.float32)
    r = synthese(R_re, R_im, mit_fft)
    RA, RP, RN = analytisch_und_tiefpass(R_re, R_im)
    # ideal FM demodulator: envelope from at most 50 lines each side of the carrier
    R = R_re.astype(np.float64) + 1j * R_im
    j = np.arange(1, 100)
    oben = kT + j
    oben = oben[R[oben] != 0][:50]
    unten = kT - j
    unten = unten[R[unten] != 0][:50]
    k = np.concatenate([oben, unten])
    versatz = (k - kT) * 0.5 * KREIS * np.float64(FFT_SCHRITT)
    h = 2 * R[kT] + (2 * np.abs(R[k])[:, None] * np.exp(1j * (np.outer(versatz, np.arange(FFT_PUNKTE)) + np.angle(R[k])[:, None]))).sum(axis=0)
    y = np.arctan2(h.imag, h.real) / K
    X = np.fft.fft(y)[:LINIEN]
    X[(np.abs(X.real) < 1e-5) & (np.abs(X.imag) < 1e-5)] = 0
    V = X / FFT_PUNKTE * 1j * np.float32(6.2831855) * f_linien
    V_re, V_im = V.real.astype(np.float32), V.imag.astype(np.float32)
    v = synthese(V_re, V_im, mit_fft)
    return q, s, r, v, v - q, V_re - Q.real.astype(np.float32), SA, SP, SN, RA, RP, RN


def kette(mit_fft):
    return [satz(mit_fft) for _ in range(2)]


def cpp_median(programm):
    aus = subprocess.run([programm, "--benchmark_filter=^BM_SchwererFall$", "--benchmark_repetitions=5",
                          "--benchmark_format=json"], capture_output=True, text=True, check=True).stdout
    laeufe = [b["real_time"] for b in json.loads(aus)["benchmarks"] if b.get("run_type") == "iteration"]
    return statistics.median(laeufe) / 1e3  # us -> ms


def numpy_median(mit_fft, wiederholungen=15):
    zeiten = []
    for _ in range(wiederholungen):
        anfang = time.perf_counter()
        kette(mit_fft)
        zeiten.append((time.perf_counter() - anfang) * 1e3)
    return statistics.median(zeiten)


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("programm", nargs="?", default="build/bench/berechnung_bench")
    a.add_argument("--runden", type=int, default=5)
    a.add_argument("--fft", action="store_true")
    arg = a.parse_args()
    kette(arg.fft)  # warm-up
    cpp, py = [], []
    for runde in range(arg.runden):
        cpp.append(cpp_median(arg.programm))
        py.append(numpy_median(arg.fft))
        print(f"Runde {runde + 1}: C++ {cpp[-1]:.3f} ms, numpy {py[-1]:.3f} ms", flush=True)
    c, p = statistics.median(cpp), statistics.median(py)
    art = "irfft" if arg.fft else "Kosinuszeilen"
    print(f"Median C++ (BM_SchwererFall): {c:.3f} ms; numpy ({art}): {p:.3f} ms; Verhältnis {p / c:.1f}")


if __name__ == "__main__":
    sys.exit(main())
