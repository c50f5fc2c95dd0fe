// The threads the toolkit's painting engine scales pictures on, started once for the whole session.
#pragma once

namespace platform {

// Starts every thread of the pool the painting engine shares a large picture's scaling out to, and keeps them for
// the session. The engine waits for its share of work without end when a thread it asks for cannot start (a
// memory or process limit), so the threads start here or the program does not play; so must a few more beside
// them, for the threads the toolkit and the sound start later and wait for in the same way. False when one could
// not start: the pool is then unusable and the process must end without waiting for it.
bool startPaintThreads();

} // namespace platform
