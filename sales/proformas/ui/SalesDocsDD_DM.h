// The captions of the proforma and contract definitions' pick lists: the
// document kinds (pr_DocKind), the line kinds (prtr_TransKind) and the
// auxiliary-line kinds (prtr_AuxTransKind) that the sales sheets' auxiliary
// lines share, with the tariff change rule slot of a line's field.
#pragma once

#include <QString>
#include <QStringList>

class TSalesDocsDD_DM {
 public:
  // The pick-list caption of the value; empty for a value outside the list.
  static QString GetDocKindCaption(int docKind);
  static QString GetTransKindCaption(int transKind);
  static QString GetAuxTransKindCaption(int auxKind);
  // Appends the auxiliary kinds, in order, to a definition's pick list:
  // each kind's value is the number of entries the list has before it,
  // its caption the prefix followed by the kind's caption.
  static void FillAuxTransKindPickList(QStringList& values, QStringList& pickList, const QString& prefix);
  // The slot of a tariff change rule field: its last character as a digit,
  // "0" read as 10; -1 when the name ends in no digit.
  static int TCRSlotOfField(const QString& fieldName);
  static constexpr int AuxTransKindCount = 11;
};
