#pragma once

#include <QString>

#include <array>

// The four levels S1 to S4 of the standards, index 0 to 3.
constexpr int standard_level_count = 4;
template <typename T> using PerLevel = std::array<T, standard_level_count>;

inline QString standard_level_name(int level) { return QStringLiteral("S") + QString::number(level + 1); }
