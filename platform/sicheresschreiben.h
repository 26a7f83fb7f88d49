// Writing a file completely or not at all: the data go into a new file
// beside it, which takes the file's place only once everything is on the
// disk. A write that fails half-way (full disk, lost connection, a folder
// without write permission) leaves the previous file as it was.
#pragma once

#include <QString>

#include <span>

namespace signalwerk {

// False if the file cannot be created or written; then nothing has changed.
bool ganzSchreiben(const QString& pfad, std::span<const char> daten);

} // namespace signalwerk
