/*
 * Hands out random numbers from a test sequence while it lasts and from the C library after it,
 * counting every draw either way.
 */
#include "model/Random.h"

#include <cstdlib>

namespace {
std::vector<int> s_sequence;
size_t s_next = 0;
int s_draws = 0;
}  // namespace

int Rand()
{
    ++s_draws;
    if (s_next < s_sequence.size()) return s_sequence[s_next++];
    return std::rand() & 0x7FFF;
}

void SeedRandom(unsigned seed) { std::srand(seed); }

int RandomRange(int min, int max)
{
    if (max < min) return min;
    // The 64-bit span cannot overflow; with min 3 and max 5, a draw of 7 gives 7 % 3 + 3 = 4.
    long long span = (long long)max - min + 1;
    return (int)(Rand() % span + min);
}

void SetRandomSequence(const std::vector<int>& values)
{
    s_sequence = values;
    s_next = 0;
    s_draws = 0;
}

void ClearRandomSequence()
{
    s_sequence.clear();
    s_next = 0;
    s_draws = 0;
}

int RandomDrawCount() { return s_draws; }
