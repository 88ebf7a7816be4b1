// The vector width the Gaussian blur sums with. The blur picks the widest unit the processor
// has when it first runs; every width gives the same bytes, and tests pin the narrower ones
// to show it.
#pragma once

namespace filters {

// Caps the vector width at `bits` (512, 256, 128, or 0 for plain doubles) from the next blur
// on; a cap above what the processor has keeps its widest unit.
void limitGaussianVectorBits(int bits);

} // namespace filters
