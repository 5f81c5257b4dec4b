// The one source of random numbers of the character rules. It draws from
// the C library generator (0..32767 per call), as the game always has, so
// that each draw feeds the value the rules expect; tests fix the sequence.
#pragma once

#include <vector>

// The next number, 0..32767.
int Rand();

// Restarts the C library generator.
void SeedRandom(unsigned seed);

// rand() % (max - min + 1) + min. A range whose maximum is below its minimum
// holds the minimum alone and draws nothing, instead of dividing by zero or
// reaching below the minimum.
int RandomRange(int min, int max);

// Tests: the next draws return these values, in order, before the C library
// generator takes over again.
void SetRandomSequence(const std::vector<int>& values);
void ClearRandomSequence();
// Number of draws made since the last SetRandomSequence/ClearRandomSequence.
int RandomDrawCount();
