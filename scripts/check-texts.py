#!/usr/bin/env python3
"""Checks the game's language tables under content/i18n.

Every language must hold exactly the same terms, in the same area files, with the same
{[name]} parameters. The terms the game looks up for recipes, remarks, quests, the tutorial,
the chef, the building, the oil, the receipt and the popups must all be present, and the
texts shown in small boxes must stay within their length limits.

Prints every problem found and exits with status 1 if there is any (2 if the folder is
missing). Standard library only.

Usage: scripts/check-texts.py [--content DIR]   (default: the repository's content/)
"""

import argparse
import json
import os
import re
import sys
from pathlib import Path

PARAM_RE = re.compile(r"\{\[([^\[\]{}]*)\]\}")


def numbered(prefix, count):
    return [f"{prefix}{i}" for i in range(count)]


# The terms that the game asks for, by area file.
REQUIRED = {
    "recipes.json": numbered("chickenName", 56) + numbered("chickenInfo", 56),
    "customers.json": numbered("customerSayBad", 10)
    + numbered("customerSayNormal", 10)
    + numbered("customerSayGood", 10)
    + numbered("customerSayPerfect", 10)
    + numbered("customerSayNoStock", 10)
    + numbered("ChefLikeEvent", 8),
    "quests.json": numbered("QuestTitle", 49)
    + numbered("QuestContent", 49)
    + ["QuestTitleEnd", "QuestContentEnd", "employeeBuff14", "fryingBuff14", "priceBuff14", "likeBuff14"],
    "tutorial.json": numbered("tutorial", 11) + ["exit", "tutorialHead"],
    "chef.json": numbered("chefRating", 8)
    + [
        "classUpgradeSuccessTitle",
        "classUpgradeSuccessContent",
        "classUpgradeFailTitle",
        "classUpgradeFailContent",
    ],
    "building.json": [f"BuildingName{i}" for i in range(1, 5)] + ["BuildingNameMax"],
    "oil.json": ["최상", "상", "중", "하", "최하", "oilAutoManagementTitle", "oilAutoManagementContent"],
    "settlement.json": ["월말정산", "일말정산"],
    "popups.json": [
        "alert",
        "nameNotValid",
        "nameNotValidByLength",
        "isNameOk",
        "isNameOkContent",
        "QuitMessage",
        "Quit",
        "Recruit",
        "RecruitContent",
        "Fire",
        "FireContent",
        "not enough money",
        "not enough money content",
        "taxInformTitle",
        "taxInformContent",
        "you cannot buy minus chicken!",
        "you dont have enough money!",
        "saveUnreadableTitle",
        "saveUnreadableContent",
        "saveUnwritableTitle",
        "saveUnwritableContent",
    ],
}

# Parameters the game fills in; a text without them would hide the value from the player.
REQUIRED_PARAMS = {
    "isNameOkContent": {"value0"},
    "RecruitContent": {"value0"},
    "saveUnreadableContent": {"value0"},
    "tutorialHead": {"pages"},
}

# Length limits (characters, spaces included) of texts shown in small boxes:
# (term pattern, limit in Korean, limit in Latin-script languages).
LIMITS = [
    (re.compile(r"chickenName\d+"), 14, 24),
    (re.compile(r"(customerSay(Bad|Normal|Good|Perfect|NoStock)|ChefLikeEvent)\d+"), 22, 40),
]


class DuplicateKey(Exception):
    pass


def reject_duplicates(pairs):
    seen = {}
    for key, value in pairs:
        if key in seen:
            raise DuplicateKey(key)
        seen[key] = value
    return seen


def load_table(path, problems):
    """Returns the file's term -> text map, or None when it cannot be used."""
    try:
        text = path.read_text(encoding="utf-8")
    except UnicodeDecodeError as e:
        problems.append(f"{path}: not UTF-8 ({e})")
        return None
    except OSError as e:
        problems.append(f"{path}: cannot be read ({e})")
        return None
    try:
        data = json.loads(text, object_pairs_hook=reject_duplicates)
    except DuplicateKey as e:
        problems.append(f"{path}: the term '{e.args[0]}' is defined twice")
        return None
    except json.JSONDecodeError as e:
        problems.append(f"{path}: invalid JSON: {e}")
        return None
    if not isinstance(data, dict):
        problems.append(f"{path}: not a JSON object of term -> text")
        return None
    table = {}
    for term, value in data.items():
        if not isinstance(value, str):
            problems.append(f"{path}: the term '{term}' is not a text")
        elif not value.strip():
            problems.append(f"{path}: the term '{term}' is empty")
        else:
            table[term] = value
    return table


