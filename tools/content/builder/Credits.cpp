#include "tools/content/builder/Credits.h"

namespace Content {

std::string Credits::Text() {
    return R"(Sources of the shipped data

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

Voices: synthesized with eSpeak NG (GPL 3 or later); the generated sound is not covered by it.
Sounds and music: synthesized with SoX.
)";
}

}  // namespace Content
