// What the process needs of the limits it was started under, checked before anything opens a window.
#pragma once

#include <string>

namespace platform {

// The descriptors a whole visit holds at once at most, the three standard ones aside: the display, the sound
// server, the single-instance channel and its lock, the toolkit's wake-ups, the movies' folder, the fonts, and a
// rank file and its folder at the save; measured at 16, and a few to spare.
inline constexpr int DescriptorsNeeded = 22;
// The address space a visit needs: a whole one plays in 200 MB on a 1024 x 768 screen.
inline constexpr int MemoryNeededMb = 256;

// Readies the process for its limits and tells whether it can play under them: empty when it can, else the one
// line that says why not. Raises the soft limits of memory and descriptors as far as the hard ones allow, and makes a
// write past the file size limit fail (EFBIG) instead of ending the process.
std::string prepareForLimits();

} // namespace platform