def load_languages(i18n, problems):
    """Returns {language: {file name: {term: text}}}; a language is a folder of .json files
    or a single <language>.json file (kept under its own file name)."""
    languages = {}
    for entry in sorted(i18n.iterdir()):
        if entry.is_dir():
            files = {}
            for f in sorted(entry.glob("*.json")):
                table = load_table(f, problems)
                if table is not None:
                    files[f.name] = table
            languages[entry.name] = files
        elif entry.suffix == ".json":
            table = load_table(entry, problems)
            if table is not None:
                languages.setdefault(entry.stem, {})[entry.name] = table
    return languages


def check_malformed_params(lang, term, text, problems):
    stripped = PARAM_RE.sub("", text)
    if "{[" in stripped or "]}" in stripped:
        problems.append(f"{lang}: '{term}' has a malformed parameter (write {{[name]}}): {text!r}")


def check(content):
    problems = []
    i18n = content / "i18n"
    if not i18n.is_dir():
        print(f"check-texts: no folder {i18n}", file=sys.stderr)
        sys.exit(2)
    languages = load_languages(i18n, problems)
    if len(languages) < 2:
        problems.append(f"{i18n}: expected at least two languages, found {sorted(languages)}")

    # Terms by language, remembering the file each came from.
    located = {}
    for lang, files in languages.items():
        where = {}
        for fname, table in files.items():
            for term in table:
                if term in where:
                    problems.append(f"{lang}: the term '{term}' is in both {where[term]} and {fname}")
                else:
                    where[term] = fname
        located[lang] = where

    all_terms = set().union(*(set(w) for w in located.values())) if located else set()
    for lang, where in sorted(located.items()):
        for term in sorted(all_terms - set(where)):
            others = sorted(f"{o}/{w[term]}" for o, w in located.items() if term in w)
            problems.append(f"{lang}: missing '{term}' (present in {', '.join(others)})")

    # The same term belongs to the same area file in every language.
    for term in sorted(all_terms):
        homes = {lang: where[term] for lang, where in located.items() if term in where}
        if len(set(homes.values())) > 1:
            desc = ", ".join(f"{lang}/{f}" for lang, f in sorted(homes.items()))
            problems.append(f"'{term}' lives in different files: {desc}")

    for fname, terms in REQUIRED.items():
        for lang, files in sorted(languages.items()):
            table = files.get(fname, {})
            for term in terms:
                if term not in table:
                    if term in located[lang]:
                        problems.append(f"{lang}: '{term}' belongs in {fname}, found in {located[lang][term]}")
                    elif term in all_terms:
                        pass  # already reported as missing against the other languages
                    else:
                        problems.append(f"{lang}/{fname}: missing required term '{term}'")

    texts = {lang: {t: v for table in files.values() for t, v in table.items()} for lang, files in languages.items()}
    for term in sorted(all_terms):
        params = {}
        for lang, table in sorted(texts.items()):
            if term in table:
                check_malformed_params(lang, term, table[term], problems)
                params[lang] = set(PARAM_RE.findall(table[term]))
        if len({frozenset(p) for p in params.values()}) > 1:
            desc = "; ".join(f"{lang}: {sorted(p)}" for lang, p in params.items())
            problems.append(f"'{term}' has different parameters per language ({desc})")
        needed = REQUIRED_PARAMS.get(term, set())
        for lang, p in params.items():
            for name in sorted(needed - p):
                problems.append(f"{lang}: '{term}' must show the parameter {{[{name}]}}")

    for lang, table in sorted(texts.items()):
        for term, text in sorted(table.items()):
            for pattern, ko_limit, latin_limit in LIMITS:
                if pattern.fullmatch(term):
                    limit = ko_limit if lang == "ko" else latin_limit
                    if len(text) > limit:
                        problems.append(f"{lang}: '{term}' is {len(text)} characters, limit {limit}: {text!r}")

    # Recipe names must be told apart.
    for lang, table in sorted(texts.items()):
        seen = {}
        for i in range(56):
            name = table.get(f"chickenName{i}")
            if name is None:
                continue
            if name in seen:
                problems.append(f"{lang}: chickenName{i} repeats chickenName{seen[name]}: {name!r}")
            else:
                seen[name] = i

    return problems, languages, all_terms


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default = Path(os.environ.get("FRYSHOP_CONTENT_DIR", Path(__file__).resolve().parent.parent / "content"))
    parser.add_argument("--content", type=Path, default=default, help="the content folder")
    args = parser.parse_args()

    problems, languages, all_terms = check(args.content)
    for p in problems:
        print(p)
    if problems:
        print(f"check-texts: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    print(f"check-texts: {len(all_terms)} terms in {len(languages)} languages ({', '.join(sorted(languages))}): OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
