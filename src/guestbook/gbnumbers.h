#pragma once

// Whole-number rounding used by the guestbook's layout and form.
namespace gbnumbers {

// num / den (den > 0) rounded to the nearest integer, halves to the even neighbour.
constexpr long long roundHalfEven(long long num, long long den)
{
    long long q = num / den;
    long long r = num % den;
    if (r < 0) {  // floor division, so that the remainder is never negative
        --q;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0))
        ++q;
    return q;
}

}  // namespace gbnumbers
