// An output named on the command line that already exists and is no regular file: written to
// as a stream, never replaced. One rule for every command that writes an output.
#pragma once

#include <cstdio>
#include <string>

namespace mirq_tool {

// Standard output ("-"), or an existing target that is no regular file.
bool WritesInPlace(const std::string& target);

// Opens such a target for writing. A pipe waits a moment for a program to read it; a
// terminal, a disk, a socket or a folder is refused. Nothing, with error saying why, when the
// target cannot be written.
FILE* OpenStreamTarget(const std::string& target, std::string& error);

// A pipe's buffer raised to 1 MB where the system allows: a 1080p frame then crosses in a few
// turns of writer and reader, not in a hundred. Nothing for any other stream.
void WidenPipe(FILE* stream);

}  // namespace mirq_tool
