#!/usr/bin/env python3
"""Generates foundation/text/PinyinTable.cpp: the pinyin syllables and, for every double-byte
GBK code, the number of the syllable of its character's first reading.

Run once from the repository root; the output is checked in and nothing is read at run
time:

    python3 tools/gen_pinyin_table.py [Unihan_Readings.txt.bz2] > foundation/text/PinyinTable.cpp

Input: the Unihan readings of Debian's unicode-data package
(/usr/share/unicode/Unihan_Readings.txt.bz2, Unicode 15.0 in Debian 12) and glibc's
iconv program.

Syllable numbers
----------------
0 is "no reading". 1..393 are the standard Hanyu Pinyin syllables written without ü, in
alphabetical order from "a" to "zuo"; 394 is empty; 395..405 are "ei", "m", "n", "dia",
"cen", "nou", "jv", "qv", "xv", "lv", "nv" (v stands for ü). Those numbers are stored
values other code relies on, so the list below must never be reordered.

How the 393 were chosen: start from the syllable inventory of the Hanyu Pinyin table as
printed in the common dictionaries for the GB2312 character set (every initial + final
combination that has a character there, plus the zero-initial syllables a, ai, an, ang,
ao, e, en, er, o, ou). Leave out the syllables that have numbers of their own at the end
(ei, m, n, dia, cen, nou), and leave out every syllable with ü after l or n: lü, nü, lüe,
nüe. Those are written with v in this table, and the only ones it has are lv and nv at
the end, so characters read lüe/nüe are given lv/nv. (ju, qu, xu, yu, jue, que, xue, yue,
juan... are written with u in standard pinyin and stay in the main list; jv, qv, xv at
the end are spellings some sources use; Unihan never does, so nothing maps there.)
What remains is exactly 393 syllables; the script checks the count and the order.

Readings
--------
For each double-byte code (lead 0x81..0xFE, trail 0x40..0xFE) the character is the one
glibc's GB18030 decoder gives, because the program encodes text with glibc's iconv at
run time, so the table's codes must mean what that encoder writes. (Python's gb18030
codec agrees except for 25 codes: the vertical punctuation forms in row 0xA6, 0xA8BC,
and 14 hanzi in row 0xFE that Python leaves in the private use area.) A compatibility
ideograph without a reading of its own uses the one of its canonical decomposition.

The reading is the first value of kMandarin, tone marks removed, ü written v, lower case.
A reading that is not in the syllable list:
  * lve -> lv, nve -> nv (see above);
  * otherwise the first other Unihan reading of the same character (kMandarin,
    kXHC1983, kHanyuPinyin, kTGHZ2013, kHanyuPinlu, in that order) that is in the list
    and starts with the same letter, so that the initial stays right
    (shei -> shui, kei -> ke, rua -> ruo, hm -> hen);
  * otherwise the longest syllable of the list that the reading starts with
    (chua -> chu, den -> de, eng -> en, nun -> nu);
  * otherwise 0 (fiao, lo).
The summary (places holding a syllable, every such replacement) goes to stderr.
"""

import bz2
import collections
import subprocess
import sys
import unicodedata

MAIN_SYLLABLES = """
a ai an ang ao
ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu
ca cai can cang cao ce ceng cha chai chan chang chao che chen cheng chi chong chou chu
chuai chuan chuang chui chun chuo ci cong cou cu cuan cui cun cuo
da dai dan dang dao de deng di dian diao die ding diu dong dou du duan dui dun duo
e en er
fa fan fang fei fen feng fo fou fu
ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo
ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang hui hun huo
ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun
ka kai kan kang kao ke ken keng kong kou ku kua kuai kuan kuang kui kun kuo
la lai lan lang lao le lei leng li lia lian liang liao lie lin ling liu long lou lu
luan lun luo
ma mai man mang mao me mei men meng mi mian miao mie min ming miu mo mou mu
na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nu
nuan nuo
o ou
pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu
qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun
ran rang rao re ren reng ri rong rou ru ruan rui run ruo
sa sai san sang sao se sen seng sha shai shan shang shao she shen sheng shi shou shu
shua shuai shuan shuang shui shun shuo si song sou su suan sui sun suo
ta tai tan tang tao te teng ti tian tiao tie ting tong tou tu tuan tui tun tuo
wa wai wan wang wei wen weng wo wu
xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun
ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun
za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhen zheng zhi zhong
zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui zun zuo
""".split()

EXTRA_SYLLABLES = ["ei", "m", "n", "dia", "cen", "nou", "jv", "qv", "xv", "lv", "nv"]

# Readings spelled differently from the list's entry for the same syllable.
SPELLINGS = {"lve": "lv", "nve": "nv"}

OTHER_READING_FIELDS = ["kMandarin", "kXHC1983", "kHanyuPinyin", "kTGHZ2013", "kHanyuPinlu"]

LEADS = range(0x81, 0xFF)   # 126 rows
TRAILS = range(0x40, 0xFF)  # 191 columns


