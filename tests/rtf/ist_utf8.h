#pragma once

// Whether a text is well-formed UTF-8: no stray continuation bytes, no
// overlong forms, no surrogates, nothing beyond U+10FFFF. Shared by the
// reader's tests and its fuzz target.

#include <cstddef>
#include <string_view>

inline bool IstUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t folge = 0;
        char32_t z = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if ((b & 0xE0) == 0xC0) {
            folge = 1;
            z = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2;
            z = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            folge = 3;
            z = b & 0x07;
        } else {
            return false;
        }
        if (i + folge >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            if ((f & 0xC0) != 0x80) {
                return false;
            }
            z = (z << 6) | (f & 0x3F);
        }
        const char32_t kleinste[] = {0, 0x80, 0x800, 0x10000};
        if (z < kleinste[folge] || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) {
            return false;
        }
        i += folge + 1;
    }
    return true;
}
