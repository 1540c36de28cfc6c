// Placeholder until the sky table reader lands.
#include "astro/sky.h"

void Noise_Data() {}
