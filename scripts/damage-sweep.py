#!/usr/bin/env python3
"""Damaged-content sweep: every JSON file the games load, damaged one at a time, under the program.

For each content file under resources/ (a JSON document), one kind of damage at a time is written into a
scratch copy of the resources (hard links but for the damaged file): the text cut in half, a value of the
wrong type, nulls, huge and negative numbers, deep nesting. The program then runs headless on the scenes that
load the file's folder for a few seconds of frames. A run that ends by a signal, or that prints a sanitizer
report, is a finding; its damaged file is kept under the findings folder.

    scripts/damage-sweep.py PROGRAM [--kinds all|cycle] [--jobs 3] [--frames 150] [--findings DIR]

With --kinds cycle (the default) each file gets one kind of damage, the kinds taken in turn; with all, every
kind for every file.
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(os.environ.get("PB_ROOT", pathlib.Path(__file__).resolve().parent.parent))

# The scenes that load a resource folder's files; folders missing here are loaded at a plain start.
SCENES = {
    "Q5_BNormal": ["Q5_BNormal_Game"],
    "Q5_BBomb": ["Q5_BNormal_Game"],
    "Q5_BTarget": ["Q5_BTarget_Game"],
    "Q5_BSaveWood": ["Q5_BSaveWood_Game"],
    "Q5_BPuzzle": ["Q5_BPuzzle_Game"],
    "Q5_BSudoku": ["Q5_BSudoku_Game"],
    "Q5_3_2048_3": ["Q5_3_2048_3_Game"],
    "Q5_3_2048_ComRes": ["Q5_3_2048_MainSence"],
    "Q5_3_2048_Main": ["Q5_3_2048_MainSence"],
    "Q5_H_BlockColor": ["Q5_H_BlockColor_Game"],
    "Q5_07_MoTaVe": ["Q5_07_MoTaVe_Loading", "Q5_07_MoTaVe_Game", "Q5_07_MoTaVe_Home"],
    "ZaPi": ["ZaPi_Loading", "ZaPi_Game", "ZaPi_Home", "ZaPi_Map"],
    "demo": ["Demo"],
    "common": ["", "Demo", "Q5_BNormal_Game"],
}
KINDS = ["truncate", "wrong_types", "nulls", "huge", "negative", "deep"]


def mutate(value, kind, rng):
    """A copy of the parsed document with one kind of damage spread over a third of its values."""
    def walk(v, depth=0):
        if isinstance(v, dict):
            return {k: walk(x, depth + 1) for k, x in v.items()}
        if isinstance(v, list):
            return [walk(x, depth + 1) for x in v]
        if rng.random() > 0.34:
            return v
        if kind == "wrong_types":
            if isinstance(v, bool):
                return "true"
            if isinstance(v, (int, float)):
                return str(v)
            if isinstance(v, str):
                return 5
            return [v]
        if kind == "nulls":
            return None
        if kind == "huge":
            return rng.choice([2147483647, 99999999999, 1e20, 1e300, 9223372036854775807]) \
                if isinstance(v, (int, float)) and not isinstance(v, bool) else v
        if kind == "negative":
            return -abs(v) - rng.choice([1, 2147483648, 1e20]) \
                if isinstance(v, (int, float)) and not isinstance(v, bool) else v
        return v
    if kind == "deep":
        nested = value
        for _ in range(rng.choice([200, 255, 300, 5000])):
            nested = [nested]
        return nested
    return walk(value)


def damaged_text(text, kind, rng):
    if kind == "truncate":
        return text[: max(1, len(text) // 2)]
    doc = json.loads(text)
    out = mutate(doc, kind, rng)
    if kind == "deep":
        depth = 0
        probe = out
        while isinstance(probe, list) and len(probe) == 1:
            depth += 1
            probe = probe[0]
        inner = json.dumps(probe)
        return "[" * depth + inner + "]" * depth
    return json.dumps(out, ensure_ascii=False)


def content_files():
    files = []
    for path in sorted((ROOT / "resources").rglob("*")):
        if not path.is_file() or path.suffix.lower() in {".png", ".wav", ".ogg", ".ttf", ".bake"}:
            continue
        try:
            json.loads(path.read_text(encoding="utf-8"))
        except (UnicodeDecodeError, ValueError):
            continue
        files.append(path)
    return files


def run_one(program, path, kind, frames, findings, seed):
    rng = random.Random(seed)
    relative = path.relative_to(ROOT / "resources")
    folder = relative.parts[0]
    scenes = SCENES.get(folder, [""])
    text = path.read_text(encoding="utf-8")
    scratch = ROOT / "build" / "damage-scratch"
    scratch.mkdir(parents=True, exist_ok=True)
    # Beside the resources, so the copy is hard links.
    with tempfile.TemporaryDirectory(prefix="pb_damage_", dir=scratch) as tmp:
        work = pathlib.Path(tmp)
        shutil.copytree(ROOT / "resources", work / "resources", copy_function=os.link)
        target = work / "resources" / relative
        target.unlink()
        target.write_text(damaged_text(text, kind, rng), encoding="utf-8")
        results = []
        for scene in scenes:
            args = [program, "--headless", "--frames", str(frames), "--data-dir", str(work / "data"), "--seed", "3"]
            if scene:
                args += ["--scene", scene]
            env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=0",
                       UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=0")
            try:
                done = subprocess.run(args, cwd=work, capture_output=True, text=True, errors="replace",
                                      timeout=120, env=env)
                crashed = done.returncode < 0 or done.returncode >= 128
                report = "runtime error:" in done.stderr or "ERROR: AddressSanitizer" in done.stderr \
                    or "ERROR: LeakSanitizer" in done.stderr
                hung = False
                code = done.returncode
                tail = done.stderr[-2000:]
            except subprocess.TimeoutExpired:
                crashed, report, hung, code, tail = False, False, True, None, ""
            if crashed or report or hung:
                name = f"{str(relative).replace('/', '__')}.{kind}.{scene or 'start'}"
                findings.mkdir(parents=True, exist_ok=True)
                shutil.copy(target, findings / name)
                (findings / (name + ".log")).write_text(tail)
            results.append((str(relative), kind, scene, code, crashed, report, hung))
        return results


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--kinds", default="cycle", choices=["cycle", "all"])
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--frames", type=int, default=150)
    parser.add_argument("--findings", default=str(ROOT / "build" / "damage-findings"))
    parser.add_argument("--only", default="", help="a path fragment the files must contain")
    args = parser.parse_args()
    program = str(pathlib.Path(args.program).resolve())
    files = [f for f in content_files() if args.only in str(f)]
    jobs = []
    for index, path in enumerate(files):
        kinds = KINDS if args.kinds == "all" else [KINDS[index % len(KINDS)]]
        for kind in kinds:
            jobs.append((path, kind, index * 31 + KINDS.index(kind)))
    findings = pathlib.Path(args.findings)
    runs = crashes = reports = hangs = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(run_one, program, p, k, args.frames, findings, s) for p, k, s in jobs]
        for future in concurrent.futures.as_completed(futures):
            for relative, kind, scene, code, crashed, report, hung in future.result():
                runs += 1
                crashes += crashed
                reports += report
                hangs += hung
                if crashed or report or hung:
                    print(f"FINDING {relative} {kind} scene={scene or 'start'} exit={code}"
                          f"{' sanitizer' if report else ''}{' hang' if hung else ''}", flush=True)
    print(f"damaged files: {len(jobs)} ({len(files)} content files), runs: {runs}, crashes: {crashes}, "
          f"sanitizer reports: {reports}, hangs: {hangs}")
    return 1 if crashes or reports or hangs else 0


if __name__ == "__main__":
    sys.exit(main())
