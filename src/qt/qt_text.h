#pragma once
// Bytes of the 8-bit files to and from QString as Windows-1252, so every byte read is
// written back unchanged.

#include <QString>
#include <string>

namespace tw {

QString FromBytes(const std::string& bytes);
std::string ToBytes(const QString& text);

}  // namespace tw
