// Runs the core tests in the locale that TAMBLO_TEST_LOCALE names (for
// example de_DE.UTF-8), set for the whole process as a desktop session sets
// it. Unset, the tests run in the C locale. A locale that is not installed
// ends the run with a clear message instead of silently testing C.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* gewuenschtesGebietsschema() {
    const char* l = std::getenv("TAMBLO_TEST_LOCALE");
    return l && *l ? l : nullptr;
}

} // namespace

// Makes sure the run really is in the locale it claims: both locales we test
// in write numbers with a decimal comma, which is what broke amount texts.
TEST(Gebietsschema, IstWirksam) {
    const char* l = gewuenschtesGebietsschema();
    if (!l) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ".");
        return;
    }
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), l);
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_STREQ(text, "1,5");
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (const char* l = gewuenschtesGebietsschema()) {
        if (!std::setlocale(LC_ALL, l)) {
            std::fprintf(stderr,
                         "core_tests: the locale %s is not installed; run "
                         "scripts/install-deps.sh (it generates it with locale-gen)\n",
                         l);
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
