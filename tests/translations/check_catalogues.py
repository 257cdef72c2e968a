#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

"""Every text of the program is in every catalogue, translated.

Runs lupdate over the sources into scratch copies of translations/*.ts, as
`update_translations` would, and fails on a text that comes in new
(unfinished), on one the sources no longer have (vanished), and on a
translation that drops or adds a placeholder (%1) or a mnemonic (&).

usage: check_catalogues.py LUPDATE TS_DIR SOURCE... -- LUPDATE_OPTION...
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def mnemonics(text):
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))


def main():
    lupdate, ts_dir, *rest = sys.argv[1:]
    split = rest.index('--')
    sources, options = rest[:split], rest[split + 1:]
    catalogues = sorted(glob.glob(os.path.join(ts_dir, 'zavirel_*.ts')))
    if not catalogues:
        print('no catalogues in', ts_dir)
        return 1
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in catalogues:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copy(ts, copy)
            copies.append(copy)
        # The scratch copies keep their places' relative paths out of it:
        # only the texts count here.
        options = [o for o in options if o != '-no-obsolete']
        subprocess.run([lupdate, *options, *sources, '-ts', *copies], check=True, stdout=subprocess.DEVNULL)
        for copy in copies:
            name = os.path.basename(copy)
            for context in ET.parse(copy).getroot().iter('context'):
                where = context.findtext('name')
                for message in context.iter('message'):
                    source = message.findtext('source') or ''
                    translation = message.find('translation')
                    kind = translation.get('type', '')
                    text = translation.text or ''
                    what = f'{name}: {where}: {source[:60]!r}'
                    if kind in ('unfinished', 'vanished', 'obsolete'):
                        problems.append(f'{what} is {kind}')
                        continue
                    if sorted(re.findall(r'%\d', source)) != sorted(re.findall(r'%\d', text)):
                        problems.append(f'{what}: the placeholders differ in {text!r}')
                    if mnemonics(source) != mnemonics(text):
                        problems.append(f'{what}: the mnemonics differ in {text!r}')
    for problem in problems:
        print(problem)
    print(f'{len(catalogues)} catalogues, {len(problems)} problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
