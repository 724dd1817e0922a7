#include "tools/content/builder/Credits.h"

namespace Content {

std::string Credits::Text() {
    // Japanese first, for the parents who read it on the privacy page; the English text after it
    // is the full statement of the sources and their licences.
    return R"(このアプリの データの 出どころ

漢字の 形と 筆順：hanzi-writer-data-jp 0.0.1（animCJK と Make Me A Hanzi の データ。もとは Arphic
Technology の フォント）。Arphic Public License と GNU LGPL 3 以上で 配られています。日本の 形と
筆順に 直した 字が あります。

漢字の 読み、画数、学年：KANJIDIC（電子辞書研究開発グループ EDRDG）、CC BY-SA 4.0。小学校で 習う
読みは この アプリで 書き、KANJIDIC と 照らし合わせています。

筆順の 始まりと 終わりの 点の たしかめ：kanjidraw（Felix C. Stegerman、AGPL 3 以上）と KanjiVG
（Ulrich Apel、CC BY-SA 3.0）。アプリを 作る ときだけ 使い、アプリには 入っていません。

文字：BIZ UDゴシック（モリサワ）と Klee One（フォントワークス）。どちらも SIL Open Font License 1.1。

絵（ひよこ、しるし、旗、メダル、タブ、背景、ボタン）：この アプリの プログラムで かいた もの。

声：eSpeak NG（GPL 3 以上）で 作った 音声。音と 音楽：SoX で 作った 音。

Sources of the shipped data

Kanji stroke outlines and centre lines: hanzi-writer-data-jp 0.0.1 (npm), data from animCJK and
the Make Me A Hanzi project, drawn from fonts by Arphic Technology. Distributed under the Arphic
Public License (ARPHICPL.TXT of the package) and the GNU Lesser General Public License, version 3
or later (LGPL.txt of the package). Some characters were changed to the Japanese form and stroke
order; the changes are the files under content/grade4/strokes/ of the source tree.

Readings, stroke counts and school grades: KANJIDIC, by the Electronic Dictionary Research and
Development Group (EDRDG), used under the Creative Commons Attribution-ShareAlike 4.0 licence
(https://www.edrdg.org/edrdg/licence.html). Tables derived from it are shared under the same
licence.

Stroke start and end points used to check the stroke order: the data of kanjidraw by Felix C.
Stegerman (AGPL 3 or later), derived from KanjiVG by Ulrich Apel (CC BY-SA 3.0). Used at build
time only; none of it is shipped.

Fonts: BIZ UDGothic by Morisawa Inc., and Klee One by Fontworks Inc., both under the SIL Open
Font License 1.1.

Pictures of the app (the chick, marks, flags, medals, tabs, backgrounds, buttons): drawn from
code by the content builder of this project; no outside pictures are used.

Voices: spoken by the Japanese speech synthesizer Open JTalk 1.11 (Nagoya Institute of
Technology, modified BSD licence) with the hts_engine API (Nagoya Institute of Technology and
Tokyo Institute of Technology, modified BSD licence), reading with its dictionary, the NAIST
Japanese Dictionary (Nara Institute of Science and Technology, modified BSD licence; with entries
from UniDic by the UniDic Consortium, modified BSD licence), in the voice nitech-jp-atr503-m001
by the Nagoya Institute of Technology, used under the Creative Commons Attribution 3.0 licence
(https://creativecommons.org/licenses/by/3.0/). Where that voice is not installed, the voices
are synthesized with eSpeak NG (GPL 3 or later). The generated sound is covered by neither
program's licence.
Sounds and music: synthesized with SoX.
)";
}

}  // namespace Content
