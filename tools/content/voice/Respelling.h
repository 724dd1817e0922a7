#pragma once
// Where Open JTalk's dictionary reads a text otherwise than it is authored, the text given to it
// again with those words written in the authored kana. Everything it reads right stays as
// written, so its accent and phrasing come from its dictionary.
#include <string>
#include <vector>

#include "tools/content/voice/OpenJTalk.h"
#include "tools/content/voice/VoiceLine.h"

namespace Content::Voice {

class Respelling {
public:
    // The stretches of the text where both the authored pieces and Open JTalk's words begin and
    // end are compared; each one read otherwise is replaced by its authored kana. When the words
    // do not spell the text (the analysis changed it), the whole text is compared as one stretch.
    struct Result {
        std::u32string text;  // unchanged when every stretch agrees
        int stretches = 0;    // how many were replaced
    };
    static Result Respell(const VoiceLine& line, const std::vector<JTalkWord>& words);
};

}  // namespace Content::Voice
