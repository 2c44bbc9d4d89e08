// The server's rules over the stored mean-date worksheets (_MeanDateDocs and
// their lines, _MeanDateLines): only one session at a time edits a
// worksheet. A change or delete of a worksheet, and any change of its lines,
// is refused while another session holds the worksheet's edit lock (kind 9,
// the lock its screen takes when it enters edit mode); the message names
// that session's user and computer. Whoever holds the lock, or nobody,
// writes.
#pragma once

#include <QString>
#include <functional>

class TRowRules;

namespace MeanDateDocRules {

// The edit lock of a worksheet, by its mdd_Key.
inline constexpr int EditLockKind = 9;
inline constexpr char SEditedElsewhere[] = "کاربر ديگري در حال اصلاح اين کاربرگ است.";
inline constexpr char SHolderLines[] = "%1\rنام کاربر: %2\rنام رايانه: %3";

// Whether another session than the caller's holds the edit lock of the
// worksheet key; user and computer of that session when it does.
using TLockProbe = std::function<bool(int docKey, QString& user, QString& computer)>;

// Adds the rules for both tables, asking probe about the locks.
void AddRules(TRowRules& rules, TLockProbe probe);

}  // namespace MeanDateDocRules
