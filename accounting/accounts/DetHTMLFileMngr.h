// The naming of per-detail output: when a detail report is exported one
// file per master row, or e-mailed one message per master row, the report
// engine asks its print template for the naming kinds, for a check of the
// chosen kind, for each row's file name and for each row's address; the
// detail templates answer through these class operations, over the
// template's main dataset definition.
//
// The three field definitions (detail code, detail name, the address
// book's main e-mail) are bound by the last ListNamingKinds or validating
// MailInfo and shared by every report; a report binds them again before it
// names files or addresses mail. A definition that goes away unbinds them.
//
//   TDetHTMLFileMngr::ListNamingKinds(dsd, modes);    // OnGetHTMLFileNameModes
//   TDetHTMLFileMngr::UseNamingFields(mode);          // OnValidateHtmlFileMode
//   TDetHTMLFileMngr::AppendFileName(name, done, mode);   // OnGetHTMLFileName
#pragma once

#include <QString>
#include <QStringList>

class TDataSetDef;

class TDetHTMLFileMngr {
 public:
  TDetHTMLFileMngr() = delete;

  // Naming kinds: 0 the row number, 1 the detail's code, 2 code and name,
  // 3 the e-mail address.
  enum : int { nkRowNum = 0, nkCode = 1, nkCodeName = 2, nkEmail = 3 };

  // The captions of the naming kinds; binds the fields of dsd.
  static void ListNamingKinds(TDataSetDef* dsd, QStringList& list);
  // Raises when a field the kind needs is not in the print dataset.
  static void UseNamingFields(int mode);
  // Appends " - " and the current row's text of the kind to fileName and
  // sets finalized when there is a text; kinds without a text of their own
  // leave both as they are. The text cannot take the file out of its folder
  // (CleanFileNamePart).
  static void AppendFileName(QString& fileName, bool& finalized, int mode);
  // With validate: binds the fields of dsd and raises when one of them is
  // not in the print dataset (e-mail first, then name, then code). Without:
  // the current row's address, and its code and name as identification.
  static void MailInfo(TDataSetDef* dsd, bool validate, QString& identification, QString& address);
};
