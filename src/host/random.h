#pragma once
// The trainer's one random generator: a standard engine, so that a given seed
// gives the same draws on every platform.
#include <cstdint>
#include <random>

extern std::mt19937 RandomEngine;
void SeedRandom(std::uint32_t seed);
