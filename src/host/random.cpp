/*
 * Defines the shared generator; unseeded, it repeats the standard's default sequence.
 */
#include "host/random.h"

std::mt19937 RandomEngine;

void SeedRandom(std::uint32_t seed) { RandomEngine.seed(seed); }
