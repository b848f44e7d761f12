#!/usr/bin/env python3
"""Writes model/ReferenceTables.cpp from CoolProp's fluid files (MIT licence).

Usage: scripts/reference_tables.py DATA_DIR > model/ReferenceTables.cpp && make format

DATA_DIR holds one JSON fluid file per gas as CoolProp's fluid library transcribes the reference
equations of state. Only the residual Helmholtz energy, the reducing and critical states, the
constants, the range and the ancillary equations are carried over.
"""

import json
import sys
from pathlib import Path

# Rows in the order of the program's gas table, with each equation's publication.
GASES = [
    ("Helium", "Helium", "Ortiz Vega et al.",
     "D. O. Ortiz Vega, K. R. Hall, J. C. Holste, A. H. Harvey, E. W. Lemmon: equation of state "
     "for helium-4, as REFPROP 10 uses it"),
    ("Neon", "Neon", "Thol et al. 2019",
     "M. Thol, R. Beckmueller, R. Weiss, A. H. Harvey, E. W. Lemmon, R. T. Jacobsen, R. Span: "
     "thermodynamic properties for neon (2019)"),
    ("Argon", "Argon", "Tegeler et al. 1999",
     "Ch. Tegeler, R. Span, W. Wagner, J. Phys. Chem. Ref. Data 28, 779-850 (1999)"),
    ("Hydrogen", "Hydrogen", "Leachman et al. 2009",
     "J. W. Leachman, R. T. Jacobsen, S. G. Penoncello, E. W. Lemmon, J. Phys. Chem. Ref. Data "
     "38, 721-748 (2009), normal hydrogen"),
    ("Nitrogen", "Nitrogen", "Span et al. 2000",
     "R. Span, E. W. Lemmon, R. T. Jacobsen, W. Wagner, A. Yokozeki, J. Phys. Chem. Ref. Data "
     "29, 1361-1433 (2000)"),
    ("Oxygen", "Oxygen", "Schmidt & Wagner 1985",
     "R. Schmidt, W. Wagner, Fluid Phase Equilib. 19, 175-200 (1985)"),
    ("Air", "Air", "Lemmon et al. 2000",
     "E. W. Lemmon, R. T. Jacobsen, S. G. Penoncello, D. G. Friend, J. Phys. Chem. Ref. Data "
     "29, 331-385 (2000), air as a pseudo-pure fluid"),
    ("CarbonDioxide", "Carbon Dioxide", "Span & Wagner 1996",
     "R. Span, W. Wagner, J. Phys. Chem. Ref. Data 25, 1509-1596 (1996)"),
    ("Ammonia", "Ammonia", "Gao et al.",
     "K. Gao, J. Wu, I. H. Bell, A. H. Harvey, E. W. Lemmon: reference equation of state with "
     "an associating term for ammonia, as REFPROP 10 uses it"),
    ("Methane", "Methane", "Setzmann & Wagner 1991",
     "U. Setzmann, W. Wagner, J. Phys. Chem. Ref. Data 20, 1061-1155 (1991)"),
]

TRANSCRIPTION = "CoolProp fluid library, dev/fluids/%s.json, commit ea27c6394887 (MIT licence)"


def num(x):
    return repr(float(x))


def power_terms(term):
    return [f"{{{num(n)}, {num(t)}, {int(d)}, {int(l)}}}"
            for n, t, d, l in zip(term["n"], term["t"], term["d"], term["l"])]


def gaussian_terms(term):
    # exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2); b = 0 marks this kind.
    return [f"{{{num(n)}, {num(t)}, {int(d)}, {num(eta)}, {num(eps)}, {num(beta)}, {num(gam)}, 0.0}}"
            for n, t, d, eta, eps, beta, gam in zip(term["n"], term["t"], term["d"], term["eta"],
                                                    term["epsilon"], term["beta"], term["gamma"])]


