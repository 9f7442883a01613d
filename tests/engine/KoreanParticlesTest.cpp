#include <gtest/gtest.h>

#include <string>

#include "engine/KoreanParticles.h"

namespace fry {
namespace {

// Each particle after words and numbers ending in a vowel, in ㄹ and in another final
// consonant, as they are read aloud.
TEST(KoreanParticles, EachParticleFollowsHowTheWordBeforeItEnds) {
    struct Case {
        const char* word;
        const char* ro;    // (으)로
        const char* ga;    // (이)가
        const char* reul;  // (을)를
        const char* neun;  // (은)는
        const char* gwa;   // (와)과
    };
    const Case cases[] = {
        // Hangul: no final consonant, ㄹ, another final consonant.
        {"바삭치킨", "으로", "이", "을", "은", "과"},
        {"치킨나라", "로", "가", "를", "는", "와"},
        {"황금닭", "으로", "이", "을", "은", "과"},
        {"치킨마을", "로", "이", "을", "은", "과"},
        {"튀김", "으로", "이", "을", "은", "과"},
        // Numbers as read in Korean.
        {"0", "으로", "이", "을", "은", "과"},                // 영
        {"1", "로", "이", "을", "은", "과"},                  // 일
        {"2", "로", "가", "를", "는", "와"},                  // 이
        {"3", "으로", "이", "을", "은", "과"},                // 삼
        {"6", "으로", "이", "을", "은", "과"},                // 육
        {"7", "로", "이", "을", "은", "과"},                  // 칠
        {"9", "로", "가", "를", "는", "와"},                  // 구
        {"10", "으로", "이", "을", "은", "과"},               // 십
        {"14", "로", "가", "를", "는", "와"},                 // 십사
        {"20", "으로", "이", "을", "은", "과"},               // 이십
        {"100", "으로", "이", "을", "은", "과"},              // 백
        {"1,000", "으로", "이", "을", "은", "과"},            // 천
        {"20,000", "으로", "이", "을", "은", "과"},           // 이만
        {"120,000,000", "으로", "이", "을", "은", "과"},      // 일억 이천만
        {"3,000,000,000,000", "로", "가", "를", "는", "와"},  // 삼조
        {"3.5", "로", "가", "를", "는", "와"},                // 삼 점 오
        {"2.0", "으로", "이", "을", "은", "과"},              // 이 점 영
        // Hangul letters by their names, Latin words by their last letter.
        {"ㄱㅏ", "로", "가", "를", "는", "와"},
        {"ㄹ", "로", "이", "을", "은", "과"},
        {"ㅋ", "으로", "이", "을", "은", "과"},
        {"Crispy", "로", "가", "를", "는", "와"},
        {"Chicken", "으로", "이", "을", "은", "과"},
        {"Fried Hall", "로", "이", "을", "은", "과"},
        {"치킨집 Fry 1", "로", "이", "을", "은", "과"},
    };
    for (const Case& c : cases) {
        const std::string w = c.word;
        EXPECT_EQ(KoreanParticles::Resolve(w + "(으)로"), w + c.ro) << w;
        EXPECT_EQ(KoreanParticles::Resolve(w + "(이)가"), w + c.ga) << w;
        EXPECT_EQ(KoreanParticles::Resolve(w + "(을)를"), w + c.reul) << w;
        EXPECT_EQ(KoreanParticles::Resolve(w + "(은)는"), w + c.neun) << w;
        EXPECT_EQ(KoreanParticles::Resolve(w + "(와)과"), w + c.gwa) << w;
    }
}

TEST(KoreanParticles, QuotesAreLookedThroughAndEveryMarkerInATextIsResolved) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"가게 이름을 “바삭치킨”(으)로 정할까요?", "가게 이름을 “바삭치킨”으로 정할까요?"},
        {"가게 이름을 “치킨마을”(으)로 정할까요?", "가게 이름을 “치킨마을”로 정할까요?"},
        {"튀김 레벨 12(으)로 올리기", "튀김 레벨 12로 올리기"},
        {"(Lv. 10)(으)로", "(Lv. 10)으로"},
        {"'닭'(와)과 \"오리\"(을)를", "'닭'과 \"오리\"를"},
        // Nothing before it: the form after a vowel; other brackets stay as they are.
        {"(이)가", "가"},
        {"(1 / 11)", "(1 / 11)"},
        {"(이)", "(이)"},
        {"Crispy Hut", "Crispy Hut"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KoreanParticles::Resolve(c.text), c.shown) << c.text;
    }
}

}  // namespace
}  // namespace fry
