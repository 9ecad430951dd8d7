#pragma once
// Runs a test body under a comma-decimal locale. The test command (scripts/test.sh) makes the
// locale available and says so through TARNWICK_REQUIRE_TEST_LOCALE: then a missing locale
// fails the test; elsewhere the test is skipped with a message.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <string>

namespace tw::testing {

class CommaLocale {
public:
    CommaLocale() {
        const char* saved = std::setlocale(LC_ALL, nullptr);
        saved_ = saved ? saved : "C";
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de-DE",
                                 "German_Germany.1252"}) {
            if (std::setlocale(LC_ALL, name)) {
                name_ = name;
                break;
            }
        }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Active() const { return !name_.empty() && std::localeconv()->decimal_point[0] == ','; }
    static bool Required() { return std::getenv("TARNWICK_REQUIRE_TEST_LOCALE") != nullptr; }

private:
    std::string saved_;
    std::string name_;
};

}  // namespace tw::testing

// Fails (under the test command) or skips (elsewhere) when no comma-decimal locale exists.
#define TW_REQUIRE_COMMA_LOCALE(guard)                                               \
    do {                                                                             \
        if (!(guard).Active()) {                                                     \
            if (::tw::testing::CommaLocale::Required())                              \
                FAIL() << "the test command should have made de_DE.UTF-8 available " \
                          "(scripts/install-deps.sh generates it)";                  \
            GTEST_SKIP() << "no comma-decimal locale here (de_DE.UTF-8); "           \
                            "run scripts/install-deps.sh as root to generate it";    \
        }                                                                            \
    } while (0)
