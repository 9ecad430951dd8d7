/*
 * Converts between 8-bit text and QString as Windows-1252. Both directions share the kHigh table
 * for 0x80 to 0x9F; the other bytes equal their Unicode numbers. A QString character outside the
 * set is lost as "?".
 */
#include "qt/qt_text.h"

namespace tw {

namespace {
// 0x80..0x9F of Windows-1252; the five undefined bytes map to the same C1 control points so
// that they survive the way back.
const char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

QString FromBytes(const std::string& bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    // Unsigned matters: where plain char is signed, byte 0x80 would be negative and miss the range
    // test.
    for (unsigned char c : bytes) {
        if (c >= 0x80 && c < 0xA0)
            out.append(QChar(kHigh[c - 0x80]));
        else
            out.append(QChar(c));
    }
    return out;
}

std::string ToBytes(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        // Stays "?" when the table has no match; a character stored as a surrogate pair gives two
        // of them.
        char mapped = '?';
        // U+2019 stands at index 18, so it becomes 0x80 + 18 = 0x92.
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u) mapped = static_cast<char>(0x80 + i);
        out.push_back(mapped);
    }
    return out;
}

}  // namespace tw
