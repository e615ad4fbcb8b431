#pragma once

// The program's exit statuses, said once for main, the command line, the
// standings and the exit on lost output. A signal's status (128 + N on POSIX,
// 0xC000013A on Windows) is the system's own.
inline constexpr int kExitNormal = 0;
// Standard output lost (a closed pipe, a full disk, a terminal gone), the help
// or the version not written, a game not written to the score sheet.
inline constexpr int kExitOutputFailed = 1;
// A command line, a score sheet or a sheet's row that cannot be used.
inline constexpr int kExitBadUsage = 2;