def syllable_list():
    if len(MAIN_SYLLABLES) != 393 or MAIN_SYLLABLES != sorted(set(MAIN_SYLLABLES)):
        sys.exit("the main syllables must be 393 distinct ones in alphabetical order")
    if set(MAIN_SYLLABLES) & set(EXTRA_SYLLABLES):
        sys.exit("an extra syllable is also in the main list")
    table = [""] + MAIN_SYLLABLES + [""] + EXTRA_SYLLABLES
    assert len(table) == 406 and table[394] == "" and table[395] == "ei" and table[405] == "nv"
    assert all(len(s) <= 6 for s in table)
    return table


def toneless(reading):
    text = unicodedata.normalize("NFD", reading.lower()).replace("u\u0308", "v")
    return "".join(c for c in text if unicodedata.category(c) != "Mn")


def field_readings(field, value):
    """The readings a Unihan field lists, in order, without tones."""
    out = []
    for item in value.split():
        if field in ("kXHC1983", "kTGHZ2013", "kHanyuPinyin"):
            item = item.split(":", 1)[-1]
        if field == "kHanyuPinlu":
            item = item.split("(", 1)[0]
        for reading in item.split(","):
            if reading:
                out.append(toneless(reading))
    return out


def load_unihan(path):
    fields = collections.defaultdict(dict)
    with bz2.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, field, value = line.rstrip("\n").split("\t")
            if field in OTHER_READING_FIELDS:
                fields[int(code[2:], 16)][field] = value
    return fields


def decode_codes():
    """The character of every double-byte code, as glibc's GB18030 decoder gives it
    (None where there is none)."""
    codes = [(lead, trail) for lead in LEADS for trail in TRAILS]
    data = b"\n".join(bytes(c) for c in codes) + b"\n"
    result = subprocess.run(["iconv", "-c", "-f", "GB18030", "-t", "UTF-8"], input=data,
                            capture_output=True, check=False)
    parts = result.stdout.decode("utf-8").split("\n")
    if len(parts) != len(codes) + 1:
        sys.exit("iconv did not decode the codes one per line")
    chars = {}
    for code, text in zip(codes, parts):
        chars[code] = text if len(text) == 1 else None
    return chars


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/Unihan_Readings.txt.bz2"
    syllables = syllable_list()
    number = {s: i for i, s in enumerate(syllables) if s}
    unihan = load_unihan(path)
    chars = decode_codes()

    def readings_of(ch):
        entry = unihan.get(ord(ch))
        if not entry or "kMandarin" not in entry:
            composed = unicodedata.normalize("NFC", ch)
            if composed != ch:
                entry = unihan.get(ord(composed))
        return entry if entry and "kMandarin" in entry else None

    replaced = collections.Counter()
    table = {}
    for code in ((lead, trail) for lead in LEADS for trail in TRAILS):
        ch = chars[code]
        entry = readings_of(ch) if ch else None
        if entry is None:
            table[code] = 0
            continue
        first = field_readings("kMandarin", entry["kMandarin"])[0]
        syllable = SPELLINGS.get(first, first)
        if syllable not in number:
            chosen = None
            for field in OTHER_READING_FIELDS:
                for other in field_readings(field, entry.get(field, "")):
                    other = SPELLINGS.get(other, other)
                    if other in number and other[0] == first[0]:
                        chosen = other
                        break
                if chosen:
                    break
            if chosen is None:
                prefixes = [s for s in number if first.startswith(s)]
                chosen = max(prefixes, key=len) if prefixes else ""
            replaced[(ch, first, chosen or "0")] += 1
            syllable = chosen
        table[code] = number.get(syllable, 0)

    held = sum(1 for v in table.values() if v)
    print(f"{held} of {len(table)} places hold a syllable", file=sys.stderr)
    for (ch, first, chosen), _ in sorted(replaced.items(), key=lambda x: x[0][1]):
        if SPELLINGS.get(first) != chosen:
            print(f"  {ch} U+{ord(ch):04X} {first} -> {chosen}", file=sys.stderr)

    w = sys.stdout.write
    w("// Generated by tools/gen_pinyin_table.py from the Unihan kMandarin readings.\n")
    w("// Do not edit by hand: change the generator and run it again.\n")
    w('#include "foundation/text/PinyinTable.h"\n\n')
    w(f"// {held} of {len(table)} places hold a syllable.\n\n")
    w("const char kPinyinSyllables[kPinyinSyllableCount + 1][7] = {\n")
    for i in range(0, len(syllables), 10):
        w("    " + " ".join(f'"{s}",' for s in syllables[i:i + 10]) + "\n")
    w("};\n\n")
    w("const std::uint16_t kPinyinReadings[kPinyinLeadCount][kPinyinTrailCount] = {\n")
    for lead in LEADS:
        w(f"    {{  // 0x{lead:02X}\n")
        row = [table[(lead, trail)] for trail in TRAILS]
        for i in range(0, len(row), 16):
            w("        " + " ".join(f"{v}," for v in row[i:i + 16]) + "\n")
        w("    },\n")
    w("};\n")


if __name__ == "__main__":
    main()
