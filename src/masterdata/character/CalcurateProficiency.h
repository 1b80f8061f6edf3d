#pragma once

namespace Tamsel::CalcurateProficiency {

// Between proficiency points and a level with a fraction, over the rows of all curves.

/// At least 1.
float Value2Level(int value);
int Level2Value(float level);

} // namespace Tamsel::CalcurateProficiency
