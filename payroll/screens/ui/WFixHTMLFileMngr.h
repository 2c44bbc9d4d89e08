// Per-person output files and e-mail targets of the personnel print
// templates: the eight ways a file name takes the person, the check that the
// print form holds the fields a way needs, and the person's name and address
// for an e-mail. The references are bound to the personnel definition last
// given to FillFileNameModes or GetEmailTarget; the values are those of the
// fields bound to the print form's current row.
//
//   TWFixHTMLFileMngr::FillFileNameModes(def, modes);
//   TWFixHTMLFileMngr::CheckFileNameMode(3);           // raises before any file
//   QString name = base;
//   TWFixHTMLFileMngr::PerPersonFileName(name, 3);     // "base - 12 - sur - name"
#pragma once

#include <QString>

#include <functional>

class TBandReport;
class TDataSetDef;
class TStrings;

// A person's e-mail value that is not one address.
inline constexpr char SWFixBadEmailAddr[] = "نشاني الکترونيکي \"%s\" (%s) يک نشاني واحد نيست.";

class TWFixHTMLFileMngr {
 public:
  static void FillFileNameModes(TDataSetDef* fixDef, TStrings* list);
  static bool PerPersonFileName(QString& name, int mode);
  static void CheckFileNameMode(int mode);
  // bind: the references are bound and checked; otherwise the current
  // person's display name and address are answered, an address holding a
  // line break, a space or a list refused.
  static void GetEmailTarget(TDataSetDef* fixDef, bool bind, QString& name, QString& address);
  // The report's per-person files and e-mail targets by the eight ways
  // above, over the personnel definition `fixDef` answers when asked (the
  // one bound to the print form).
  static void BindReport(TBandReport* report, std::function<TDataSetDef*()> fixDef);
};
