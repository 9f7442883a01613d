#pragma once

#include <string>
#include <string_view>

namespace fry {

// Korean particles after a name or a number that the text does not know in advance: a
// translation writes both forms, "(이)가", "(을)를", "(은)는", "(와)과" or "(으)로", and the
// one that fits the word before it is kept. What counts is how that word ends when read
// aloud: a Hangul syllable by its final consonant (ㄹ takes 로, as a vowel does), a number
// as it is read in Korean (1 일, 10 십, 1,000 천, 20,000 만, 3.5 삼 점 오), a Hangul letter
// by its name, a Latin word by its last letter. Closing quotes and brackets between the
// word and the particle are looked through. Without a word before it, the form after a
// vowel is kept.
class KoreanParticles {
  public:
    static std::string Resolve(std::string_view text);

    // How a word ends when read aloud.
    enum class Ending { Vowel, Rieul, OtherConsonant };
    // The ending of the text up to its end (closing quotes and brackets looked through).
    static Ending EndingOf(std::string_view text);
};

}  // namespace fry
