/*
 * Switches a fixed list of line fields between read-only and writable, and remembers the last
 * state set so that moving between lines of the same kind costs nothing.
 */
#include "accounting/vouchers/ui/ArtLineFieldLock.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Finally.h"

QStringList TArtLineFieldLock::PartyAndAmountFields(bool withUnits) {
  QStringList out{QStringLiteral("tr_AccCode"), QStringLiteral("tr_AccName")};
  for (int n = 1; n <= 5; ++n)
    out << QStringLiteral("tr_Det%1Code").arg(n) << QStringLiteral("tr_Det%1Name").arg(n);
  out << QStringLiteral("tr_Deb") << QStringLiteral("tr_Cre") << QStringLiteral("tr_Curr")
      << QStringLiteral("tr_CurrCode") << QStringLiteral("tr_CurrAmount");
  if (withUnits)
    out << QStringLiteral("tr_Unit") << QStringLiteral("tr_UnitCode") << QStringLiteral("tr_UnitAmount");
  return out;
}

void TArtLineFieldLock::Set(TDataSet* lines, bool readOnly) {
  if (!lines)
    return;
  // Names the lines do not have are skipped, so one list can serve datasets with different
  // columns.
  for (const QString& name : fields_)
    if (TField* f = lines->FindField(name))
      f->ReadOnly = readOnly;
  readOnly_ = readOnly;
}

void TArtLineFieldLock::Follow(TDataSet* lines, bool kept) {
  // Returning without touching readOnly_ lets a later call still see the difference and apply it.
  if (!lines || !lines->Active() || lines->ControlsDisabled())
    return;
  if (kept != readOnly_)
    Set(lines, kept);
}

void TArtLineFieldLock::WhileWritable(TDataSet* lines, const std::function<bool()>& kept,
                                      const std::function<void()>& work) {
  Set(lines, false);
  // Declared before the work so that it also runs when the work throws.
  Finally again{[&] {
    readOnly_ = false;
    Follow(lines, kept());
  }};
  work();
}
