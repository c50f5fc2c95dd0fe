// Program entry: single instance, application folder, display mode, the hidden form; media files; raising windows.
#pragma once

#include <QString>
#include <functional>

class Program;
namespace platform {
class Form;
}

namespace ModRunMain {

// The code a second start sends to the running copy: the key code of "A".
constexpr int ActivationCode = 65;

// Claims the single instance: true when this copy runs, false when a running copy took `code`. The handler
// receives every code a later start sends.
using InstanceClaim = std::function<bool(int code, std::function<void(int)> onActivate)>;

// Runs the start-up. Returns false when the program ends at once: another copy runs (exit code 0, no message) or
// start-up failed (the error was shown, exit code 1).
bool Main(Program& program, const InstanceClaim& claim);

// Writes the embedded resource `resId` to `path` as a hidden read-only file, unless something is there already.
// True when the file is there afterwards; a player given `path` then plays the resource, whatever the file holds.
bool WriteResFile(Program& program, int resId, const QString& resType, const QString& path);

// Deletes every movie file WriteResFile handed out during this run that is still there: for an end that skips
// the screens' own unloads.
void DeleteMediaFilesUsed(Program& program);

// 0: behind all topmost windows, 1: topmost, 2: nothing (false), other: top of its group. On this platform all
// but 2 raise the form's window once; true when the form has a window.
bool SetTopMost(int mode, platform::Form& form);

} // namespace ModRunMain
