// Process and system routines: errors with the last system error code, the
// program's file and computer names, resources and the maker's application
// names.
#pragma once

#include <QString>

class QVariant;

// Raises an Exception whose message is the text, " - LastError: ", and the
// thread's last system error (errno) in decimal and in hexadecimal.
[[noreturn]] void RaiseLastErrorText(const QString& text);
// The full file name of the running program.
QString GetModulePath();
// The computer's network name, at most 15 characters; "Unknown Machine"
// when it cannot be read.
QString GetComputerNameText();
// A variant byte array holding a copy of `count` bytes (indexes 0..count-1).
QVariant BytesToVariantArray(const void* buffer, int count);
// Copies the compiled-in resource ":/<resourceType>/<resourceName>" into a
// new file (created or truncated). Raises EInOutError when the resource is
// missing or the file cannot be written.
void SaveResourceToFile(const QString& resourceName, const QString& resourceType, const QString& fileName);
// Display name of an application kind of the maker (this program is kind
// 1); "Unknown Application" for any other kind.
QString AppKindName(int kind);