def gao_terms(term):
    # exp(eta (delta - epsilon)^2 + 1 / (b + beta (tau - gamma)^2)), stored with -eta.
    return [f"{{{num(n)}, {num(t)}, {int(d)}, {num(-eta)}, {num(eps)}, {num(beta)}, {num(gam)}, "
            f"{num(b)}}}"
            for n, t, d, eta, eps, beta, gam, b in zip(term["n"], term["t"], term["d"],
                                                       term["eta"], term["epsilon"], term["beta"],
                                                       term["gamma"], term["b"])]


def non_analytic_terms(term):
    keys = ["n", "a", "b", "beta", "A", "B", "C", "D"]
    return ["{" + ", ".join(num(term[k][i]) for k in keys) + "}" for i in range(len(term["n"]))]


def ancillary(a):
    kinds = {"pL": "Exponential", "pV": "Exponential", "rhoV": "Exponential",
             "rhoLnoexp": "OnePlus"}
    if len(a["n"]) > 8:
        raise SystemExit("an ancillary with more than 8 terms")
    n = ", ".join(num(x) for x in a["n"])
    t = ", ".join(num(x) for x in a["t"])
    error = num(a.get("max_abserror_percentage", 1))
    return (f"{{AncillaryForm::{kinds[a['type']]}, {'true' if a['using_tau_r'] else 'false'}, "
            f"{num(a['T_r'])}, {num(a['reducing_value'])}, {error}, {len(a['n'])}, {{{n}}}, "
            f"{{{t}}}}}")


def gas(data_dir, file, name, short, citation):
    d = json.loads((data_dir / f"{file}.json").read_text())
    eos = d["EOS"][0]
    kinds = {"ResidualHelmholtzPower": ("Power", power_terms),
             "ResidualHelmholtzGaussian": ("Bell", gaussian_terms),
             "ResidualHelmholtzGaoB": ("Bell", gao_terms),
             "ResidualHelmholtzNonAnalytic": ("NonAnalytic", non_analytic_terms)}
    lists = {"Power": [], "Bell": [], "NonAnalytic": []}
    for term in eos["alphar"]:
        kind, convert = kinds[term["type"]]
        lists[kind] += convert(term)
    out = []
    for kind, rows in lists.items():
        if rows:
            out.append(f"constexpr {kind}Term {file}{kind}[] = {{\n    " + ",\n    ".join(rows)
                       + ",\n};")
    red = eos["STATES"]["reducing"]
    crit = d["STATES"]["critical"]
    anc = d["ANCILLARIES"]
    pressure = anc["pV"] if "pV" in anc and "pL" in anc else anc["pS"]
    bubble = anc.get("pL") if "pV" in anc and "pL" in anc else None

    def span(kind):
        return f"{file}{kind}" if lists[kind] else "{}"

    entry = f"""    {{"{name}", "{short}",
     "{citation}",
     "{TRANSCRIPTION % file}",
     {span('Power')}, {span('Bell')}, {span('NonAnalytic')},
     {num(red['T'])}, {num(red['rhomolar'])},
     {num(crit['T'])}, {num(crit['p'])}, {num(crit['rhomolar'])},
     {num(eos['molar_mass'])}, {num(eos['gas_constant'])},
     {num(eos['Ttriple'])}, {num(eos['T_max'])}, {num(eos['p_max'])},
     {ancillary(pressure)},
     {ancillary(bubble) if bubble else '{}'},
     {ancillary(anc['rhoL'])},
     {ancillary(anc['rhoV'])},
     {'true' if eos['pseudo_pure'] else 'false'}}}"""
    return "\n".join(out), entry


def main():
    data_dir = Path(sys.argv[1])
    terms, entries = [], []
    for file, name, short, citation in GASES:
        t, e = gas(data_dir, file, name, short, citation)
        terms.append(t)
        entries.append(e)
    print("// Generated by scripts/reference_tables.py from CoolProp's fluid files; do not edit.")
    print('#include "model/ReferenceData.h"\n')
    print("namespace {\n")
    print("\n\n".join(terms))
    print("\n}  // namespace\n")
    print("const std::array<ReferenceData, GasCount> ReferenceTables{{")
    print(",\n".join(entries))
    print("}};")


main()
